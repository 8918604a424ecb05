#pragma once

#include <string>
#include <string_view>

namespace ember::utf8 {

/// Bytes that are no character come out as U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

/// The longest start of `text` that fits in `bytes` without splitting a character.
std::string_view firstBytes(std::string_view text, std::size_t bytes);
/// The longest end of `text` that fits in `bytes` without splitting a character.
std::string_view lastBytes(std::string_view text, std::size_t bytes);

} // namespace ember::utf8
