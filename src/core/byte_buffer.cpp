/*
 * Encodes and decodes big-endian numbers and length-prefixed text in one byte string. Reads move a
 * shared position and leave it alone when too few bytes remain, so a caller can append more and
 * try again; writes go to the end and never move it.
 */
#include "core/byte_buffer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/utf8.h"

namespace ember {

void ByteBuffer::offset(std::ptrdiff_t count) {
    // Signed, so that a step back past the start goes below 0 and is clamped instead of wrapping
    // round.
    const auto moved = static_cast<std::ptrdiff_t>(position_) + count;
    position_ = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(moved, 0, std::ssize(bytes_)));
}

std::optional<std::int32_t> ByteBuffer::readInt() {
    if (available() < 4) return std::nullopt;
    std::uint32_t value = 0;
    // The cast keeps bytes above 0x7F from being sign-extended over the higher ones; 00 00 01 02
    // gives 258.
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes_[position_++]);
    return static_cast<std::int32_t>(value);
}

std::optional<std::string> ByteBuffer::readString() {
    if (available() < 2) return std::nullopt;
    const auto high = static_cast<unsigned char>(bytes_[position_]);
    const auto low = static_cast<unsigned char>(bytes_[position_ + 1]);
    const std::size_t count = high << 8 | low;
    // The count's two bytes are still unread here, hence the 2 added.
    if (available() < 2 + count) return std::nullopt;
    std::string text = bytes_.substr(position_ + 2, count);
    position_ += 2 + count;
    return text;
}

ByteBuffer& ByteBuffer::writeInt(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<char>(bits >> shift & 0xFF));
    return *this;
}

ByteBuffer& ByteBuffer::writeString(std::string_view text) {
    const std::string_view kept = utf8::firstBytes(text, maxStringBytes);
    bytes_.push_back(static_cast<char>(kept.size() >> 8 & 0xFF));
    bytes_.push_back(static_cast<char>(kept.size() & 0xFF));
    bytes_.append(kept);
    return *this;
}

std::string ByteBuffer::dump() const {
    std::string text;
    for (const char byte : bytes_) {
        if (!text.empty()) text += ' ';
        text += fmt::format("{:2x}", static_cast<unsigned char>(byte));
    }
    return text;
}

} // namespace ember
