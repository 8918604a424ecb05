#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace ember {

/// Finds where a text may wrap, by the rules of Unicode for Chinese. It takes any code point: one that is no
/// character (a surrogate, or one past U+10FFFF) breaks as the replacement character would.
class LineBreaker {
public:
    LineBreaker();
    ~LineBreaker();
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    /// For each character of `text`, whether a line may end after it.
    std::vector<bool> chances(std::u32string_view text);

private:
    struct Rules;
    std::unique_ptr<Rules> rules_;
};

} // namespace ember
