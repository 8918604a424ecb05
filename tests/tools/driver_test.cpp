/*
 * Tests the text commands that drive the client: drive::execute takes one line and returns JSON,
 * which is a plain ok, an error or the data asked for. Small layouts stand on screen as targets,
 * and answers are mostly matched by fragments, since they can hold more than a test cares for.
 * reply and delay script the sandbox for a later request, so they have to run before the send.
 * problems() gathers what went wrong on the side, such as unreadable texts and unknown requests.
 * The last test runs the full game instead of the bare kit.
 */
#include <ctime>

#include "contracts/game_parts.h"
#include "drive/commands.h"
#include "model/user.h"
#include "support/client_test.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Drive = KitTest;

TEST_F(Drive, AnswersEveryLineWithJson) {
    int taps = 0;
    // Two buttons share the text 好, so a number picks between them and 好#3 is one too many. The
    // touchable lid lies over the button named covered, and a tap on that must fail and name the
    // lid instead of pressing it.
    const Ui ui = show(R"({"panel": "", "name": "back", "children": [
        {"button": "a", "text": "好", "left": 0, "bottom": 0}, {"button": "b", "text": "好", "left": 0, "top": 0},
        {"button": "covered"}, {"panel": "lid", "height": 200, "touchable": true}]})");
    ui.node("a").onClick([&] { ++taps; });
    const std::pair<const char*, const char*> cases[] = {
        {"tap 好#1", R"({"ok":true})"},
        {"tap 好", R"({"ok":true})"},
        {"touch 10 10", R"({"ok":true})"},
        {"tap covered", R"({"ok":false,"error":"\"covered\" is covered by \"lid\""})"},
        {"tap 好#3", R"({"ok":false,"error":"\"好#3\" is not visible"})"},
        {"wait soon", R"({"ok":false,"error":"soon is no number"})"},
        {"dance", R"({"ok":false,"error":"no command dance"})"},
        {"widgets", R"({"name":"a","text":"好","box":[0.0,0.0,190.0,66.0],"touchable":true,)"},
    };
    // Bad input, such as a word in place of a number, has to come back as an error in the JSON; an
    // exception would end the test here.
    for (const auto& [line, answer] : cases) EXPECT_THAT(drive::execute(*this, line), HasSubstr(answer));
    // Two taps and a touch answer ok, but this button counts two presses, so one of the three
    // landed elsewhere.
    EXPECT_EQ(taps, 2);
}

TEST_F(Drive, ScriptsTheNextRequestOnly) {
    // The message has a space inside its quotes, so the rest of the line must be kept whole as one
    // JSON value.
    drive::execute(*this, R"(reply nonsense [1, [1, "a b"]])");
    Texts replies;
    // The first send uses up the scripted reply. The second reaches the sandbox, which does not
    // know the command: its handler adds nothing to replies, and the complaint shows in
    // problems().
    for (int i = 0; i < 2; ++i)
        kit.channel.send(lifetime,
                         {"nonsense", {i}, [&](const Reply& reply) { replies.push_back(reply.message()); }});
    wait(0);
    EXPECT_THAT(replies, ElementsAre("a b"));
    // The param [1] belongs to the second send, where i is 1, so a request is listed even when the
    // sandbox could not serve it.
    EXPECT_THAT(drive::execute(*this, "requests"),
                HasSubstr(R"({"func":"nonsense","param":"[1]","form":"cmd=c&)"));
    EXPECT_THAT(problems(), ElementsAre("sandbox: nonsense: unknown command"));
}

TEST_F(Drive, FindsTextThatCannotBeRead) {
    // The text in the scroll can be scrolled to and 浮 is marked as an overlay, so neither may be
    // reported; ElementsAre would fail on an extra entry. 下 and 上 have no position of their own
    // and share a place, and the later one is named as lying over the earlier.
    const Ui ui = show(R"({"panel": "", "children": [
        {"label": "", "text": "屏幕之外", "left": 600, "top": 0},
        {"label": "", "text": "怎么缩也放不下", "width": 60, "top": 100},
        {"panel": "", "clip": true, "width": 40, "height": 40, "top": 200, "children": [{"label": "", "text": "被裁掉了"}]},
        {"row": "", "width": 40, "top": 300, "children": [{"label": "", "text": "挤出去了"}]},
        {"scroll": "", "height": 10, "top": 400, "children": [{"label": "", "text": "可以滚动"}]},
        {"label": "", "text": "下"}, {"label": "", "text": "上"}, {"label": "", "text": "浮", "overlay": true}]})");
    EXPECT_THAT(
        problems(),
        ElementsAre(R"(text "屏幕之外" is off the screen)",
                    R"(text "怎么缩也放不下" is too large for its widget)", R"(text "被裁掉了" is clipped)",
                    R"(text "挤出去了" sticks out of its row or column)", R"(text "上" is over text "下")"));
    ui.root().removeFromParent();
}

TEST_F(Drive, DescribesWhatThePlayerSees) {
    // A percent of 140 must come back as 100. The grey parent darkens the label's red: ff scaled
    // by 80 out of ff gives 80, hence #800000.
    const Ui ui = show(R"({"panel": "", "children": [
        {"progress": "bar", "picture": "res/ui/theme/bar_track.png", "percent": 140, "top": 0},
        {"check": "box", "picture": "res/ui/theme/check_off.png", "selectedPicture": "res/ui/theme/check_on.png", "top": 100},
        {"panel": "", "tint": "#808080", "top": 200, "children": [{"label": "grey", "text": "灰", "color": "#ff0000"}]},
        {"button": "tab", "text": "页", "selected": true, "top": 300},
        {"button": "off", "enabled": false, "top": 400},
        {"rich": "lines", "width": 300, "top": 500}, {"label": "mark", "text": "新", "top": 600}]})");
    // The layout has this button selected already, so the new look must show at once, with {1, 2,
    // 3} written as #010203.
    ui.button("tab").setSelectedLook("res/ui/theme/button_gold.png", {1, 2, 3});
    ui.rich("lines").setRuns({{"红", {.color = {255, 0, 0}}}, {"绿", {.color = {0, 255, 0}}}});
    ui.node("mark").setTag(7777);
    drive::execute(*this, "tap box");
    // Boxes count from the bottom left: the mark is 31 high and 600 from the top, so on a screen
    // 1136 high it starts at 1136 - 600 - 31 = 505.
    const std::string shown = drive::execute(*this, "widgets");
    for (const char* looks :
         {R"("picture":"res/ui/theme/bar_track.png","percent":100.0})",
          R"("picture":"res/ui/theme/check_on.png","ticked":true})", R"("text":"灰")",
          R"("color":"#800000"})",
          R"("picture":"res/ui/theme/button_gold.png","color":"#010203","selected":true})",
          R"("picture":"res/ui/theme/button_grey.png","disabled":true})",
          R"("runs":[{"text":"红","color":"#ff0000"},{"text":"绿","color":"#00ff00"}]})",
          R"("name":"mark","text":"新","box":[308.0,505.0,24.0,31.0],"touchable":false,"tag":7777,)"})
        EXPECT_THAT(shown, HasSubstr(looks));
}

TEST_F(Drive, SetsTheWallClockAndKeepsAnswersOnTime) {
    // One wall time in three zones: +08:00 is 22:00 UTC of the day before, Z comes 8 hours (28800
    // s) later and -05:30 another 5.5 hours (19800 s). A T or a space may part date and time, and
    // the seconds may be left out.
    const std::pair<const char*, double> moments[] = {{"clock 2026-01-05 06:00:00 +08:00", 1767564000},
                                                      {"clock 2026-01-05T06:00Z", 1767592800},
                                                      {"clock 2026-01-05 06:00 -05:30", 1767612600}};
    for (const auto& [line, moment] : moments) {
        EXPECT_EQ(drive::execute(*this, line), R"({"ok":true})");
        EXPECT_EQ(wallClock(), moment) << line;
    }
    drive::execute(*this, "clock 2026-01-05 05:59:30");
    // Reading the moment back through localtime_r keeps the check true in whatever zone the
    // machine runs.
    const auto now = static_cast<std::time_t>(wallClock());
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(std::tuple(local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec), std::tuple(5, 5, 59, 30))
        << "without an offset the moment is the phone's own time";
    EXPECT_THAT(drive::execute(*this, "clock 2026-13"), HasSubstr("is no moment"));

    // An answer due in two seconds comes then, whichever way the clock is set meanwhile.
    drive::execute(*this, "reply nonsense [1, []]");
    drive::execute(*this, "delay nonsense 2");
    bool answered = false;
    kit.channel.send(lifetime, {"nonsense", {}, [&](const Reply&) { answered = true; }});
    wait(1);
    // The waits of 1 and 0.5 seconds stay short of the two, and 0.6 more passes them. If the delay
    // were measured by the wall clock, setting it back an hour here would hold the answer for that
    // hour.
    setWallClock(wallClock() - 3600);
    wait(0.5);
    EXPECT_FALSE(answered);
    wait(0.6);
    EXPECT_TRUE(answered);
}

TEST_F(Drive, GivesTheAddressOfEveryRequest) {
    std::optional<HttpResponse> answer;
    // Sent past the command channel, so func, param and form are empty and the url alone
    // identifies the request.
    engine().http.send({server().realm.address + "/update/version"},
                       {[&](const HttpResponse& response) { answer = response; }});
    wait(0.1);
    EXPECT_THAT(drive::execute(*this, "requests"),
                HasSubstr(R"({"func":"","param":"","form":"","url":"sandbox/update/version"})"));
}

using DriveTheGame = ClientTest;

TEST_F(DriveTheGame, OpensNoRouteThatThePlayerCouldNotReach) {
    start("mid");
    game().user.userHorse.reset(); // as when "getHorse" failed
    // Without the horse the route cannot be built, so open throws, and no half-made dialog may
    // stay behind.
    EXPECT_ANY_THROW(open("PetUpgrade"));
    EXPECT_FALSE(isOpen("PetUpgrade"));
}

} // namespace
} // namespace ember
