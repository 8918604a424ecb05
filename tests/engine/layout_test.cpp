/*
 * Checks how JSON layouts turn into placed widgets: rows, grids, templates, wrapping rich text,
 * the wording of errors, and what happens when a layout is read again. Tests hand JSON to show()
 * and then look widgets up by name. Boxes are measured from the lower left with y growing upward,
 * so the first row of a grid has the highest y. The expected numbers rest on a root 640 wide.
 */
#include <filesystem>

#include "support/engine_test.h"

namespace ember {
namespace {

using Layout = EngineTest;

TEST_F(Layout, RowsShareTheRoomAndCloseUp) {
    const Ui ui = show(R"({"row": "", "padding": 20, "gap": 10, "children": [
        {"panel": "fixed", "width": 100, "height": 60}, {"panel": "a"}, {"panel": "b", "height": 20},
        {"panel": "pinned", "width": 10, "height": 10, "top": 0, "right": 5}]})");
    // Of the 640, padding leaves 600, two gaps leave 580 and the fixed panel leaves 480, so a and
    // b get 240 each. Without a height a fills the 60 of the row, while b keeps its 20 and is
    // centred: 20 + (60 - 20) / 2 = 40.
    EXPECT_EQ(widget("fixed").box, Rect(20, 20, 100, 60));
    EXPECT_EQ(widget("a").box, Rect(130, 20, 240, 60));
    EXPECT_EQ(widget("b").box, Rect(380, 40, 240, 20));
    // A child pinned by its edges takes no share of the row and ignores the padding: x is 640 - 5
    // - 10 = 625, and the row is 60 + 2 * 20 = 100 high, which puts y at 90.
    EXPECT_EQ(widget("pinned").box, Rect(625, 90, 10, 10));
    ui.node("a").setVisible(false);
    // Hiding a frees its width and one gap: 600 - 10 - 100 = 490.
    EXPECT_EQ(widget("b").box, Rect(130, 40, 490, 20));
}

TEST_F(Layout, GridsAndTemplatesPlaceTheirCells) {
    show(R"({"templates": {"cell": {"params": {"high": 30}, "panel": "", "height": "$high"}},
             "grid": "", "columns": 2, "gap": 40, "children": [
        {"use": "cell", "name": "a"}, {"use": "cell", "if": false}, {"use": "cell", "name": "b", "high": 50}, {"use": "cell", "name": "c"}]})");
    // Two columns get (640 - 40) / 2 = 300 each. Both rows are as high as the tallest cell, 50, so
    // the grid is 140 high and a lower cell hangs from the top of its row: a at 140 - 30 = 110, c
    // at 50 - 30 = 20. The child switched off by "if" takes no place, or b would start the second
    // row.
    EXPECT_EQ(widget("a").box, Rect(0, 110, 300, 30));
    EXPECT_EQ(widget("b").box, Rect(340, 90, 300, 50));
    EXPECT_EQ(widget("c").box, Rect(0, 20, 300, 30));
}

TEST_F(Layout, TextWrapsBetweenWordsAndIdeographsAndItsColumnGrows) {
    const Ui ui = show(R"({"column": "", "width": 110, "children": [{"rich": "rich", "lineSpacing": 0}]})");
    const auto lineWidths = [&](Runs runs) {
        ui.rich("rich").setRuns(std::move(runs));
        ui.root().layoutNow();
        std::vector<double> widths;
        const auto shown = ui.rich("rich").shownText();
        for (const Rect& line : shown->lines) widths.push_back(line.width);
        return widths;
    };
    // An ideograph of size 20 is 20 wide, so five of them fit into 110. The line break in the text
    // ends the second line early at 40.
    EXPECT_THAT(lineWidths({rte("一二三", 20), rte("四五六七\n八\n", 20)}), ElementsAre(100, 40, 20));
    EXPECT_EQ(ui.root().size().height, 3 * 26);
    EXPECT_THAT(lineWidths({rte("一二三四五。", 20)}), ElementsAre(80, 40))
        << "no line begins with a full stop";
    const double word = lineWidths({rte("watch", 20)}).front();
    // The space at which the line breaks adds nothing to the width of either line.
    EXPECT_THAT(lineWidths({rte("watch watch", 20)}), ElementsAre(word, word));
    // The picture counts as part of the line: 3 * 20 + 40 = 100, and the next ideograph would need
    // 120. The second line is 26 high, so the picture stands at y 26, after 60 of text.
    EXPECT_THAT(lineWidths({rte("一二三", 20), pictureRun("res/ui/theme/dot.png", 40), rte("四", 20)}),
                ElementsAre(100, 20));
    EXPECT_EQ(ui.rich("rich").children().front()->worldBox(), Rect(60, 26, 40, 40));
}

TEST_F(Layout, ABrokenOneNamesTheFileAndThePlace) {
    // Pairs of a broken layout and a part of its complaint. Places are given as the index among
    // the children, from 0, with the name in brackets where there is one.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"panel\": }", "line 2"},
        {R"({"row": "top", "children": [{"label": "a"}, {"label": "b", "colour": "gold"}]})",
         R"((top) > 1 (b): "colour" means nothing to a label)"},
        {R"({"label": "", "color": "#12"})", R"("color" must be a colour)"},
        {R"({"label": "", "style": "nothing"})", "names no style of the theme: nothing"},
        {R"({"row": "", "gap": "wide"})", R"("gap" must be a number)"},
        {R"({"row": "", "children": [{"lable": ""}]})", "> 0: a widget of no known kind"},
        {R"({"use": "nothing"})", R"(no template "nothing")"},
        {R"({"templates": {"a": {"row": "", "children": [{"use": "a"}]}}, "use": "a"})",
         "a template uses itself"},
    };
    for (const auto& [layout, complaint] : cases) {
        EXPECT_THAT(errorOf([&, layout = layout] { show(layout); }),
                    AllOf(testing::StartsWith("test.json"), HasSubstr(complaint)));
    }
    const Ui ui = show(R"({"panel": "", "children": [{"label": "a"}]})");
    EXPECT_EQ(errorOf([&] { ui.label("b"); }), R"(widget "b" of "test.json" is missing)");
    EXPECT_EQ(errorOf([&] { ui.button("a"); }), R"(widget "a" of "test.json" is of another kind)");
}

TEST_F(Layout, ALayoutReadBeforeTakesItsTemplateAsItIsNowAndTheTranslationOfItsReader) {
    // What another client of the process read stays among what the process keeps.
    const auto shownTile = [&] {
        // The tile is taken off again so that the next call finds its own and not an earlier one.
        const Ui ui = show(R"({"row": "", "children": [{"use": "tile", "name": "tile"}]})");
        const std::string shown = text("tile");
        ui.root().removeFromParent();
        return shown;
    };
    provide("res/ui/templates/tile.json", R"({"label": "", "text": "old"})");
    EXPECT_EQ(shownTile(), "old");
    provide("res/ui/templates/tile.json", R"({"label": "", "text": "new"})");
    EXPECT_EQ(shownTile(), "new");
    engine().layouts.setTranslator([](const std::string& text) { return "«" + text + "»"; });
    EXPECT_EQ(shownTile(), "«new»");
}

TEST_F(Layout, EveryPackedOneLoads) {
    // The walk does not go down into subfolders. The theme lies beside the layouts but is no
    // layout itself, so it is passed over.
    for (const auto& entry :
         std::filesystem::directory_iterator(engine().resources.packagedFolder() + "/res/ui")) {
        const std::string name = entry.path().filename();
        if (!name.ends_with(".json") || name == "theme.json") continue;
        EXPECT_EQ(errorOf([&] { engine().layouts.load("res/ui/" + name); }), "");
    }
}

} // namespace
} // namespace ember
