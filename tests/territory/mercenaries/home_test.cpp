/*
 * Checks the defending tab from what the rows show to what healing and reviving cost on both
 * sides. Wounds are put into the sandbox first and reach the client when the map or the roster
 * opens, so a test that changes them later has to do so before openRoster. After each action the
 * row, the client's stores and the sandbox's stores are compared, which catches a price that only
 * one side charges.
 */
#include "contracts/throne_home.h"
#include "features/territory/mercenaries/rules.h"
#include "model/portraits.h"
#include "sandbox/rules/marches.h"
#include "territory/mercenaries/roster_fixture.h"

namespace ember {
namespace {

using territory::mercenary::healFood;
using territory::mercenary::reviveFood;

/// The defending tab: states, prices, and healing and reviving at once and over time.
class RosterHome : public Roster {};

TEST_F(RosterHome, TheMapsButtonOpensTheUnitsInTheirTabsWithTheHeroLast) {
    openRoster();
    // Three mercenaries and the hero make four, which is why the hero is row 4 throughout.
    EXPECT_EQ(text("btn_defense"), "防守(4)");
    EXPECT_EQ(text("btn_goout"), "外出(0)");
    EXPECT_EQ(text("btn_free"), "闲置(0)");
    EXPECT_EQ(text("lbl_freeNum"), "5次");
    EXPECT_EQ(text("lbl_name#4"), game().user.uname) << "the hero comes after the mercenaries";
    EXPECT_EQ(picture("img_merc#4"), "res/ui/images2/img_273.png");
    EXPECT_EQ(text("lbl_loyalty#4"), "");
    EXPECT_EQ(text("lbl_power#4"), "战力：" + std::to_string(game().user.zhanli));
    // btn_105 is the picture of the chosen tab and btn_106 that of one not chosen.
    EXPECT_EQ(picture("btn_defense"), "res/ui/button/btn_105.png");
    tap("btn_goout");
    EXPECT_FALSE(shows("lbl_freeTip"));
    EXPECT_FALSE(shows("lbl_name"));
    EXPECT_EQ(picture("btn_goout"), "res/ui/button/btn_105.png");
    EXPECT_EQ(picture("btn_defense"), "res/ui/button/btn_106.png");
    closeRoster();
    openRoster();
    EXPECT_EQ(picture("btn_goout"), "res/ui/button/btn_105.png") << "it opens on the tab last chosen";
}

TEST_F(RosterHome, EachStateShowsItsLabelPricesAndLook) {
    const int level = game().user.ulv;
    // Health is counted in ten-thousandths: 0 is dead, and the 4000 below shows as 40 percent.
    hurt(partner(0), 0);
    hurt(partner(1), 4000);
    hurt(partner(2), 0);
    hurt(me(), 5000);
    openMap();
    // Wounds are indexed in the order of the hurt calls, so 2 is the third partner and 3 the hero.
    // The ends are absolute times, set just before the roster opens so that the full 65 seconds
    // show as 00:01:05.
    camp().wounds.at(2).reviveAt = server().realm.now() + 65;
    camp().wounds.at(3).healAt = server().realm.now() + 30;
    openRoster();
    const auto rowText = [this](int row, const std::string& name) {
        return text(name + "#" + std::to_string(row));
    };
    EXPECT_EQ(rowText(1, "lbl_mstate"), "死亡");
    EXPECT_EQ(rowText(2, "lbl_mstate"), "受伤");
    EXPECT_EQ(rowText(3, "lbl_mstate"), "复活中");
    EXPECT_EQ(rowText(4, "lbl_mstate"), "治疗中");
    EXPECT_EQ(color("lbl_mstate#1"), (Color{255, 0, 0}));
    EXPECT_EQ(color("lbl_mstate#4"), (Color{36, 255, 0}));
    EXPECT_EQ(percent("pbr_hp#2"), 40);
    // Only the dead and the injured offer the two buttons and their prices.
    EXPECT_EQ(text("lbl_num1#1"), std::to_string(reviveFood(level)));
    // The second argument is the health left in percent, not the health missing.
    EXPECT_EQ(text("lbl_num1#2"), std::to_string(healFood(level, 40)));
    EXPECT_EQ(text("lbl_num2#1"), "免费");
    EXPECT_FALSE(shows("lbl_num1#3"));
    EXPECT_EQ(text("btn_heal#1"), "复活");
    EXPECT_EQ(text("btn_healnow#2"), "立即治愈");
    const int job = player().partners.at(0).mainp;
    // The job ends the number in the file name and _1 marks the grey picture: job 2 gives
    // p_10002_1.png.
    EXPECT_EQ(picture("img_mecenary#1"), "res/hero/p_1000" + std::to_string(job) + "_1.png") << "grey";
    EXPECT_THAT(picture("img_mecenary#2"), Not(HasSubstr("_1.png")));
    // The countdowns run down on the rows, and stop at 0.
    EXPECT_EQ(text("lbl_time#1"), "00:01:05");
    // The number after # counts the labels of that name on show, not the rows. Only rows 3 and 4
    // have a countdown, so #1 is row 3 and #2 is row 4.
    wait(2);
    EXPECT_EQ(text("lbl_time#1"), "00:01:03");
    EXPECT_EQ(text("lbl_time#2"), "00:00:28");
    // Row 4 has 28 seconds left, so 40 more would take it to -12 if it did not stop at 0.
    wait(40);
    EXPECT_EQ(text("lbl_time#2"), "00:00:00");
    EXPECT_EQ(rowText(4, "lbl_mstate"), "治疗中") << "the count changes nothing else";
}

TEST_F(RosterHome, FreeInstantUsesRunOutAndThenCostDiamondsAfterAQuestion) {
    hurt(partner(0), 0);
    hurt(partner(1), 3000);
    openMap();
    // The count is set in the client and in the sandbox, because the client decides by its own
    // whether to ask and the two must agree on the price.
    mapState().freeheal = 4;
    home().freeheal = 4;
    openRoster();
    forgetRequests();
    tap("btn_healnow#2");
    EXPECT_THAT(alert(), IsEmpty()) << "the fifth free use asks nothing";
    EXPECT_EQ(sent("healPartnerAtonce"), Texts{"[" + std::to_string(partner(1)) + "]"});
    EXPECT_EQ(mapState().freeheal, 5);
    EXPECT_EQ(text("lbl_freeNum"), "0次");
    EXPECT_EQ(text("lbl_mstate#2"), "正常");
    EXPECT_EQ(percent("pbr_hp#2"), 100);
    const Amount diamonds = game().user.ug;
    // Row 2 is whole again, so the one button left belongs to the dead partner in row 1.
    tap("btn_healnow");
    EXPECT_THAT(alert(), ElementsAre("立即复活", "您的立即复活的免费次数已用完,确定消耗20钻石立即复活"));
    tap("btn_yes");
    settle();
    EXPECT_EQ(game().user.ug, diamonds - 20);
    EXPECT_EQ(player().ug, diamonds - 20) << "the sandbox charged the same";
    EXPECT_EQ(text("lbl_mstate#1"), "正常");
    EXPECT_EQ(picture("img_mecenary#1"),
              "res/hero/p_1000" + std::to_string(player().partners.at(0).mainp) + ".png");
    // A paid use does not add to the count of free ones.
    EXPECT_EQ(mapState().freeheal, 5);
}

TEST_F(RosterHome, TheHeroHealsOverTimeForFoodAndTurnsWholeWhenTheTimeIsOut) {
    hurt(me(), 9000);
    openRoster();
    const Amount food = game().user.throneRes.food;
    const Amount price = healFood(game().user.ulv, 90);
    forgetRequests();
    tap("btn_heal");
    EXPECT_EQ(sent("healPartner"), Texts{"[" + std::to_string(me()) + "]"})
        << "the hero goes by the player's id";
    // A heal begun in this showing reads 正在治疗, while one already running when the roster opens
    // reads 治疗中.
    EXPECT_EQ(text("lbl_mstate#4"), "正在治疗");
    EXPECT_FALSE(shows("btn_heal"));
    EXPECT_EQ(game().user.throneRes.food, food - price);
    EXPECT_EQ(stateOf<sandbox::Stores>(player()).food, food - price);
    EXPECT_EQ(picture("img_mecenary#4"), getUserHeadImg(game().user.ujob, game().user.usex));
    // The two waits check at 58 and 62 seconds, so the heal must end between them, without pinning
    // the exact moment.
    wait(58);
    EXPECT_EQ(text("lbl_mstate#4"), "正在治疗");
    wait(4);
    EXPECT_EQ(text("lbl_mstate#4"), "正常");
    // The sandbox has healed him too.
    closeRoster();
    openRoster();
    EXPECT_EQ(text("lbl_mstate#4"), "正常");
}

TEST_F(RosterHome, ATimedReviveAsksWithItsTimeAndFood) {
    hurt(partner(2), 0);
    openRoster();
    tap("btn_heal");
    const Amount food = reviveFood(game().user.ulv);
    EXPECT_THAT(alert(), ElementsAre("复活", "确定消耗18分钟时间和" + std::to_string(food) + "粮食复活"));
    tap("btn_yes");
    settle();
    EXPECT_EQ(text("lbl_mstate#3"), "正在复活");
    // The countdown starts at 1100 seconds; the question names whole minutes only, so 18 minutes
    // and 20 seconds were announced as 18.
    EXPECT_EQ(text("lbl_time"), "00:18:20");
    EXPECT_EQ(picture("img_mecenary#3").ends_with("_1.png"), true);
    // Only one unit was hurt, so its wound is at index 0 although it stands in row 3.
    EXPECT_GT(camp().wounds.at(0).reviveAt, 0);
}

TEST_F(RosterHome, ARefusedActionChangesNothing) {
    hurt(partner(1), 3000);
    stateOf<sandbox::Stores>(player()).food = 0;
    openRoster();
    // Read after the roster has opened, whatever it is by then: the refused heal must leave this
    // figure as it was.
    const Amount food = game().user.throneRes.food;
    tap("btn_heal");
    EXPECT_THAT(toasts(), Contains("粮食不足"));
    EXPECT_EQ(text("lbl_mstate#2"), "受伤");
    EXPECT_EQ(game().user.throneRes.food, food);
}

} // namespace
} // namespace ember
