/*
 * Drives the screen on which a new player picks a hero, from the first login to the entry into the
 * game. The fixture signs in and presses the login button, so a test starts with the creation
 * screen open. The tests then move between six slots by button, arrow or swipe, and compare the
 * slot in view with the arguments sent, the toasts shown or the user's record.
 */
#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "model/user.h"
#include "title_test.h"

namespace ember {
namespace {

class Creation : public TitleTest {
protected:
    Creation() {
        signIn("new");
        tap("login_button");
        wait(1.5);
    }

    /// From 1; it has to be the one whose button is marked.
    double slotInView() {
        wait(1);
        // Pages are 500 wide: an offset of 1000 is slot 3. The wait before it lets the scrolling
        // come to rest, as an offset read on the way is no whole slot.
        const double slot = dynamic_cast<ScrollView&>(*widget("Scv_job").node).offset().x / 500 + 1;
        EXPECT_EQ(widget("img_hero").node->parent()->name(), "btn_0" + toText(slot));
        return slot;
    }

    // A negative way pulls the next slot into view, a positive one the slot before.
    void swipe(double way) { drag({320, 700}, {320 + way, 700}); }
};

TEST_F(Creation, EachButtonIsAJobAndASex) {
    const std::pair<const char*, const char*> slots[] = {
        {"[1,2]", "勇士: 防御高，控制强，竞技场的王者"},   {"[1,1]", "勇士: 防御高，控制强，竞技场的王者"},
        {"[2,2]", "领袖: 暴击高，闪避高，boss杀手"},       {"[2,1]", "领袖: 暴击高，闪避高，boss杀手"},
        {"[3,2]", "法师: 单体伤害高，并擅长群体伤害法术"}, {"[3,1]", "法师: 单体伤害高，并擅长群体伤害法术"}};
    int slot = 0;
    for (const auto& [arguments, description] : slots) {
        tap("btn_0" + toText(++slot));
        EXPECT_EQ(slotInView(), slot);
        EXPECT_EQ(text("pnl_descjob"), description);
        // The hero shown before has to be gone, not left beneath the new one.
        EXPECT_EQ(widget("pnl_feet").node->parent()->parent()->children().size(), 1);
        // This answer is a refusal, which keeps the screen open for the next button.
        replyWith("setUinfoRW", "3");
        tap("btn_start");
        EXPECT_EQ(sent("setUinfoRW").back(), arguments);
    }
}

TEST_F(Creation, ArrowsAndSwipesStopAtTheEnds) {
    tap("btn_01");
    tap("img_left");
    swipe(200);
    // Arrow and swipe have texts of their own, so the list tells that both were refused.
    EXPECT_THAT(toasts(), ElementsAre("左边没有角色了", "左边没有角色"));
    EXPECT_EQ(slotInView(), 1);
    tap("img_right");
    EXPECT_EQ(slotInView(), 2);

    swipe(-200);
    swipe(-200); // too soon after the first
    EXPECT_EQ(slotInView(), 3);
    swipe(-100); // too short and too slow
    EXPECT_EQ(slotInView(), 3);

    tap("btn_06");
    tap("img_right");
    swipe(-200);
    EXPECT_THAT(toasts(), ElementsAre("右边没有角色了", "右边没有角色"));
    EXPECT_EQ(slotInView(), 6);
}

TEST_F(Creation, StaysAfterARefusalAndEntersAfterASuccess) {
    tap("btn_04");
    for (const char* refusal : {"2", "\"3\"", "[1]"}) {
        replyWith("setUinfoRW", refusal);
        tap("btn_start");
    }
    EXPECT_THAT(toasts(), ElementsAre("名字最长6个字", "用户名已存在!", "非法的用户名!"));
    // Refusals must leave the user's record untouched.
    EXPECT_EQ(game().user.ujob, 0);

    tap("btn_start");
    // Button 4 stands for the arguments [2,1]: job 2, sex 1.
    EXPECT_EQ(game().user.ujob, 2);
    EXPECT_EQ(game().user.usex, 1);
    wait(2);
    EXPECT_TRUE(isInGame());
    EXPECT_FALSE(shows("Scv_job")) << "the creation screen is gone";

    game().services.get<ShellService>().doExitGame();
    reachTitle();
    EXPECT_TRUE(shows("login_button"));
    EXPECT_FALSE(shows("btn_start"));
}

} // namespace
} // namespace ember
