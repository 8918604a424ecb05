#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// The font files that a character is looked for in, in order: the family wanted, or Noto Sans CJK in its
/// stead, then Noto Color Emoji, a symbol font and whatever else is installed that covers more.
class FontChain {
public:
    struct Link {
        std::string path;
        int index = 0;
        /// The pixel size of a font made of pictures, which scales only by stretching; 0 for outlines.
        int strike = 0;
    };

    /// Regular and bold, found together, as reading the system's font configuration takes long.
    static std::array<FontChain, 2> find(const std::string& family);

    const Link& link(std::size_t at) const { return links_.at(at); }
    /// The first link that has the character; the first of all when none does.
    std::size_t coverer(char32_t code) const;
    /// The first link that has every character of a run that is drawn as one, joiners aside; else the one of
    /// its first character.
    std::size_t coverer(std::u32string_view run) const;

private:
    struct Coverage;

    std::vector<Link> links_;
    std::vector<std::shared_ptr<const Coverage>> coverage_;
};

} // namespace ember
