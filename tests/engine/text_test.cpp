/*
 * Checks text in two ways: some tests draw it and read the pixels back, others lay out a TextBlock
 * and look only at its cells and size. Expected pictures are not stored but drawn in the same run,
 * by a second set of fonts that prefers another family or has a roomier atlas. Both pictures go
 * through the same strip of the screen, so the first has to be read before the second is drawn.
 * The line breaking test at the end needs no engine and asks LineBreaker directly.
 */
#include <numeric>

#include "engine/base/utf8.h"
#include "engine/graphics/line_breaker.h"
#include "engine/graphics/text_block.h"
#include "support/engine_test.h"

namespace ember {
namespace {

// Each test draws text with fonts of its own onto the test's screen and compares what lands there.

constexpr Rect strip{0, 0, 600, 70};

class Text : public EngineTest {
protected:
    using Pixels = std::vector<Color>;

    /// The strip, after `text` is drawn across it with `fonts` and nothing else.
    Pixels drawn(Fonts& fonts, const std::string& text, const TextStyle& style = {}) {
        draw(fonts, {text}, style);
        return pixels();
    }

    /// One line of text for each of `lines`, from the top of the strip, in one frame.
    void draw(Fonts& fonts, const std::vector<std::string>& lines, const TextStyle& style = {}) {
        const Transform toPixels = engine().display.toPixels();
        // Each call passes a higher frame number than the one before, so two draws in one test are
        // two frames, even when they use different fonts.
        Painter painter(display().renderer(), toPixels.bounds(Rect(display().points())), toPixels.a,
                        ++frame_);
        painter.beginDrawing();
        double top = strip.top();
        for (const auto& line : lines) {
            const TextBlock block(fonts, {{utf8::decode(line), style}}, {});
            block.draw(painter, fonts, {strip.x, top}, {toPixels});
            // Here y grows upwards: the first line hangs from the top of the strip, and each
            // further one starts lower by the height of the block just drawn.
            top -= block.size().height;
        }
    }

    // Reads whatever the latest draw left on the screen, row by row from y 0. The order is fixed,
    // so two results can be compared element by element.
    Pixels pixels() {
        Pixels all;
        for (int y = 0; y < strip.height; ++y) {
            for (int x = 0; x < strip.width; ++x)
                all.push_back(display().colorAt({strip.x + x, strip.y + y}));
        }
        return all;
    }

    // Counts every pixel that is not pure black. Faint edge pixels count in full, and text drawn
    // in black would count as nothing.
    static long inked(const Pixels& pixels) {
        return std::ranges::count_if(pixels, [](Color c) { return c.r + c.g + c.b > 0; });
    }

private:
    std::uint64_t frame_ = 0;
};

TEST_F(Text, DrawsWhatTheFirstFontLacksFromTheNextThatHasIt) {
    struct Case {
        const char* text;
        const char* first;
        /// A family that has them all, and draws them as they should be.
        const char* drawnLike;
    };
    const Case cases[] = {
        {"丽江︶￣￥", "DejaVu Sans", "Noto Sans CJK SC"},
        {"♚♞", "", "Symbola"},
        {"☆▽︶￣→●￥¥ 12#", "", "Noto Sans CJK SC"},
    };
    for (const auto& [text, first, drawnLike] : cases) {
        SCOPED_TRACE(text);
        Fonts chained, reference;
        chained.prefer(first);
        reference.prefer(drawnLike);
        const Pixels expected = drawn(reference, text);
        // Two blank pictures would also be equal, so the reference must first prove that it drew
        // something: two characters, for example, need more than 60 lit pixels.
        EXPECT_GT(inked(expected), 30 * utf8::decode(text).size());
        EXPECT_EQ(drawn(chained, text), expected);
    }
}

TEST_F(Text, DrawsEmojiInTheirOwnColoursAtTheTextsSize) {
    Fonts fonts;
    // The text is blue on purpose: the count below asks for strong red and green with little blue,
    // which a glyph tinted with this colour could not give.
    const Pixels emoji = drawn(fonts, "😀", {.size = 25, .color = {0, 0, 255}, .outline = 2});
    const auto yellow =
        std::ranges::count_if(emoji, [](Color c) { return c.r > 200 && c.g > 150 && c.b < 100; });
    EXPECT_GT(yellow, 100) << "not tinted by the text's colour, nor hidden by its outline";

    const Pixels big = drawn(fonts, "😀", {.size = 50});
    // Going from size 25 to 50 doubles both sides, so about four times the pixels are lit.
    // Anything from 3 to 5 passes, as edge pixels do not scale exactly.
    EXPECT_NEAR(static_cast<double>(inked(big)) / inked(emoji), 4, 1);
    // Each emoji advances by about 1.25 times the text size: 25 points at size 20, so 50 for the
    // pair.
    EXPECT_NEAR(TextBlock(fonts, {{U"😀😀", {.size = 20}}}, {}).size().width, 50, 2);
}

TEST_F(Text, AFullAtlasMakesRoomFromTheGlyphsUsedLongestAgo) {
    // A page that holds about fifty glyphs of this size.
    Fonts fonts({.pageSize = 192, .pages = 1});
    Fonts roomy;
    const std::string kept = "一二三四五六";
    std::u32string fresh;
    // These are 120 consecutive code points, none of them among the kept six. Six go into each
    // frame, which makes 20 frames of 12 glyphs, far fewer than the page holds at once.
    for (char32_t code = U'甲'; fresh.size() < 120; ++code) fresh += code;

    for (std::size_t frame = 0; frame < fresh.size() / 6; ++frame) {
        const std::string passing = utf8::encode(fresh.substr(frame * 6, 6));
        draw(fonts, {kept, passing});
        if (frame == 0) continue;
        // The roomy fonts draw over the same strip, so the picture under test is copied first.
        const Pixels shown = pixels();
        draw(roomy, {kept, passing});
        ASSERT_EQ(shown, pixels()) << "frame " << frame;
    }
    // 126 in all, once for each distinct glyph. Had one of the kept six been evicted, drawing it
    // again would have raised the count.
    EXPECT_EQ(fonts.glyphsRasterised(), 6 + fresh.size()) << "what stays in use is never rasterised again";
    // Of 126 glyphs rasterised fewer than 60 are still held, so the page really did run full and
    // evict.
    EXPECT_LT(fonts.glyphsHeld(), 60U);
}

TEST_F(Text, AFrameWithMoreGlyphsThanTheAtlasHoldsDrawsThemAll) {
    // By area this page takes (128 / 192)² of the one in the test above, so about 22 glyphs
    // against the 48 of a single frame. Room has to be made while the frame is still being drawn,
    // without spoiling glyphs already placed in it.
    Fonts fonts({.pageSize = 128, .pages = 1});
    Fonts roomy;
    std::vector<std::string> lines;
    // The second line starts 24 code points after the first, so no glyph appears twice and all 48
    // are needed.
    for (char32_t first = U'乙'; lines.size() < 2; first += 24) {
        std::u32string line;
        for (char32_t code = first; line.size() < 24; ++code) line += code;
        lines.push_back(utf8::encode(line));
    }
    draw(roomy, lines);
    const Pixels expected = pixels();
    EXPECT_GT(inked(expected), 48 * 30);
    draw(fonts, lines);
    EXPECT_EQ(pixels(), expected);
}

TEST_F(Text, EveryCodePointLaysOutBetweenTwoLettersAndWraps) {
    // Past U+10FFFF and the surrogates are no characters, but a decoder may still hand them on.
    constexpr char32_t last = 0x10FFFF, beyond[] = {0x110000, 0x7FFFFFFF, 0xFFFFFFFF};
    Fonts fonts;
    std::u32string text;
    // Lays out what has gathered in the text and then empties it for the next batch.
    const auto layOut = [&] {
        const TextBlock block(fonts, {{text, {.size = 20}}}, {.wrapWidth = 300});
        // A joiner or a selector makes one cell of a letter and itself.
        ASSERT_LE(block.cellCount(), text.size());
        // If the middle character joins a letter, three characters leave two cells, hence two
        // thirds. A full batch of 49152 characters must give at least 32768 cells.
        ASSERT_GE(block.cellCount(), text.size() * 2 / 3);
        EXPECT_GT(block.size().height, 0);
        text.clear();
    };
    for (char32_t code = 0; code <= last; ++code) {
        text += U'a';
        text += code;
        text += U'b';
        // Batches of 0x4000 code points keep each block to a moderate size. The whole range
        // divides evenly into 68 of them, and surrogates are passed through like the rest.
        if (code % 0x4000 == 0x3FFF || code == last) layOut();
    }
    for (const char32_t code : beyond) text += std::u32string{U'a', code, U'b'};
    layOut();
}

TEST_F(Text, DrawsFlagsJoinedEmojiAndSkinTonesAsOne) {
    Fonts fonts;
    // With shapes off, the sequences below are not merged and each code point keeps a cell of its
    // own.
    const auto laidOut = [&](const char* text, bool shapes = true) {
        return TextBlock(fonts, {{utf8::decode(text), {.size = 30}}}, {.shapes = shapes});
    };
    const double emoji = laidOut("😀").size().width;
    for (const char* text : {"🇨🇳", "👨‍👩‍👧", "👍🏽", "🏳️‍🌈", "#️⃣"}) {
        SCOPED_TRACE(text);
        const TextBlock block = laidOut(text);
        EXPECT_EQ(block.cellCount(), 1);
        // The width shows that the parts were really merged: a family drawn as three separate
        // people would be about three times as wide as one emoji.
        EXPECT_NEAR(block.size().width, emoji, emoji * 0.15);
        // Where the text is being edited, each character keeps its cell.
        EXPECT_EQ(laidOut(text, false).cellCount(), utf8::decode(text).size());
    }
    // Only the difference counts, since the same fonts have already served the layouts above.
    const std::size_t before = fonts.glyphsRasterised();
    drawn(fonts, "🇨🇳👨‍👩‍👧👍🏽");
    EXPECT_EQ(fonts.glyphsRasterised() - before, 3);
    // Four indicators in a row pair up from the left, so the second and third must not form a flag
    // of their own.
    EXPECT_EQ(laidOut("🇨🇳🇺🇸").cellCount(), 2) << "a flag is two indicators, not three or four";
}

// A word written from right to left is a single cell, while a Chinese character or a space has its
// own. In the last case the cells are 我, space, word, space, word, space, 好. The run of two words
// is mirrored as a whole, its inner space included, and everything around it stays in place,
// giving 0 1 4 3 2 5 6.
TEST_F(Text, JoinsAndOrdersWordsWrittenFromRightToLeft) {
    struct Case {
        const char* text;
        /// The cells from the left, by their position in the text.
        std::vector<std::size_t> fromTheLeft;
    };
    const Case cases[] = {
        {"שלום עולם", {2, 1, 0}},
        {"محمد علي", {2, 1, 0}},
        {"玩家محمد说", {0, 1, 2, 3}},
        {"我 שלום עולם 好", {0, 1, 4, 3, 2, 5, 6}},
    };
    Fonts fonts;
    for (const auto& [text, fromTheLeft] : cases) {
        SCOPED_TRACE(text);
        const TextBlock block(fonts, {{utf8::decode(text), {.size = 30}}}, {});
        // This has to stop the case on a mismatch, because the loop below indexes cells by the
        // order found.
        ASSERT_EQ(block.cellCount(), fromTheLeft.size());
        std::vector<std::size_t> order(block.cellCount());
        std::iota(order.begin(), order.end(), 0);
        // Sorts the cell numbers by where each cell begins, which turns positions in the text into
        // the order seen on screen.
        std::ranges::sort(order, {}, [&](std::size_t cell) { return block.cell(cell).x; });
        EXPECT_EQ(order, fromTheLeft);
        for (std::size_t cell = 1; cell < order.size(); ++cell)
            EXPECT_NEAR(block.cell(order[cell]).x, block.cell(order[cell - 1]).right(), 0.01)
                << "no gap, no overlap";
    }
    // Joined, the letters of a word take their connecting forms: those that Unicode also lists apart.
    const auto width = [&](const char* text, bool shapes) {
        return TextBlock(fonts, {{utf8::decode(text), {.size = 60}}}, {.shapes = shapes}).size().width;
    };
    // The escapes spell the same word with its initial, medial, medial and final forms. With
    // shapes off they are drawn as given, so their width is what joining should arrive at.
    const double joined = width("محمد", true), connectingForms = width("\uFEE3\uFEA4\uFEE4\uFEAA", false);
    EXPECT_NEAR(joined, connectingForms, 1.5);
    // Without this, the comparison above would also hold for a font whose joined and separate
    // letters happen to be equally wide.
    EXPECT_GT(std::abs(width("محمد", false) - connectingForms), 1.5) << "the letters alone differ";
}

TEST_F(Text, LeavesOutTheLinesPastTheMost) {
    Fonts fonts;
    const std::u32string text(300, U'啊');
    const TextFlow flow{.wrapWidth = 200, .maxLines = 3};
    const TextBlock bounded(fonts, {{text, {.size = 20}}}, flow);
    const TextBlock line(fonts, {{text.substr(0, 5), {.size = 20}}}, flow);
    EXPECT_EQ(bounded.size().height, 3 * line.size().height);
    // Ten characters of size 20 fill a width of 200, so three lines show 30 of the 300.
    EXPECT_EQ(bounded.cellCount(), 30);
    // Empty lines count towards the limit as well, though nothing here is wide enough to wrap.
    const TextBlock breaks(fonts, {{std::u32string(500, U'\n'), {.size = 20}}}, flow);
    EXPECT_EQ(breaks.size().height, 3 * line.size().height);
}

TEST_F(Text, AWrappingLineEndsAfterItsFirstMark) {
    Fonts fonts;
    const std::u32string place = utf8::decode("01-05 12:00被月下独酌击败并囚禁,城堡坐标:X:104,Y:95");
    const std::size_t afterComma = place.find(U',') + 1;
    // A lower line has a smaller y. The character's position serves as its cell number, which
    // works because no two characters of this text share a cell.
    const auto startsALine = [&](const std::u32string& text, std::size_t at, const TextFlow& flow) {
        const TextBlock block(fonts, {{text, {.size = 22}}}, flow);
        return block.cell(at).x == 0 && block.cell(at).y < block.cell(0).y;
    };
    EXPECT_TRUE(startsALine(place, afterComma, {.wrapWidth = 520, .wrapAfter = U",，"}));
    // Without marks the line is filled as far as the width allows, so the break does not fall
    // right after the comma.
    EXPECT_FALSE(startsALine(place, afterComma, {.wrapWidth = 460})) << "else it wraps as late as it may";
    // A line that fits ends nowhere early, and a line without a mark wraps where it may.
    EXPECT_EQ(TextBlock(fonts, {{place, {.size = 22}}}, {.wrapWidth = 2000, .wrapAfter = U","}).size().height,
              TextBlock(fonts, {{place, {.size = 22}}}, {.wrapWidth = 2000}).size().height);
    const std::u32string plain = utf8::decode("城堡坐标城堡坐标城堡坐标城堡坐标城堡坐标城堡坐标城堡坐标");
    EXPECT_EQ(TextBlock(fonts, {{plain, {.size = 22}}}, {.wrapWidth = 300, .wrapAfter = U","}).size(),
              TextBlock(fonts, {{plain, {.size = 22}}}, {.wrapWidth = 300}).size());
}

// The last character always gets a mark, as a line may end where the text does. In the first case
// 好 and 界 get none, because the punctuation after them may not begin a line.
TEST(LineBreaker, BreaksWhereChineseTextMayAndNeverInsideACluster) {
    struct Case {
        const char* text;
        /// A mark after each character after which a line may end.
        const char* chances;
    };
    const Case cases[] = {
        {"你好，世界。", "x.xx.x"},
        {"go on", "..x.x"},
        // Two regional indicators make one flag, a joiner ties emoji together, a skin tone holds to its hand.
        {"🇨🇳🇨🇳", ".x.x"},
        {"👨‍👩‍👧好", "....xx"},
        {"👍🏽👍", ".xx"},
        {"a\uFFFF", ".x"},
    };
    // One breaker serves all cases, so nothing of a text may linger into the next, whether that
    // one is longer or shorter.
    LineBreaker breaker;
    for (const auto& [text, chances] : cases) {
        SCOPED_TRACE(text);
        std::string marks;
        for (const bool chance : breaker.chances(utf8::decode(text))) marks += chance ? 'x' : '.';
        EXPECT_EQ(marks, chances);
    }
}

} // namespace
} // namespace ember
