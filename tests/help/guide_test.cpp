/*
 * Checks the hint prompt after a lost boss fight and the introduction to idle games, which comes
 * in two forms: a dialog that first asks a question, and a notice that does not. Texts, colours
 * and heights are read from the widgets on screen. The callbacks count their calls, so that a
 * missing one fails as well as a repeated one.
 */
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "contracts/tutorials.h"
#include "features/help/idle_intro.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

class GuideTest : public ClientTest {
protected:
    GuideTest() { start("mid"); }

    ShellService& shell() { return game().services.get<ShellService>(); }
    // Meant for comparing two readings, so that no test rests on a fixed height.
    double promptHeight() { return widget("Panel_3_0").box.height; }
    /// The colour of each styled run of that rich text.
    std::vector<Color> runColors(const std::string& target) {
        std::vector<Color> colors;
        for (const auto& run : widget(target).colors) colors.push_back(run.color);
        return colors;
    }
};

TEST_F(GuideTest, TheBossHintShowsUntilSeenAndOtherKindsLeaveThePromptAsItWas) {
    // The message shows while this entry is 0, and showing it sets the entry to 1 before the
    // prompt is closed. Without the 0 at the start, the first showing would already lack its
    // message.
    ASSERT_EQ(game().user.guide.at("boss"), 0);
    shell().showGuide("boss");
    settle();
    ASSERT_TRUE(isOpen("Guide"));
    EXPECT_EQ(text("lbl_title"), "您被BOSS击败了");
    EXPECT_EQ(text("rich_message"), "点击快速升级按钮可以使您立即获得2小时的战斗收益来快速提升自己的实力！");
    EXPECT_EQ(runColors("rich_message"), (std::vector<Color>{color::white, {255, 0, 0}, color::white}));
    EXPECT_FALSE(shows("btn_yes"));
    EXPECT_FALSE(shows("btn_cancel"));
    EXPECT_EQ(game().user.guide.at("boss"), 1);
    const double withHint = promptHeight();

    // Has to come before boss is shown again: the first message is still there to be kept, while
    // the second showing clears it.
    kit().dialogs.showDialog(route::Guide{"club"});
    settle();
    EXPECT_EQ(text("lbl_title"), "您被BOSS击败了");
    EXPECT_FALSE(text("rich_message").empty());

    // Once seen, the title stays and the message goes, and the panels shrink with it.
    kit().dialogs.showDialog(route::Guide{"boss"});
    settle();
    EXPECT_EQ(text("lbl_title"), "您被BOSS击败了");
    EXPECT_EQ(text("rich_message"), "");
    EXPECT_LT(promptHeight(), withHint);
    tap("btn_close");
    EXPECT_FALSE(isOpen("Guide"));
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(GuideTest, EitherAnswerLeadsToItsPanelAndEitherEndClosesAndCallsBackOnce) {
    struct Case {
        const char* answer;
        const char* panel;
        const char* end;
    };
    // Naming Case in the first element gives the list its type, which the bare braces of the
    // second then follow.
    for (const auto& [answer, panel, end] :
         {Case{"btn_no", "pnl_1", "btn_go"}, {"btn_yes", "pnl_2", "btn_know"}}) {
        SCOPED_TRACE(answer);
        // Lives for one pass of the loop; the dialog whose callback refers to it is closed within
        // that pass.
        int done = 0;
        kit().dialogs.showDialog(route::NewGuide{{lifetime, [&done] { ++done; }}});
        settle();
        EXPECT_TRUE(shows("pnl_3"));
        EXPECT_FALSE(shows("pnl_1"));
        EXPECT_FALSE(shows("pnl_2"));
        EXPECT_EQ(text("rich_play"), "你玩过放置类RPG吗?\n比如《Orlith》?");
        tap(answer);
        EXPECT_TRUE(shows(panel));
        EXPECT_FALSE(shows("pnl_3"));
        tap(end);
        EXPECT_FALSE(isOpen("NewGuide"));
        EXPECT_EQ(done, 1);
    }
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(GuideTest, TheExplanationStartsAtTheTopWithItsWarning) {
    kit().dialogs.showDialog(route::NewGuide{});
    settle();
    tap("btn_no");
    // Positions count upwards, so a top edge is y + height: a view from 100 with height 400 ends
    // at 500, and a text ending at 490 leaves a gap of 10. The local text hides the fixture's
    // function of that name, hence this->text below.
    const auto report = widget("sv_report").box, text = widget("rich_report").box;
    const double gap = report.y + report.height - (text.y + text.height);
    EXPECT_TRUE(gap >= 0 && gap <= 24)
        << "the first line stands at the top of the view, not " << gap << " below";
    EXPECT_TRUE(this->text("rich_report").starts_with("请！注！意！\n"));
    EXPECT_EQ(runColors("rich_report").front(), (Color{255, 38, 38}));
    tap("btn_go");
    EXPECT_FALSE(isOpen("NewGuide"));
}

TEST_F(GuideTest, TheNoticeFormShowsTheIntroductionAndCallsBackWhenClosed) {
    int closed = 0;
    showIdleIntroduction(kit(), {lifetime, [&closed] { ++closed; }});
    settle();
    ASSERT_TRUE(isOpen("InfoDialog"));
    EXPECT_EQ(text("lbl_title"), "游戏提示");
    const std::string shown = text("rich_report");
    EXPECT_TRUE(shown.starts_with("请！注！意！\n"));
    EXPECT_THAT(shown, HasSubstr("放置类RPG"));
    const auto colors = runColors("rich_report");
    EXPECT_EQ(colors.front(), (Color{255, 38, 38}));
    EXPECT_THAT(colors, Contains(Color{0, 255, 38}));
    EXPECT_THAT(colors, Contains(Color{255, 0, 216}));
    tap("btn_close");
    EXPECT_FALSE(isOpen("InfoDialog"));
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace ember
