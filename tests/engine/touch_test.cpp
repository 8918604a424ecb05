/*
 * Sends touches, drags, wheel steps and keys to small interfaces built from JSON and checks which
 * handlers answer. Handlers append to a shared list of events, so a test sees both how often they
 * ran and in what order. Where a test has several stages, std::exchange empties that list between
 * them.
 */
#include "support/engine_test.h"

namespace ember {
namespace {

class Touches : public EngineTest {
protected:
    /// A list 400 points high at the bottom of the screen, of rows 100 high that note their taps.
    ListView& showList(std::size_t rows) {
        // Positions count from the bottom of the screen, so before any scrolling row 0 lies
        // between y 300 and 400 and row 3 between 0 and 100.
        auto& list = show(R"({"panel": "", "children": [{"list": "list", "bottom": 0, "height": 400, "gap": 0,
                              "children": [{"panel": "row", "height": 100}]}]})")
                         .list("list");
        list.setRows(rows, [this](Node& row, std::size_t index) {
            row.onClick([this, index] { events.push_back(toText(index)); });
        });
        return list;
    }

    Texts events;
};

TEST_F(Touches, AHandlerMayRemoveItsWidgetOrRebindItself) {
    const Ui ui = show(R"({"panel": "", "children": [{"button": "once"}]})");
    // The first tap replaces the handler while it is still running, and it then reads its own
    // capture. The string is long enough to live on the heap, so a closure destroyed too early
    // would be noticed. The second tap does the same with the widget, whose name is read after its
    // removal.
    ui.node("once").onClick([&, captured = std::string(100, 'x')] {
        Node& button = ui.node("once");
        button.onClick([&] {
            button.removeFromParent();
            events.push_back(button.name());
        });
        events.push_back(captured.substr(0, 1));
    });
    tap("once");
    tap("once");
    EXPECT_THAT(events, ElementsAre("x", "once"));
    EXPECT_FALSE(shows("once"));
}

TEST_F(Touches, HiddenUntouchableAndDisabledAreThreeThings) {
    const Ui ui = show(R"({"panel": "back", "children": [{"button": "front"}]})");
    for (const char* name : {"back", "front"})
        ui.node(name).onClick([this, name] { events.push_back(name); });
    const Vec2 middle = scene.size().center();
    // A disabled button still takes the touch: it does not click, and neither does the panel
    // behind it.
    ui.button("front").setEnabled(false);
    touch(middle);
    EXPECT_THAT(events, IsEmpty());

    ui.button("front").setEnabled(true);
    drag(middle, {0, 0});
    EXPECT_THAT(events, IsEmpty()) << "let go outside";

    // Untouchable and hidden widgets both let the touch through, so each of the two touches
    // reaches the panel.
    ui.node("front").setTouchable(false);
    touch(middle);
    ui.node("front").setTouchable(true);
    ui.node("front").setVisible(false);
    touch(middle);
    EXPECT_THAT(events, ElementsAre("back", "back"));
}

TEST_F(Touches, ListenersPassOrSwallow) {
    show(R"({"panel": ""})").root().onClick([this] { events.push_back("click"); });
    scene.add().listen({.ended = [this](const Touch&) { events.push_back("passing"); }});
    touch({5, 5});
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("passing", "click"));

    // Swallowing applies only to touches that began accepts. The one at x 5 is claimed and reaches
    // nobody else, while the one at x 200 is declined and goes to the earlier listener and the
    // panel as before.
    scene.add().listen({.began = [](const Touch& touch) { return touch.position.x < 100; },
                        .ended = [this](const Touch&) { events.push_back("swallowing"); },
                        .swallows = true});
    touch({5, 5});
    touch({200, 5});
    EXPECT_THAT(events, ElementsAre("swallowing", "passing", "click"));
}

TEST_F(Touches, ADragScrollsAndCoastsButNeverClicks) {
    auto& list = showList(100);
    // The finger moves 3 across and 6 up, less than 7 points in all, so this is still a tap on row
    // 0.
    drag({50, 350}, {53, 356});
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("0")) << "within the dead zone";
    EXPECT_EQ(list.offset().y, 0);

    drag({50, 50}, {50, 250});
    EXPECT_NEAR(list.offset().y, 200, 1);
    settle();
    touch({50, 200});
    // The drag itself gave 200, so the list coasted at least 40 further before the touch stopped
    // it.
    EXPECT_GT(list.offset().y, 240);
    EXPECT_THAT(events, IsEmpty()) << "the touch that stops a slide is no tap";
    // The list ends at y 400. Rows scrolled beyond it still have a position up there, but must not
    // react.
    touch({50, 450});
    EXPECT_THAT(events, IsEmpty()) << "a row outside the view takes no touch";
}

TEST_F(Touches, AListBouncesBackAndMakesRowsOnlyWhenTheyAreSeen) {
    auto& list = showList(250);
    // Four rows fill the view, so only a few of the 250 may exist.
    EXPECT_LT(list.content().children().size(), 8);
    drag({50, 350}, {50, 50});
    EXPECT_LT(list.offset().y, -50);
    wait(2);
    EXPECT_EQ(list.offset().y, 0);

    // More than enough steps to reach the end. The list stops there, with the last row at the
    // bottom under the touch.
    for (int i = 0; i < 400; ++i) engine().touches.wheel({50, 50}, -1);
    touch({50, 50});
    EXPECT_THAT(events, ElementsAre("249"));
}

TEST_F(Touches, AnEditBoxCountsCharactersAndHidesPasswords) {
    const Ui ui = show(R"({"column": "", "children": [{"edit": "name", "maxLength": 4, "placeholder": "名字"},
                                                      {"edit": "secret", "password": true}]})");
    auto& box = ui.edit("name");
    box.onEditEnd([this] { events.push_back("ended"); });
    EXPECT_EQ(text("name"), "名字");
    tap("name");
    // The line break is dropped, and Left then puts the caret between the two characters. What is
    // being composed shows at the caret but is not yet part of the box's text.
    box.insert("守\n望");
    box.press(Key::Left);
    box.compose("zhe");
    EXPECT_EQ(text("name"), "守zhe望");
    EXPECT_EQ(box.text(), "守望");
    // Two of the four places are taken, so only 者 and a fit and b is cut off. Backspace then
    // removes the a.
    box.insert("者ab");
    box.press(Key::Backspace);
    EXPECT_EQ(box.text(), "守者望");

    // Typing into the second box takes the focus from the first, which ends its editing exactly
    // once.
    type("secret", "abc");
    EXPECT_THAT(events, ElementsAre("ended"));
    EXPECT_EQ(text("secret"), "•••");
    engine().draw();
}

} // namespace
} // namespace ember
