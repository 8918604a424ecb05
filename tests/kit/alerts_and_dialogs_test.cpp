/*
 * Shows alerts, dialogs and lists on a bare stage and checks which one is on top, which callbacks
 * run and in what order. Callbacks made by note() write into the shared events list, so a single
 * comparison at the end proves both that the expected ones ran and that the others did not.
 * Clicks, swipes and list heights are tested with the same fixture.
 */
#include "kit/info_dialogs.h"
#include "kit/list_fit.h"
#include "support/engine_test.h"

namespace ember {
namespace {

struct Nowhere {
    static constexpr std::string_view name = "Nowhere";
};

class Overlays : public KitTest {
protected:
    // The callback holds the fixture by pointer, so it must not be run after the test has ended.
    Callback note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }

    Texts events;
};

TEST_F(Overlays, ANewerAlertReplacesTheOlderWithoutItsCallbacks) {
    kit.alerts.ok(lifetime, "旧", rte("一"), note("old"));
    // The older alert is dropped without running its callback: "old" is missing from the events at
    // the end.
    kit.alerts.yesno(lifetime, {"新", Runs{rte("二"), rte("三")}, note("yes"), "购买", note("no"), "放弃"});
    EXPECT_THAT(texts(), ElementsAre("二三", "放弃", "购买", "新"));
    tap("放弃");
    EXPECT_FALSE(kit.alerts.isShowing());

    // The callback opens another alert while its own is being answered, and the new one must
    // survive the closing of the first. Its 关闭 button runs onYes.
    kit.alerts.ok(lifetime, "甲", rte("一"), [this] {
        kit.alerts.yesnook(lifetime, {.title = "乙", .onYes = note("yes"), .closeText = "关闭"});
    });
    EXPECT_THAT(texts(), ElementsAre("一", "确定", "甲"));
    tap("确定");
    EXPECT_THAT(texts(), ElementsAre("取消", "关闭", "确定", "乙"));
    tap("关闭");
    EXPECT_THAT(events, ElementsAre("no", "yes"));
}

TEST_F(Overlays, AnInsistentAlertComesBackUntilItIsAnsweredOrItsOwnerGoes) {
    Lifetime owner;
    kit.alerts.insist(lifetime, "重试", rte("一"), note("retry"));
    kit.alerts.insist(owner, "错误", rte("二"), note("error"));
    kit.alerts.ok(lifetime, "插队", rte("三"));
    // This answers the alert that cut in. The insistent one added last then returns first.
    tap("确定");
    EXPECT_EQ(text("lbl_title"), "错误");
    // Renewing the owner ends the claim of its alert, so "错误" does not return and its callback
    // does not run. The other still comes back after a loading display and a change of scene.
    owner.renew();
    kit.alerts.loading();
    stage.pushScene();
    kit.alerts.closeAlert();
    tap("确定");
    EXPECT_THAT(events, ElementsAre("retry"));
    EXPECT_FALSE(kit.alerts.isShowing());
}

TEST_F(Overlays, AMessageClosesOnATapOnlyWhenItMay) {
    for (const bool closeable : {false, true}) {
        // The first round leaves its message standing, and the second round's message replaces it.
        kit.alerts.message(closeable, std::string(2000, 'x'));
        touch({5, 5});
        EXPECT_EQ(kit.alerts.isShowing(), !closeable);
        EXPECT_THAT(problems(), IsEmpty()) << "a long text scrolls";
    }
}

TEST_F(Overlays, ADialogShownTwiceIsClosedOnce) {
    kit.dialogs.showDialog(route::InfoDialog{"一"});
    kit.dialogs.showDialog(route::InfoDialogDelay{"二"});
    // Showing the open dialog again brings it to the top with its new content and does not stack a
    // second copy. Two taps therefore close everything, the first of them running "closed".
    kit.dialogs.showDialog(route::InfoDialog{"三", {rte("正文")}, {lifetime, note("closed")}});
    EXPECT_THAT(logged, Contains("WARN: dialog InfoDialog showed twice!"));
    EXPECT_EQ(text("lbl_title"), "三");
    tap("btn_close");
    EXPECT_TRUE(kit.dialogs.isShowing());
    tap("btn_close");
    EXPECT_FALSE(kit.dialogs.isShowing());
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(Overlays, ARouteThatNobodyRegisteredSaysSo) {
    kit.dialogs.showDialog(Nowhere());
    EXPECT_TRUE(wasAskedFor("Nowhere"));
    EXPECT_THAT(toasts(), ElementsAre("功能尚未开放"));
}

TEST_F(Overlays, AReportRevealsItsPagesAndStartsOverWhenShownAgain) {
    kit.dialogs.showDialog(route::InfoDialogDelay{"报告", {{rte("a")}, {rte("b")}, {rte("c")}}});
    // No page is out after 0.4 seconds and two are after 1. Below, the 2 slows the pace, so that
    // only "x" is out after two seconds.
    wait(0.4);
    EXPECT_EQ(text("rich_report"), "");
    wait(0.6);
    EXPECT_EQ(text("rich_report"), "ab");
    kit.dialogs.showDialog(
        route::InfoDialogDelay{"报告", {{rte("x")}, {rte("y")}}, {lifetime, note("closed")}, 2, "懒得看了"});
    wait(2);
    EXPECT_EQ(text("rich_report"), "x");
    tap("懒得看了");
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(Overlays, ANoticeIsAsHighAsItsTextWithinBounds) {
    const auto wellFor = [this](Runs runs) {
        kit.dialogs.showDialog(route::InfoDialog{"提示", std::move(runs)});
        const double height = widget("sv_report").box.height;
        tap("btn_close");
        return height;
    };
    const double brief = wellFor({rte("一行")});
    // Twelve line breaks make thirteen lines. The 81 lines further down would need more than the
    // limit, so their height stays at 540.
    const double medium = wellFor({rte(std::string(12, '\n') + "十三行")});
    const double lengthy = wellFor({rte(std::string(80, '\n') + "很多行")});
    EXPECT_LT(brief, medium);
    EXPECT_LT(medium, lengthy);
    EXPECT_EQ(lengthy, 540);

    // No page has been revealed yet, but the height already equals that of thirteen lines: room is
    // measured for the whole report, so it does not grow page by page.
    kit.dialogs.showDialog(route::InfoDialogDelay{"报告", {{rte("a")}, {rte(std::string(12, '\n') + "b")}}});
    EXPECT_EQ(widget("sv_report").box.height, medium);
}

TEST_F(Overlays, AClickSoundsThenActsThenTellsTheTutorial) {
    engine().audio.effectPlayed.connect(lifetime,
                                        [this](const std::string& path) { events.push_back(path); });
    kit.clicks.buttonClicked.connect(lifetime,
                                     [this](Node& widget) { events.push_back("hook " + widget.name()); });
    kit.clicks.bind(lifetime, show(R"({"button": "go"})").root(), note("handler"));
    // Effects are still off here, so the first tap leaves no sound in the events. After the switch
    // the sound comes before the handler, and the hook last.
    tap("go");
    kit.sounds.switchEffects(true);
    tap("go");
    EXPECT_THAT(events, ElementsAre("handler", "hook go", "res/sound/main.mp3", "handler", "hook go"));
}

TEST_F(Overlays, ASwipeGoesByItsLastStepAndElseByItsLength) {
    listenForSwipes(scene, [this](int direction) { events.push_back(toText(direction)); });
    // A last step of 12 decides alone, giving 1 although the whole swipe runs 200 to the left. A
    // last step of 5 is too small, so the length decides: -200 gives -1, while 105 is too short
    // and gives 0.
    for (const auto& steps : {std::vector<int>{-212, 12}, {-195, -5}, {100, 5}, {}}) {
        Vec2 finger{300, 300};
        engine().touches.begin(finger);
        for (const int step : steps) engine().touches.move(finger = finger + Vec2(step, 0));
        engine().touches.end(finger);
    }
    EXPECT_THAT(events, ElementsAre("1", "-1", "0", "0"));
}

TEST_F(Overlays, AShortListTakesTheRoomOfItsRowsAndALongOneItsMost) {
    const Ui ui = show(R"({"column": "", "children": [
      {"column": "box", "padding": 8, "children": [{"list": "rows", "gap": 6}]},
      {"label": "", "text": "下"}
    ]})");
    ListView& list = ui.list("rows");
    provide("row.json", R"({"panel": "", "height": 50})");
    list.setModel(engine().layouts.load("row.json"));
    // Two rows take 2 * 50, one gap of 6 and 8 of padding on either side, 122 in all. Twenty rows
    // would take 1130, so the box, padding included, stops at 400.
    for (const auto& [count, high] : {std::pair(2, 2 * 50 + 6 + 16), std::pair(20, 400)}) {
        list.setRows(count, [](Node&, std::size_t) {});
        fitToRows(ui.node("box"), list, 400);
        ui.root().layoutNow();
        EXPECT_EQ(ui.node("box").size().height, high) << count;
    }
}

} // namespace
} // namespace ember
