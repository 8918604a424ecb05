/*
 * Exercises the guild's buildings: the grid of tiles, the donation dialog behind each tile, the
 * leader's actions and the ranking of donors. Exact cases come from canned getStatueInfo replies
 * built by the fixture's helpers. Others change the sandbox's state directly, act through the
 * client and compare both sides. The post decides which tiles and buttons appear, so tests that
 * act as the leader call lead() before they open the grid.
 */
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "features/guild/works/buildings.h"
#include "features/guild/works/rules.h"
#include "model/guild.h"
#include "model/user.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/marches.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// The "late" player's guild, seeded at level 3: a hall collecting for level 4, a statue collecting and one
/// not opened, and finished catapults of levels 1 and 3.
class GuildBuildings : public ClientTest {
protected:
    GuildBuildings() { start("late"); }

    // Sets the post in the sandbox, where 1000 is the leader and 1 a member, then opens and closes
    // ClubSkill so that the client reads it. The ASSERT ends only this helper; the calling test
    // goes on after a failure.
    void lead() {
        sandbox::setPost(*sandbox::guildOf(server().realm, player()), player(), 1000);
        open("ClubSkill");
        kit().dialogs.closeDialog("ClubSkill");
        ASSERT_EQ(game().guild.myclub->post, Post::Leader);
    }

    /// The grid on this reply: statues, cooldown, hall and catapult.
    void showGrid(const std::string& statues, int cooldown, const std::string& hall,
                  const std::string& catapult) {
        // The order of the elements is fixed by the reply: status, statues, cooldown in seconds,
        // guild name, hall and catapult. The name 烈焰 later appears in a statue's title.
        replyWith("getStatueInfo", "[1," + statues + "," + std::to_string(cooldown) + ",\"烈焰\"," + hall +
                                       "," + catapult + "]");
        open("ClubStatues");
    }
    // With no statues and the catapult not opened, the hall is tile 1, and its donation dialog
    // opens at once.
    void showHall(const std::string& hall, int cooldown = 0) {
        showGrid("[]", cooldown, hall, R"({"buildlv":0})");
        tap("btn_tile#1");
    }

    Texts titles() {
        Texts shown;
        // The grid's own title has the same widget name as the tiles' titles, which is why 公会建筑
        // ends the expected lists.
        for (const auto& each : widgets()) {
            if (each.name == "lbl_title") shown.push_back(each.text);
        }
        return shown;
    }
};

TEST_F(GuildBuildings, OnlyTheLeaderSeesTheCatapultNotOpenedAndFinishedOnesFollowLowestFirst) {
    // The number in the key is the catapult's level and the value is how many are finished: two of
    // level 1 and one of level 3. The count may also come as a text, as "1" does here.
    const std::string catapult = R"({"buildlv":0,"car1":2,"car3":"1"})";
    showGrid("[]", 0, R"({"buildlv":2})", catapult);
    EXPECT_THAT(titles(), ElementsAre("公会大厅", "Lv.1投石机", "Lv.3投石机", "公会建筑"));
    EXPECT_EQ(text("lbl_count#1"), "x2");

    kit().dialogs.closeDialog("ClubStatues");
    lead();
    showGrid("[]", 0, R"({"buildlv":2})", catapult);
    EXPECT_THAT(titles(), ElementsAre("公会大厅", "投石机", "Lv.1投石机", "Lv.3投石机", "公会建筑"));
    // For the leader the unopened catapult comes before the finished ones, so it is tile 2.
    EXPECT_EQ(text("lbl_state#2"), "未开启");
}

TEST_F(GuildBuildings, TheHallsShareIsWrittenWithOneDecimalAndItsFirstLevelShowsTheDefaults) {
    // The first level needs 2,000,000 of each resource. The wood comes as a text and must still
    // count as a number.
    showHall(R"({"buildlv":0,"food":2000000,"wood":"2000000","iron":0})");
    EXPECT_TRUE(isOpen("ClubDonate"));
    EXPECT_EQ(text("lbl_now1"), "20");
    EXPECT_EQ(text("lbl_now2"), "10");
    EXPECT_EQ(text("lbl_next1"), "22");
    EXPECT_EQ(text("lbl_iron"), "0/2000000");
    EXPECT_EQ(text("lbl_once_food"), "2000");
    // The food is complete: its button no longer answers.
    EXPECT_TRUE(widget("btn_food").disabled);
    EXPECT_FALSE(widget("btn_iron").disabled);
    tap("btn_close");
    // 4,000,000 of the 6,000,000 needed is 66.67 percent, rounded to one decimal.
    EXPECT_EQ(text("lbl_percent#1"), "66.7%");
}

TEST(GuildBuildingShares, ANeedOfNothingIsDoneAndTopLevelSumsPassThirtyTwoBits) {
    // A need of 0 cannot be divided by, so it counts as complete.
    EXPECT_EQ(works::percentOf(0, 0), 100);
    // The three needs of the top hall, 504,000,000, times 100 no longer fit 32 bits.
    EXPECT_DOUBLE_EQ(works::percentOf(252000000, 504000000), 50);
}

TEST_F(GuildBuildings, ACooldownOfFourHoursHidesTheDonationsUntilItFallsBelow) {
    // 14400 seconds is exactly four hours, the first value that hides the donations. One tick
    // later, at 14399, they are back while the countdown goes on.
    showHall(R"({"buildlv":4})", 14400);
    EXPECT_TRUE(shows("btn_CD"));
    EXPECT_FALSE(shows("pnl_donate"));
    EXPECT_EQ(text("lbl_cd"), "04:00:00");
    wait(1.05);
    EXPECT_EQ(text("lbl_cd"), "03:59:59");
    EXPECT_FALSE(shows("btn_CD"));
    EXPECT_TRUE(shows("btn_food"));
}

TEST_F(GuildBuildings, ClearingTheCooldownChargesAndAReopeningShowsNone) {
    showHall(R"({"buildlv":4})", 15000);
    const Amount diamonds = game().user.ug;
    tap("btn_CD");
    EXPECT_THAT(alert(), ElementsAre("消除冷却", "确定200钻石消除建设冷却时间吗？"));
    tap("确定");
    EXPECT_THAT(toasts(), Contains("冷却时间已消除"));
    EXPECT_EQ(game().user.ug, diamonds - 200);
    EXPECT_FALSE(shows("lbl_cd"));
    tap("btn_close");
    // The grid was drawn from a reply with 15000 seconds left, so the reopened dialog must take
    // the cleared cooldown and not that older figure.
    tap("btn_tile#1");
    EXPECT_FALSE(shows("lbl_cd"));
    EXPECT_TRUE(shows("pnl_donate"));
}

TEST_F(GuildBuildings, ADonationBooksTheContributionAndRedrawsTheGridFromTheReply) {
    open("ClubStatues");
    tap("btn_tile#1");
    const Amount contribution = game().guild.myclub->donate;
    // A reference into the sandbox, so the values written here are what the server checks, and the
    // donation's cost can be read back from it.
    sandbox::Stores& stores = sandbox::stateOf<sandbox::Stores>(player());
    // One short of the 2000 that a donation takes, so it is refused and the hall's iron stays at
    // 0.
    stores.iron = 1999;
    tap("btn_iron");
    EXPECT_THAT(toasts(), Contains("铁矿不足"));
    EXPECT_EQ(text("lbl_iron"), "0/12000000");

    stores.iron = 2500;
    tap("btn_iron");
    EXPECT_THAT(toasts(), Contains("铁矿-2000,贡献+50"));
    EXPECT_EQ(stores.iron, 500);
    // The contribution grows by the 50 named in the toast, not by the 2000 iron given.
    EXPECT_EQ(game().guild.myclub->donate, contribution + 50);
    EXPECT_EQ(text("lbl_iron"), "2000/12000000");
    EXPECT_EQ(text("lbl_cd"), "01:00:00");
    tap("btn_close");
    // The sandbox's hall holds 4,002,000 of 36,000,000.
    EXPECT_EQ(text("lbl_percent#1"), "11.1%");
}

TEST_F(GuildBuildings, TopLevelsShowTheirLimitsAndTheLeaderStillActs) {
    lead();
    // Level 15 is the top, so there is no next level to describe and the amounts read Max, yet the
    // leader keeps the upgrade button.
    showHall(R"({"buildlv":15})");
    EXPECT_EQ(text("lbl_food"), "Max/Max");
    EXPECT_FALSE(shows("lbl_next1"));
    EXPECT_EQ(text("lbl_now1"), "40");
    EXPECT_EQ(text("btn_set"), "升级");
    EXPECT_FALSE(shows("pnl_donate"));

    tap("btn_close");
    kit().dialogs.closeDialog("ClubStatues");
    // A statue at level 0 has no effect yet, so both of its current values read 0.
    showGrid(R"([{"order":1,"state":1,"statue":0,"food":0,"wood":0,"iron":0}])", 0, R"({"buildlv":1})",
             R"({"buildlv":0})");
    tap("btn_tile#2");
    EXPECT_EQ(text("lbl_now1"), "0");
    EXPECT_EQ(text("lbl_now2"), "0");
    EXPECT_EQ(text("lbl_title"), "烈焰的雕像");
}

TEST_F(GuildBuildings, ALeaderPlacesACompleteStatueOnTheMap) {
    lead();
    // All three needs are met at 3,000,000 each, which turns the tile to finished and gives the
    // leader the button that places the statue.
    showGrid(R"([{"order":2,"state":1,"statue":0,"food":3000000,"wood":3000000,"iron":3000000,"sx":0,"sy":0,)"
             R"("x":60,"y":110}])",
             0, R"({"buildlv":1})", R"({"buildlv":0})");
    EXPECT_EQ(text("lbl_state#2"), "已完成");
    tap("btn_tile#2");
    EXPECT_EQ(text("btn_set"), "安放");
    // Clears the requests made while opening the grid, so that the commands checked below come
    // from the placing.
    forgetRequests();
    tap("btn_set");
    settle();
    EXPECT_FALSE(isOpen("ClubDonate"));
    EXPECT_FALSE(isOpen("ClubStatues"));
    EXPECT_THAT(commands(), testing::IsSupersetOf({"getMyManor", "getMoveLine"}));
    EXPECT_EQ(screen(), "ThroneMap");

    // Another member is only told to wait.
    sandbox::setPost(*sandbox::guildOf(server().realm, player()), player(), 1);
    game().guild.myclub->post = Post::Member;
    showGrid(
        R"([{"order":2,"state":1,"statue":3,"food":12000000,"wood":12000000,"iron":12000000,"sx":5,"sy":5}])",
        0, R"({"buildlv":1})", R"({"buildlv":0})");
    tap("btn_tile#2");
    EXPECT_EQ(text("lbl_msee"), "建造完成，请等待会长升级建筑");
    EXPECT_FALSE(shows("btn_set"));
}

TEST_F(GuildBuildings, TheLeaderOpensACatapultAtTheChosenLevelAndUpgradesTheHall) {
    lead();
    open("ClubStatues");
    // The sandbox's grid holds the hall, two statues and then the unopened catapult, which the
    // leader sees as tile 4.
    tap("btn_tile#4");
    EXPECT_EQ(text("lbl_title"), "投石机");
    EXPECT_EQ(text("btn_start"), "开启捐献");
    EXPECT_EQ(text("lbl_startm"), "1级投石机");
    EXPECT_EQ(text("lbl_start_attack"), "120秒");
    // The level picker offers what the hall allows, and the choice comes back to the donation.
    tap("btn_change");
    ASSERT_TRUE(isOpen("ThroneMangonelLv"));
    tap("btn_plus");
    // Read from the picker and not written as a number, so the rest of the test follows whatever
    // level the tap led to.
    const std::string level = text("lbl_level");
    tap("btn_ok");
    EXPECT_FALSE(isOpen("ThroneMangonelLv"));
    EXPECT_EQ(text("lbl_startm"), level + "级投石机");
    forgetRequests();
    tap("btn_start");
    EXPECT_THAT(sent("bulidStoneCar"), ElementsAre("[" + level + "]"));
    EXPECT_TRUE(shows("pnl_donate"));
    tap("btn_close");
    EXPECT_EQ(text("lbl_title#4"), "Lv." + level + "投石机");
    EXPECT_EQ(text("btn_tile#4"), "捐献");

    refuse("upBuildLv", "资源尚未捐满");
    showHall(R"({"buildlv":3,"food":12000000,"wood":12000000,"iron":12000000})");
    tap("btn_set");
    EXPECT_THAT(toasts(), Contains("资源尚未捐满"));
    // A refused upgrade leaves the dialog open.
    EXPECT_TRUE(isOpen("ClubDonate"));
}

TEST_F(GuildBuildings, TheDonorsFillEightRowsAndColourThePodium) {
    // Listed from the highest contribution down. The third member has none given and still gets a
    // row.
    std::vector<ClubMemberEntry> members{
        {.uid = 1, .uname = "甲", .ulv = 30, .post = Post::Leader, .clbmoney = 900},
        {.uid = player().uid, .uname = "乙", .ulv = 80, .clbmoney = 500},
        {.uid = 3, .uname = "丙", .ulv = 20, .post = Post::ViceLeader}};
    // The dialog finds the player's own rank and amount by this uid, so it has to match the second
    // member: rank 2 with 500.
    game().user.uid = player().uid;
    kit().dialogs.showDialog(route::ClubDonateRank{members});
    settle();
    EXPECT_EQ(text("lbl_post#1"), "会长");
    EXPECT_EQ(text("lbl_who#2"), "Lv.80 乙");
    EXPECT_EQ(color("lbl_rank#1"), (Color{255, 205, 0}));
    EXPECT_EQ(text("lbl_myrank"), "我的排名 : 2");
    EXPECT_EQ(text("lbl_mydonate"), "已捐献 : 500");
    EXPECT_TRUE(shows("lbl_who#3"));
    EXPECT_FALSE(shows("lbl_who#4"));
    // Five rows stand empty: they hold their places but draw no frame.
    EXPECT_NE(picture("pnl_row#3"), "");
    EXPECT_EQ(picture("pnl_row#4"), "");
    EXPECT_EQ(picture("pnl_row#8"), "");
}

TEST_F(GuildBuildings, TheMembersOfTheSandboxsGuildDonateAndRankByTheirAmounts) {
    open("ClubDonateRank");
    Texts amounts;
    // Rows are read until the first one without an amount, so the list may hold fewer than eight,
    // which the next check guards against.
    for (int row = 1; shows("lbl_money#" + std::to_string(row)); ++row)
        amounts.push_back(text("lbl_money#" + std::to_string(row)));
    ASSERT_GE(amounts.size(), 8u) << "a living guild fills the eight rows";
    // Compared as numbers, because as texts "900" would stand above "1000".
    EXPECT_TRUE(std::ranges::is_sorted(amounts, std::ranges::greater{},
                                       [](const std::string& amount) { return std::stoll(amount); }));
    const std::string mine = text("lbl_mydonate");
    // The amount is what follows the last space: "已捐献 : 500" gives 500.
    const Amount before = std::stoll(mine.substr(mine.rfind(' ') + 1));

    // A donation of iron adds what it took to the player's amount.
    kit().dialogs.closeDialog("ClubDonateRank");
    sandbox::stateOf<sandbox::Stores>(player()).iron = 5000;
    open("ClubStatues");
    tap("btn_tile#1");
    tap("btn_iron");
    EXPECT_THAT(toasts(), Contains(HasSubstr("铁矿-2000")));
    open("ClubDonateRank");
    // The ranking counts the resources given, 2000 here, while the contribution of the same
    // donation grows by 50.
    EXPECT_EQ(text("lbl_mydonate"), "已捐献 : " + toText(before + 2000));
}

TEST_F(GuildBuildings, ALeaderAndAMemberSeeEachOthersChangesAfterARefresh) {
    // The member plays on another phone: its commands reach the same sandbox.
    sandbox::Player& member = sandbox::createPlayer(server().realm, "member");
    sandbox::createHero(server().realm, member, 1, 1);
    sandbox::setPost(*sandbox::guildOf(server().realm, player()), member, 1);
    const sandbox::Handlers handlers = sandbox::allHandlers();
    // Calls the sandbox's handler for the member without going through the client, so the client
    // learns of the change only when it asks again.
    const auto asMember = [&](const std::string& func, sandbox::Json args) {
        sandbox::Call call{server().realm, member, {std::move(args)}};
        return handlers.player.at(func)(call);
    };
    lead();

    sandbox::stateOf<sandbox::Stores>(member).iron = 2000;
    // The argument 3 chooses the iron, of which the member holds exactly the 2000 that one
    // donation takes.
    asMember("donateClubbuild", sandbox::Json::array({3}));
    open("ClubStatues");
    tap("btn_tile#1");
    EXPECT_EQ(text("lbl_iron"), "2000/12000000");
    tap("btn_close");
    tap("btn_tile#3");
    // Opens the second statue, which stood unopened, for donations.
    tap("btn_start");
    EXPECT_EQ(text("lbl_state#3"), "捐献中");

    const sandbox::Json seen = asMember("getStatueInfo", sandbox::Json::array());
    // The second statue's state of 1 is what the leader has just opened, and the hall's iron is
    // the member's own donation, so both changes meet in one reply.
    EXPECT_EQ(seen[1][1]["state"], 1);
    EXPECT_EQ(seen[4]["iron"], 2000);
}

} // namespace
} // namespace ember
