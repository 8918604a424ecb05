/*
 * Plays through the mount and skill tabs of the character screen, checking requests, toasts and
 * labels. Tests set the user's fields directly to reach a certain state and queue replies before
 * the tap that sends the request. Without a queued reply the test server answers by itself, which
 * is why one test can compare both sides at the end.
 */
#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "equipment/equipment_test.h"
#include "model/item_store.h"
#include "model/user.h"

namespace ember {
namespace {

using TabsTest = EquipmentTest;

TEST_F(TabsTest, TheMountOpensAfterSevenBossesAndCountsWhileRidden) {
    startOnCharacter("mid");
    game().user.umid = 7;
    tap("btn_tab_horse");
    EXPECT_THAT(toasts(), Contains("击杀第7个BOSS开启坐骑"));
    game().user.umid = 8;
    tap("btn_tab_horse");
    // The second tap on the open tab must not ask the server again.
    tap("btn_tab_horse");
    EXPECT_EQ(sent("getHorse").size(), 1);

    // Taken while still riding, to show that dismounting lowers the total.
    const double riding = game().services.get<EquipmentService>().getPanelPropsOfUser()[prop::maxHp];
    game().services.get<EquipmentService>().setGuideIcon("riding");
    tap("下马");
    EXPECT_THAT(sent("setHorse"), ElementsAre("[0]"));
    EXPECT_THAT(toasts(), Contains("已下马,下场战斗生效"));
    EXPECT_EQ(text("btn_ride"), "上马");
    EXPECT_LT(game().services.get<EquipmentService>().getPanelPropsOfUser()[prop::maxHp], riding);
    EXPECT_TRUE(game().services.get<EquipmentService>().checkGuideIcon("Advance"));
}

TEST_F(TabsTest, AnAdvanceBuysMissingStonesAndNoCountFallsBelowZero) {
    startOnCharacter("mid");
    game().user.userHorse = HorseRecord{.hlv = 3};
    game().user.ulv = 40;
    game().user.userEquipProps = {};
    // One stone is held and three are needed. After the purchase the label must read 0, not the -2
    // that plain subtraction would give.
    game().items.setItemCount(item::mountStone, 1);
    open("PetUpgrade");
    EXPECT_EQ(text("lbl_hp"), "334");
    tap("btn_upgrade");
    EXPECT_THAT(alert(), ElementsAre("坐骑进阶", "您的坐骑进阶石不足，是否花费100钻石购买？"));
    replyWith("upHorse", "[1,2,30,100,3,0]");
    tap("btn_yes");
    EXPECT_THAT(sent("upHorse"), ElementsAre("[1]"));
    EXPECT_THAT(toasts(), Contains("祝福值提升"));
    EXPECT_EQ(text("lbl_stones"), "0/3");
    EXPECT_EQ(text("lbl_luck"), "30/60");

    // One level short of the 30 that the next step asks for.
    game().user.ulv = 29;
    tap("btn_auto");
    EXPECT_THAT(toasts(), Contains("人物达到30级时才可进阶到下一阶"));
}

TEST_F(TabsTest, TheAutomaticModeRunsToTheNextStarOrARefusal) {
    startOnCharacter("late");
    open("PetUpgrade");
    tap("btn_auto");
    tap("btn_yes");
    EXPECT_EQ(text("btn_auto"), "停止进阶");
    // Long enough for the mode to stop by itself at the next star, after which the button offers
    // to start again.
    wait(10);
    EXPECT_THAT(sent("upHorse"), testing::Each("[0]"));
    EXPECT_EQ(game().user.userHorse->star, 3);
    EXPECT_EQ(text("btn_auto"), "自动进阶");
    expectSameAsServer();

    forgetRequests();
    // A refusal must end the mode: however long the wait, a single request goes out. Its argument
    // is now 1, because buying was ticked.
    refuse("upHorse", "不行");
    tap("chk_buy");
    tap("btn_auto");
    tap("btn_yes");
    wait(3);
    EXPECT_THAT(sent("upHorse"), ElementsAre("[1]"));
}

TEST_F(TabsTest, LoadoutsArePackedAndFollowTheSkillLevels) {
    startOnCharacter("mid");
    // The loadout arrives with gaps and an outdated skill. Once the learned skills are known,
    // 20106 replaces 20101 in both loadouts and the gaps close up, so 0,20101,0,13 becomes
    // 20106,13 followed by zeros.
    replyWith("getEquip", R"([1,{"skill":"0,20101,0,13","pvpskill":"20101"}])");
    game().services.get<EquipmentService>().getEquip({});
    settle();
    // At level 17 the slot for 15 is open, while those for 20 and 30 still name their level.
    game().user.ulv = 17;
    replyWith("getskill", R"([1,[{"skillid":20106,"nowsid":201}]])");
    tap("btn_tab_skill");
    EXPECT_THAT(game().user.userSkill, ElementsAre(20106, 13, 0, 0, 0, 0));
    EXPECT_EQ(game().user.userPvpSkill[0], 20106);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"点击选择", "20级开启", "30级开启"}));
    EXPECT_THAT(texts(), Contains(HasSubstr("Lv.6 ")));
    EXPECT_FALSE(shows("15级开启"));
    tap("btn_skill_pvb");
    EXPECT_FALSE(shows("点击选择"));
    tap("skill_3");
    EXPECT_TRUE(wasAskedFor("SkillSelect") || isOpen("SkillSelect"));
}

TEST_F(TabsTest, SkillsThatDoNotComeAreAProblemAndAToast) {
    startOnCharacter("mid");
    // The reply reports success but lacks the list of skills. The player gets a toast, and the
    // mismatch is also recorded as a problem.
    replyWith("getskill", "[1]");
    tap("btn_tab_skill");
    EXPECT_THAT(toasts(), Contains("服务器错误"));
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("the reply to getskill does not fit")));
}

} // namespace
} // namespace ember
