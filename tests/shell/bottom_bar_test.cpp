/*
 * Taps on the shell's bottom bar are judged by what they show and by what they ask of the rest of
 * the game: the screen, the marks and locks, the commands sent and the calls into other features.
 * Every test begins in the game as the same ready-made player. Replies and refusals are prepared
 * before the tap that needs them, and the number of bosses killed decides which buttons are
 * locked.
 */
#include "contracts/game_parts.h"
#include "model/user.h"
#include "shell/shell_test.h"

namespace ember {
namespace {

class BottomBarTest : public ShellTest {
protected:
    BottomBarTest() { start("mid"); }

    // The player's umid is one past the last boss killed, so 19 kills make it 20. It is set behind
    // the shell's back, so the locks must be refreshed by hand.
    void killBosses(int count) {
        game().user.umid = count + 1;
        shell().refreshLocks();
    }
};

TEST_F(BottomBarTest, AButtonSwitchesScreenTakesItsBadgeOffAndHidesTheHeader) {
    const std::array<std::string, 3> buttons[] = {{"btn_battle", "battle", "battleUI"},
                                                  {"btn_equip", "role", "equipUI"},
                                                  {"btn_main", "main", "mainUI"}};
    for (const auto& [button, key, name] : buttons) {
        shell().setMainHeaderVisible(true);
        // Set twice on purpose: a second badge on top of the first would still show after the tap.
        shell().setGuideIcon(key);
        shell().setGuideIcon(key);
        EXPECT_TRUE(shows("badge"));

        tap(button);
        EXPECT_EQ(screen(), name);
        EXPECT_FALSE(shows("badge"));
        EXPECT_FALSE(shows("lbm_coin"));
    }
}

TEST_F(BottomBarTest, TheWorldAndThePartnersOpenWithTheTwentiethBoss) {
    killBosses(19);
    shell().setNewPartnerEquip(true);
    // The mark was asked for, but does not show while the partners are locked.
    EXPECT_FALSE(shows("img_new_hire"));
    EXPECT_TRUE(shows("img_manorlock") && shows("img_partnerlock"));
    tap("btn_throne");
    tap("btn_hire");
    EXPECT_THAT(toasts(), ElementsAre("击杀第20个BOSS开启世界", "击杀第20个BOSS开启佣兵"));
    // A locked button stops at its toast and sends nothing.
    EXPECT_THAT(commands(), IsEmpty());

    killBosses(20);
    EXPECT_FALSE(shows("img_manorlock") || shows("img_partnerlock"));
    tap("btn_throne");
    tap("btn_hire");
    EXPECT_THAT(commands(), ElementsAre("getMyManor"));
    EXPECT_THAT(calls(), Contains("partner screen, forced by 1,2"));
}

TEST_F(BottomBarTest, TheWorldButtonGoesWhereTheHomeAllows) {
    shell().setNewThrone(true);
    refuse("getMyManor", "世界维护中");
    tap("btn_throne");
    EXPECT_THAT(toasts(), ElementsAre("世界维护中"));
    // The mark goes even though the server refused.
    EXPECT_FALSE(shows("img_new_throne"));

    // A first element of 3 leads to ThroneMy without asking for the march lines, and the food in
    // the reply is not taken over.
    replyWith("getMyManor", R"([3, {"food": 5}])");
    tap("btn_throne");
    EXPECT_THAT(calls(), ElementsAre("ThroneMy"));
    EXPECT_THAT(sent("getMoveLine"), IsEmpty());
    EXPECT_EQ(game().user.throneRes.food, 0);

    // With 1 the stock is taken over, whether a number comes as text or not, and it stays when
    // getMoveLine is then refused.
    const std::string home = R"([1, {"food": "11", "wood": 22, "iron": 33}])";
    replyWith("getMyManor", home);
    refuse("getMoveLine", "行军繁忙");
    tap("btn_throne");
    EXPECT_THAT(toasts(), Contains("行军繁忙"));
    EXPECT_EQ(game().user.throneRes.iron, 33);

    game().user.ulv = 19;
    replyWith("getMyManor", home);
    tap("btn_throne");
    EXPECT_THAT(calls(), ElementsAre("ThroneMap of 11", "refreshtask"));
}

TEST_F(BottomBarTest, ThePartnerButtonTakesItsMarksOffAndOpensThePartners) {
    shell().setNewPartnerEquip(true);
    shell().setGuideIcon("partner");
    tap("btn_hire");
    EXPECT_THAT(calls(), Contains("partner screen, forced by 1,2"));
    EXPECT_FALSE(shows("img_new_hire") || shows("badge"));
}

TEST_F(BottomBarTest, TheNewEquipmentMarkGivesWayToTheBadge) {
    shell().setNewEquip(true);
    EXPECT_TRUE(shows("img_new_equip"));
    tap("btn_equip");
    EXPECT_FALSE(shows("img_new_equip"));

    // With a badge already on the button the mark stays away. The tutorial is the exception, which
    // the entry tests cover.
    shell().setGuideIcon("role");
    shell().setNewEquip(true);
    EXPECT_FALSE(shows("img_new_equip"));
}

TEST_F(BottomBarTest, TheHeaderOpensTheProfile) {
    shell().setMainHeaderVisible(true);
    tap("lbm_lv");
    EXPECT_TRUE(wasAskedFor("PlayerInfo"));
}

} // namespace
} // namespace ember
