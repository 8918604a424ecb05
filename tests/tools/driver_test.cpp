#include "drive/commands.h"
#include "support/client_test.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Drive = KitTest;

TEST_F(Drive, AnswersEveryLineWithJson) {
    int taps = 0;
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
        {"widgets", R"({"name":"a","text":"好","box":[0.0,0.0,190.0,66.0],"touchable":true})"},
    };
    for (const auto& [line, answer] : cases) EXPECT_THAT(drive::execute(*this, line), HasSubstr(answer));
    EXPECT_EQ(taps, 2);
}

TEST_F(Drive, ScriptsTheNextRequestOnly) {
    drive::execute(*this, R"(reply nonsense [1, [1, "a b"]])");
    Texts replies;
    for (int i = 0; i < 2; ++i)
        kit.channel.send(lifetime,
                         {"nonsense", {i}, [&](const Reply& reply) { replies.push_back(reply.message()); }});
    wait(0);
    EXPECT_THAT(replies, ElementsAre("a b"));
    EXPECT_THAT(drive::execute(*this, "requests"),
                HasSubstr(R"({"func":"nonsense","param":"[1]","form":"cmd=c&)"));
    EXPECT_THAT(problems(), ElementsAre("sandbox: nonsense: unknown command"));
}

TEST_F(Drive, FindsTextThatCannotBeRead) {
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

using DriveTheGame = ClientTest;

TEST_F(DriveTheGame, OpensNoRouteThatThePlayerCouldNotReach) {
    start("mid");
    game().user.userHorse.reset(); // as when "getHorse" failed
    EXPECT_ANY_THROW(open("PetUpgrade"));
    EXPECT_FALSE(isOpen("PetUpgrade"));
}

} // namespace
} // namespace ember
