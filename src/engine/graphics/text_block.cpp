/*
 * Lays out styled text and draws it. The constructor turns pieces into cells, one for each
 * character, cluster or room, then cuts the cells into lines and finally places the lines under
 * each other. Cells stay in the order of the text throughout: lines are ranges of cell indices,
 * and only the x of a cell tells where it stands. Offsets within the block grow downwards and are
 * negated when boxes are made or glyphs drawn.
 */
#include "engine/graphics/text_block.h"

#include "engine/graphics/clusters.h"

namespace ember {
namespace {

constexpr char32_t roomCode = 0xFFFC; // the object replacement character
constexpr double lineHeight = 1.3;
/// From the middle of an ideograph down to its baseline, in ems.
constexpr double baselineDrop = 0.38;

// Takes in control characters, the line break among them, as well as the space.
bool isBlank(char32_t code) {
    return code <= U' ';
}

} // namespace

TextBlock::TextBlock(Fonts& fonts, const std::vector<TextPiece>& pieces, const TextFlow& flow) {
    std::u32string text;
    for (const auto& piece : pieces) {
        styles_.push_back(piece.style);
        if (piece.room) cells_.push_back({.code = roomCode, .size = *piece.room, .isRoom = true});
        addCells(fonts, piece.text, flow.shapes);
    }
    // A run breaks as its first character would.
    for (const auto& each : cells_) text += each.code;
    breakLines(text, flow.wrapWidth ? fonts.lineBreaker().chances(text) : std::vector<bool>{}, flow);
    place(flow);
}

void TextBlock::addCells(Fonts& fonts, const std::u32string& text, bool shapes) {
    const TextStyle& style = styles_.back();
    const double height = std::round(style.size * lineHeight);
    const std::size_t styleAt = styles_.size() - 1;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t code = text[at];
        const char32_t next = at + 1 < text.size() ? text[at + 1] : 0;
        if (!shapes || !clusters::mayBegin(code, next)) {
            // Control characters keep a cell but take no width, so a line break does not widen its
            // line.
            const double width = code < U' ' ? 0 : fonts.advance(code, style.bold) * style.size;
            cells_.push_back({code, noRun, styleAt, {width, height}});
            ++at;
            continue;
        }
        const std::size_t length = clusters::lengthAt(text, at);
        Cell cell{code, noRun, styleAt, {0, height}};
        cell.rightToLeft = clusters::isRightToLeft(code);
        if (length > 1) {
            cell.run = static_cast<std::uint32_t>(runs_.size());
            cell.size.width =
                fonts.advance(runs_.emplace_back(text.substr(at, length)), style.bold) * style.size;
        } else if (code >= U' ') {
            cell.size.width = fonts.advance(code, style.bold) * style.size;
        }
        cells_.push_back(cell);
        at += length;
    }
}

void TextBlock::breakLines(const std::u32string& text, const std::vector<bool>& chances,
                           const TextFlow& flow) {
    const std::optional<double> wrapWidth = flow.wrapWidth;
    std::size_t first = 0;
    std::size_t lastChance = 0, lastMark = 0;
    double width = 0;
    for (std::size_t at = 0; at < cells_.size();) {
        // Only a limit of 0 lines gets here, as the check after addLine ends the loop for others;
        // no cells are kept then.
        if (flow.maxLines && lines_.size() >= *flow.maxLines) {
            cells_.resize(first);
            return;
        }
        width += cells_[at].size.width;
        // The 0.01 absorbs rounding. A line takes at least one cell, however narrow the wrap, or
        // the loop would not advance; blanks may hang over the edge.
        const bool overflows = wrapWidth && width > *wrapWidth + 0.01 && at > first && !isBlank(text[at]);
        if (overflows || text[at] == U'\n') {
            // The wrap falls after the line's mark, else after its last chance, else before the
            // cell that overflows; positions up to `first` belong to earlier lines. With cells 10
            // wide and a wrap at 35, "ab cd" overflows at "c" and ends its line after the blank,
            // at 3.
            const std::size_t chance = lastMark > first ? lastMark : lastChance;
            const std::size_t end = !overflows ? at + 1 : chance > first ? chance : at;
            addLine(first, end);
            if (flow.maxLines && lines_.size() >= *flow.maxLines) break;
            // Goes back to the break, so that cells already passed are measured again as part of
            // the new line.
            first = at = end;
            width = 0;
            continue;
        }
        if (wrapWidth && chances[at]) lastChance = at + 1;
        if (wrapWidth && lastMark <= first && flow.wrapAfter.find(text[at]) != std::u32string::npos)
            lastMark = at + 1;
        ++at;
    }
    // A text that ends in a line break has no cells left here, and so gets no empty last line.
    if (first < cells_.size() && !(flow.maxLines && lines_.size() >= *flow.maxLines))
        addLine(first, cells_.size());
    // What follows the last line is left out.
    cells_.resize(lines_.empty() ? 0 : lines_.back().end);
}

void TextBlock::addLine(std::size_t first, std::size_t end) {
    Line line{first, end};
    bool readsBothWays = false;
    double x = 0;
    for (std::size_t at = first; at < end; ++at) {
        Cell& each = cells_[at];
        each.x = x;
        each.line = lines_.size();
        x += each.size.width;
        // Trailing blanks keep their place but do not count in the width, so they do not shift
        // aligned text.
        if (!isBlank(each.code)) line.width = x;
        line.height = std::max(line.height, each.size.height);
        if (!each.isRoom) line.textSize = std::max(line.textSize, styles_[each.style].size);
        readsBothWays = readsBothWays || each.rightToLeft;
    }
    if (readsBothWays) reorder(line);
    lines_.push_back(line);
}

void TextBlock::reorder(Line& line) {
    // One unit for each cell: a run by its first character, and what has none in the basic plane, as
    // emoji, by a neutral.
    std::u16string units;
    for (std::size_t at = line.first; at < line.end; ++at) {
        const char32_t code = cells_[at].code;
        // A surrogate pair would take two units and shift the index of each cell after it.
        const bool isUnit = code < 0xD800 || (code > 0xDFFF && code <= 0xFFFF);
        units += isUnit ? static_cast<char16_t>(code) : static_cast<char16_t>(roomCode);
    }
    const auto order = clusters::visualOrder(units);
    double x = 0;
    line.width = 0;
    for (const std::int32_t logical : order) {
        Cell& each = cells_[line.first + static_cast<std::size_t>(logical)];
        each.x = x;
        x += each.size.width;
        // The cells come from left to right here, so this replaces the width that addLine found in
        // text order.
        if (!isBlank(each.code)) line.width = std::max(line.width, x);
    }
}

void TextBlock::place(const TextFlow& flow) {
    for (auto& line : lines_) {
        if (size_.height > 0) size_.height += flow.spacing;
        line.top = size_.height;
        size_ = {std::max(size_.width, std::ceil(line.width)), size_.height + line.height};
    }
    // Waits for all the lines, as the offset depends on the widest.
    for (auto& each : cells_) each.x += alignedOffset(flow.align, lines_[each.line].width, size_.width);
}

Rect TextBlock::cell(std::size_t index) const {
    const Cell& each = cells_.at(index);
    const Line& line = lines_[each.line];
    // Centres the cell in its line: 20 high in a line of 40 at the top, its y is -30 and it
    // reaches up to -10.
    return {each.x, -line.top - (line.height + each.size.height) / 2, each.size.width, each.size.height};
}

std::vector<Rect> TextBlock::rooms() const {
    std::vector<Rect> boxes;
    for (std::size_t at = 0; at < cells_.size(); ++at) {
        if (cells_[at].isRoom) boxes.push_back(cell(at));
    }
    return boxes;
}

std::vector<Rect> TextBlock::lineBoxes(Vec2 topLeft) const {
    std::vector<Rect> boxes;
    for (const auto& line : lines_) {
        if (line.width == 0) continue;
        const double bottom = topLeft.y - line.top - (line.height + line.textSize) / 2;
        boxes.emplace_back(topLeft.x + cells_[line.first].x, bottom, line.width, line.textSize);
    }
    return boxes;
}

double TextBlock::inkReach() const {
    // Accents and swashes rise a little above the line that holds them.
    constexpr double overhang = 0.25;
    double reach = 0;
    // A size of 25 with an outline of 2 reaches 8.25, rounded up to 9.
    for (const auto& style : styles_) reach = std::max(reach, style.outline + style.size * overhang);
    return std::ceil(reach);
}

void TextBlock::draw(Painter& painter, Fonts& fonts, Vec2 topLeft, const Brush& brush) const {
    for (const auto& line : lines_) {
        const double top = topLeft.y - line.top;
        if (!painter.isVisible({topLeft.x, top - line.height, size_.width, line.height}, brush)) continue;
        const double baseline = top - line.height / 2 - line.textSize * baselineDrop;
        // All the outlines of a line go first, so that no rim covers the fill of the glyph beside
        // it.
        for (const bool outlines : {true, false}) {
            for (std::size_t at = line.first; at < line.end; ++at) {
                const Cell& each = cells_[at];
                const TextStyle& style = styles_[each.style];
                if (isBlank(each.code) || each.isRoom || (outlines && style.outline == 0)) continue;
                const std::u32string_view run = each.run == noRun ? std::u32string_view() : runs_[each.run];
                painter.drawGlyph(fonts, each.code, style.size, outlines ? style.outline : 0, style.bold,
                                  {topLeft.x + each.x, baseline}, outlines ? style.outlineColor : style.color,
                                  brush, run);
            }
        }
    }
}

} // namespace ember
