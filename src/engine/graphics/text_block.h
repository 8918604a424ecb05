#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/painter.h"

namespace ember {

struct TextStyle {
    double size = 25;
    Color color = color::white;
    double outline = 0;
    Color outlineColor = color::black;
    bool bold = false;

    bool operator==(const TextStyle&) const = default;
};

/// A stretch of text in one style, or room kept for something that stands in the line.
struct TextPiece {
    std::u32string text;
    TextStyle style;
    std::optional<Size> room;
};

struct TextFlow {
    /// None keeps each line whole.
    std::optional<double> wrapWidth;
    Align align = Align::Start;
    /// Between the lines.
    double spacing = 0;
    /// Lines past these are left out.
    std::optional<std::size_t> maxLines;
    /// Flags, joined emoji and words written from right to left are drawn as one, and a line that holds
    /// such words is ordered as it is read. Text being edited keeps a cell for each character.
    bool shapes = true;
    /// Where a line must wrap, it ends after the first of these characters that it holds, when it holds one:
    /// a line of two parts breaks between them.
    std::u32string wrapAfter;
};

/// Text broken into lines. Its boxes are in points from its upper left corner, so their y is negative.
class TextBlock {
public:
    TextBlock() = default;
    TextBlock(Fonts& fonts, const std::vector<TextPiece>& pieces, const TextFlow& flow);

    Size size() const { return size_; }
    /// The box of every character and room, in order; a run that is drawn as one has one box.
    Rect cell(std::size_t index) const;
    std::size_t cellCount() const { return cells_.size(); }
    /// The boxes kept free for what stands in the lines.
    std::vector<Rect> rooms() const;
    /// Around the ink of each line.
    std::vector<Rect> lineBoxes(Vec2 topLeft) const;
    /// How far the ink of a glyph, its rim included, may stand out of the block.
    double inkReach() const;

    void draw(Painter& painter, Fonts& fonts, Vec2 topLeft, const Brush& brush) const;

private:
    static constexpr std::uint32_t noRun = UINT32_MAX;
    struct Cell {
        /// The first of a run's.
        char32_t code = 0;
        /// In `runs_`.
        std::uint32_t run = noRun;
        std::size_t style = 0;
        Size size;
        double x = 0;
        std::size_t line = 0;
        bool isRoom = false;
        bool rightToLeft = false;
    };
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        double width = 0;
        double height = 0;
        double top = 0;
        double textSize = 0;
    };

    void addCells(Fonts& fonts, const std::u32string& text, bool shapes);
    /// `chances` holds, for each character, whether a line may end after it.
    void breakLines(const std::u32string& text, const std::vector<bool>& chances, const TextFlow& flow);
    void addLine(std::size_t first, std::size_t end);
    /// Places the cells of a line that holds text written from right to left in the order of reading.
    void reorder(Line& line);
    void place(const TextFlow& flow);

    std::vector<TextStyle> styles_;
    std::vector<Cell> cells_;
    std::vector<std::u32string> runs_;
    std::vector<Line> lines_;
    Size size_;
};

} // namespace ember
