/*
 * Plays the partner war from its screen: standing, scouting, line-up, bought challenges and
 * ranking. The fixture logs in and gives the client's roster known names and strengths, so that
 * texts can be compared exactly. Tests then either script a server reply or let the sandbox
 * answer, and check the diamonds, the requests and what is drawn.
 */
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "kit/view.h"
#include "model/config_data.h"
#include "model/partners.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

class PartnerWarTest : public ClientTest {
protected:
    PartnerWarTest() {
        start("late");
        // The sandbox's three partners, under names of the test's own.
        game().roster.partnerlist.clear();
        for (const auto& partner : player().partners) {
            // The list's size before the push picks the name, so names follow the server's order;
            // a fourth partner would make names.at throw. The strength of 100 each gives the total
            // of 300 that the standing shows.
            game().roster.partnerlist.push_back(std::make_shared<PartnerRecord>(
                PartnerRecord{.partnerid = partner.partnerid,
                              .mainp = partner.mainp,
                              .name = names.at(game().roster.partnerlist.size()),
                              .zhanli = 100}));
        }
    }

    // For buttons that ask before they spend diamonds.
    void confirm(const std::string& button) {
        tap(button);
        tap("btn_yes");
    }
    static constexpr std::array<const char*, 3> names = {"甲", "乙", "丙"};

    // The three slots use the same label names, so the search is confined to the panel of one
    // place, counted from 1.
    std::string inSlot(int place, const char* label) {
        return Ui(kit().dialogs.built("PetOrder")->root())
            .in("pnl_pet" + std::to_string(place))
            .label(label)
            .text();
    }
};

TEST_F(PartnerWarTest, ShowsTheStandingAndTellsPlayersFromComputerMadeOpponents) {
    // The uids lie on both sides of the limit: 9999 is computer-made and loses its guild name,
    // 10000 is a player. The third has no guild, so no bracket may appear. The award with a count
    // of 0 is left out of the text.
    replyWith("getPetWars", R"([1, [
        {"uid": 9999, "ujob": 1, "sex": 1, "cname": "Guild", "index": 3, "petzhanli": 70},
        {"uid": 10000, "ujob": 2, "sex": 2, "cname": "Guild", "index": 4},
        {"uid": 10001, "ujob": 3, "sex": 1, "index": 5}],
        {"times": 2, "index": 9, "awards": [{"itemid": 1, "count": 0}, {"itemid": 2, "count": 8}]}])");
    open("Petvpet");
    EXPECT_EQ(text("lbl_times"), "今日剩余挑战次数： 2");
    EXPECT_THAT(text("rich_me"), HasSubstr("排名  9 佣兵总战力 300\n排名奖励: 钻石*8"));
    EXPECT_EQ(text("rich_info#1"), "[NPC] \n排名:3 佣兵总战力:70\n排名奖励:");
    EXPECT_THAT(text("rich_info#2"), HasSubstr("[Guild]"));
    EXPECT_THAT(text("rich_info#3"), Not(HasSubstr("[")));

    tap("img_head#1");
    EXPECT_THAT(toasts(), Contains("我是NPC,请不要点我"));
    replyWith("getPvpDetail", "[1,{},{},[]]");
    tap("img_head#2");
    // One request in all, so the tap on the computer-made opponent asked the server for nothing.
    EXPECT_THAT(sent("getPvpDetail"), ElementsAre("[10000]"));
    EXPECT_TRUE(shows("btn_friend")); // the player card
}

TEST_F(PartnerWarTest, ScoutingCostsDiamondsAndShowsJobNames) {
    open("Petvpet");
    const Amount diamonds = game().user.ug;
    refuse("LookOtherPet", "no");
    confirm("btn_scout#1");
    EXPECT_FALSE(isOpen("PetOrder"));
    // A refused scouting is free; the 10 diamonds go when the server has agreed.
    EXPECT_EQ(game().user.ug, diamonds);

    replyWith("LookOtherPet", R"([1, {"mainp1": 3, "mainp2": 1, "mainp3": 2, "zhanli1": 55}])");
    confirm("btn_scout#1");
    EXPECT_EQ(game().user.ug, diamonds - 10);
    // The slots follow mainp1 to mainp3, so job 3 stands first.
    EXPECT_EQ(inSlot(1, "lbl_name"), game().tables.getJobName(3));
    EXPECT_EQ(inSlot(1, "lbl_power"), "战力:55");
    // Another player's order can be looked at but not changed.
    EXPECT_FALSE(Ui(kit().dialogs.built("PetOrder")->root()).button("btn_order1").isEnabled());
}

TEST_F(PartnerWarTest, TheOwnOrderChangesAndIsKept) {
    open("Petvpet");
    tap("btn_lineup");
    EXPECT_EQ(inSlot(1, "lbl_name"), "甲");
    tap("btn_order1");
    EXPECT_THAT(sent("changePet"), ElementsAre("[1]"));
    // The first order button swaps slots 1 and 2. Closing and opening again shows that the swap is
    // in the roster and not just in the dialog.
    EXPECT_EQ(inSlot(2, "lbl_name"), "甲");
    tap("btn_close");
    tap("btn_lineup");
    EXPECT_EQ(inSlot(1, "lbl_name"), "乙");
}

TEST_F(PartnerWarTest, WithoutChallengesAPurchaseLeadsStraightToTheFight) {
    // Uses up the day's challenges, so that the attack button offers a purchase for 20 diamonds.
    player().today["petwars"] = 5;
    open("Petvpet");
    const Amount diamonds = game().user.ug;
    const std::string before = text("rich_me");
    forgetRequests();
    confirm("btn_attack#1");
    EXPECT_EQ(game().user.ug, diamonds - 20);
    EXPECT_EQ(sent("PetWars").size(), 1u);
    // The war's screen has given way to the fight.
    EXPECT_FALSE(shows("lbl_times"));

    // The fight runs its full course, hence the long limit; the touch after the pause then leaves
    // the result.
    ASSERT_TRUE(waitUntil([this] { return game().services.get<FightService>().hasShowResult(); }, 600));
    wait(2);
    touch({320, 568});
    ASSERT_TRUE(waitUntil([this] { return shows("lbl_times"); }));
    settle();
    // The bought challenge is spent by this fight, so the count is 0 again.
    EXPECT_EQ(text("lbl_times"), "今日剩余挑战次数： 0");
    EXPECT_NE(text("rich_me"), before) << "the win raises the rank";
}

TEST_F(PartnerWarTest, TheRankingListsTheBestTwentyHeroesOfTheWar) {
    open("Petvpet");
    forgetRequests();
    tap("btn_rank");
    EXPECT_THAT(sent("getPetWarsRank"), ElementsAre("{}"));
    ASSERT_TRUE(isOpen("PvpRank"));
    EXPECT_EQ(text("lbl_title"), "佣兵大战排行榜");
    EXPECT_EQ(text("Label_30"), "全服佣兵大战排名前20名英雄");
    // The dialog is the arena's ranking under other titles, so the row count and the text of a row
    // are checked as well.
    EXPECT_EQ(Ui(kit().dialogs.built("PvpRank")->root()).list("pvp_rank_list").rowCount(), 20u);
    EXPECT_THAT(all("rich_info"), Contains(AllOf(HasSubstr("[NPC]"), HasSubstr("排名1 战力"))));
}

} // namespace
} // namespace ember
