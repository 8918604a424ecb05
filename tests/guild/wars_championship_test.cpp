/*
 * Checks the guild championship dialog in its kinds: sign-up, a stage under way, results and
 * pairings. Each test passes a route::ClubView through show() and reads back texts, colours and
 * rows. The buttons in the dialog send commands whose replies, from the sandbox or canned, lead on
 * to the next view.
 */
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

using testing::SizeIs;
using Kind = route::ClubView::Kind;

class GuildChampionship : public ClientTest {
protected:
    GuildChampionship() { start("late"); }

    void show(route::ClubView view) {
        kit().dialogs.showDialog(std::move(view));
        settle();
    }

    /// Rows of the list, shown or empty.
    std::size_t rows() {
        std::size_t count = 0;
        // Adds 1 for a widget that has VS as its name or its text; one that has both still counts
        // once.
        for (const auto& each : widgets()) count += each.name == "VS" || each.text == "VS";
        return count;
    }
};

TEST_F(GuildChampionship, TheSignUpCountsTheGuildsAndSignsThePlayersUp) {
    // 63 is one short of the 64 guilds needed, so the count is red; the same text turns green at
    // 64 below.
    show({.kind = Kind::Open, .count = 63, .seconds = 3600});
    EXPECT_EQ(text("lbl_subtitle"), "公会争霸赛报名");
    EXPECT_EQ(text("lbl_count"), "当前报名数量不足");
    EXPECT_EQ(color("lbl_count"), color::red);
    EXPECT_FALSE(shows("btn_now"));
    wait(1.1);
    EXPECT_THAT(text("lbl_time"), HasSubstr("报名倒计时: "));

    tap("btn_join");
    EXPECT_THAT(sent("joinCvc"), ElementsAre("[" + toText(game().user.clubid) + "]"));
    EXPECT_THAT(toasts(), Contains("报名成功"));
    EXPECT_FALSE(shows("btn_join"));
    EXPECT_TRUE(shows("lbl_joined"));

    show({.kind = Kind::SignedUp, .count = 64});
    EXPECT_EQ(text("lbl_count"), "报名数量已达成");
    EXPECT_EQ(color("lbl_count"), color::green);

    // Without a guild there is nothing to sign up.
    game().user.clubid = 0;
    show({.kind = Kind::Open, .count = 64});
    EXPECT_TRUE(shows("lbl_noclub"));
    EXPECT_FALSE(shows("btn_join"));
    EXPECT_FALSE(shows("lbl_count"));
}

TEST_F(GuildChampionship, StagesOutsideTheTournamentAreHeldToItsEnds) {
    // Stage 0 reads as the preliminary round and stage 9 as the final, with no button for a stage
    // before or after. Between them the field halves: stage 3 is the last 32, and next come 16.
    show({.kind = Kind::UnderWay, .stage = 0});
    EXPECT_EQ(text("lbl_subtitle"), "公会争霸赛预选赛");
    EXPECT_FALSE(shows("btn_now"));
    EXPECT_EQ(text("btn_next"), "64强列表");
    EXPECT_EQ(text("lbl_time"), "正在比赛中");

    show({.kind = Kind::UnderWay, .stage = 3});
    EXPECT_EQ(text("lbl_subtitle"), "32强争霸赛");
    EXPECT_EQ(text("btn_now"), "32强战况");
    EXPECT_EQ(text("btn_next"), "16强列表");

    show({.kind = Kind::UnderWay, .stage = 9});
    EXPECT_EQ(text("lbl_subtitle"), "公会争霸赛决赛");
    EXPECT_FALSE(shows("btn_next"));
    EXPECT_EQ(text("lbl_time"), "比赛已结束,请等待下一场");
}

TEST_F(GuildChampionship, ResultsShowWinnersFirstAndOpenTheDetailOfALoggedMatch) {
    show({.kind = Kind::UnderWay, .stage = 3});
    tap("btn_now");
    EXPECT_THAT(sent("getNowCvcList"), SizeIs(1));
    // The sandbox's bracket: fifteen guilds, seven matches and one without a fight.
    EXPECT_EQ(text("lbl_subtitle"), "16强战况");
    EXPECT_EQ(rows(), 8u);
    EXPECT_THAT(all("btn_view"), SizeIs(7));

    // Three matches make 6 guilds, hence 6强, and empty rows fill the list up to 8. Result 0 means
    // that armname won, so 乙 is put before 甲. Only logid 5 and 6 give a btn_view.
    const std::vector<CvcMatchEntry> three{
        {.cname = "甲", .armname = "乙", .result = 0, .logid = 5, .cbid = 9},
        {.cname = "丙", .armname = "丁", .result = 1, .logid = 0},
        {.cname = "戊", .armname = "己", .result = 1, .logid = 6}};
    show({.kind = Kind::Results, .matches = three});
    EXPECT_EQ(text("lbl_subtitle"), "6强战况");
    EXPECT_EQ(rows(), 8u);
    EXPECT_THAT(all("lbl_name1"), ElementsAre("乙", "丙", "戊"));
    EXPECT_THAT(all("btn_view"), SizeIs(2));

    replyWith("getCvclog", R"([1,{"win":9,"log":{"9":{"1":{"uid":3,"name":"甲一","kill":1,"pos":2}}}}])");
    tap("btn_view#1");
    EXPECT_THAT(sent("getCvclog"), ElementsAre("[5]"));
    ASSERT_TRUE(isOpen("GvgResultInfo"));
    EXPECT_EQ(text("lbl_title"), "6强战斗详情");
    EXPECT_EQ(text("lbl_team1"), "[乙]");
    EXPECT_EQ(text("lbl_left_pos"), "后排");
}

TEST_F(GuildChampionship, PairingsPairTheGuildsInOrderAndMarkThePlayersOwn) {
    const Amount own = game().user.clubid;
    // Sorted by week, highest first, then by gid, lowest first: 乙, 丙, 甲, 戊, 丁. Neighbours are
    // paired as 乙 with 丙 and 甲 with 戊; 丁 is left over, yet still counts in 5强.
    const std::vector<CvcEntrantEntry> five{{.name = "甲", .cid = 1, .week = 1, .gid = 2},
                                            {.name = "乙", .cid = own, .week = 2, .gid = 9},
                                            {.name = "丙", .cid = 3, .week = 1, .gid = 1},
                                            {.name = "丁", .cid = 4, .week = 0, .gid = 1},
                                            {.name = "戊", .cid = 5, .week = 1, .gid = 3}};
    show({.kind = Kind::Pairings, .entrants = five});
    EXPECT_EQ(text("lbl_subtitle"), "5强对战列表");
    EXPECT_EQ(rows(), 8u);
    EXPECT_THAT(all("lbl_name1"), ElementsAre("乙", "甲"));
    EXPECT_THAT(all("lbl_name2"), ElementsAre("丙", "戊"));
    EXPECT_EQ(color("乙"), color::green);

    // A single entrant has no opponent, and without a pair the list is not filled up to eight rows
    // either.
    show({.kind = Kind::Pairings, .entrants = {five.front()}});
    EXPECT_EQ(rows(), 0u);

    // The sandbox's next stage: the winners of its matches.
    tap("btn_ok");
    show({.kind = Kind::UnderWay, .stage = 3});
    tap("btn_next");
    EXPECT_THAT(sent("getNextCvcList"), SizeIs(1));
    // Seven match winners and the guild that had no fight make 8.
    EXPECT_EQ(text("lbl_subtitle"), "8强对战列表");
}

} // namespace
} // namespace ember
