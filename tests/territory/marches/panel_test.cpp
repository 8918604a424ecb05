/*
 * Checks the player's own marches from the reply to the rows on the map. The plain tests cover how
 * the two lists of a reply are read and sorted and how a movement type picks its label; the
 * fixture's tests then let the sandbox move real marches while the panel counts them down. SetUp
 * stops before the map opens, so a test can launch its marches first and have them in the map's
 * first read.
 */
#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "maplines_fixture.h"
#include "model/marches.h"

namespace ember {
namespace {

TEST(OwnMarchRules, BothListsAreReadInOrderAndTheLongestComeFirst) {
    const auto pair = Value::parse(R"([[{"tx":1,"ty":2,"tsleft":30,"movetype":"move"},
                                        {"tx":3,"ty":4,"tsleft":0,"movetype":"move"}],
                                       [{"tx":5,"ty":6,"tsleft":"120","movetype":"clubdef"},
                                        {"tx":7,"ty":8,"tsleft":120,"movetype":"backhome"}, 9]])");
    auto marches = readOwnMarches(*pair);
    // Of five entries three remain: the one with tsleft 0 and the bare 9 are dropped, while "120"
    // as text counts as a number.
    ASSERT_EQ(marches.size(), 3u) << "the one without time left is left out";
    EXPECT_EQ(marches[0].sign, 1);
    sortForPanel(marches);
    // The marches to 5 and 7 both have 120 seconds and keep the order in which they were read; the
    // one with 30 comes last.
    EXPECT_EQ(marches[0].tx, 5);
    EXPECT_EQ(marches[1].tx, 7);
    EXPECT_EQ(marches[2].tx, 1);
    EXPECT_TRUE(readOwnMarches(*Value::parse("{}")).empty());
}

TEST(OwnMarchRules, KindsNameTheirRowAndSomeCountDown) {
    EXPECT_STREQ(marchKindOf("collecting").label, "采集:");
    EXPECT_TRUE(marchKindOf("backhome").countsDown);
    EXPECT_FALSE(marchKindOf("qizhi").countsDown);
    // An unknown type still gets a label, so its row is not left without one.
    EXPECT_STREQ(marchKindOf("somethingelse").label, "在");
}

/// The panel of the player's own marches, which the sandbox's clock moves on.
class OwnMarches : public MapLines {
protected:
    void SetUp() override { start("late"); }
};

TEST_F(OwnMarches, TheMainRowCountsDownAndTheNextReadFollowsTheArrival) {
    march(me(), {homeX, homeY}, {homeX + 2, homeY}, sandbox::action::collect, 30);
    openMap();
    EXPECT_EQ(text("lbl_xymian"), "前往: X:66 Y:118");
    // A minute's march, a second of which went by while the map opened.
    EXPECT_EQ(text("lbl_timemain"), "00:00:59");
    wait(20);
    EXPECT_EQ(text("lbl_timemain"), "00:00:39");
    forgetRequests();
    // 59 - 20 = 39 seconds were left, so 41 pass the arrival and the row changes from travelling
    // to collecting.
    wait(41);
    EXPECT_THAT(commands(), Contains("getMoveLine"));
    EXPECT_EQ(text("lbl_xymian"), "采集: X:66 Y:118");
}

TEST_F(OwnMarches, TheListIsLongestFirstAndItsRowsLeaveWhenTheirTimeIsUp) {
    // One cell and four cells at 10 seconds each give 10 and 40 seconds; the shorter is launched
    // first, so the order below is the work of the sorting.
    march(me(), {homeX, homeY}, {homeX + 1, homeY}, sandbox::action::attack, 10);
    march(me(), {homeX, homeY}, {homeX + 4, homeY}, sandbox::action::attack, 10);
    openMap();
    tap("btn_manageMain");
    EXPECT_EQ(picture("btn_manageMain"), "res/ui/button2/btn_99_1.png");
    Texts rows;
    for (const auto& each : texts())
        if (each.starts_with("前往:X:")) rows.push_back(each);
    EXPECT_THAT(rows, ElementsAre("前往:X:68 Y:118", "前往:X:65 Y:118"));
    // With the second spent on opening, 13 seconds have gone: past the first march's 10, well
    // short of the other's 40.
    wait(12);
    EXPECT_FALSE(shows("前往:X:65 Y:118"));
    EXPECT_TRUE(shows("前往:X:68 Y:118"));
    tap("btn_manageMain");
    EXPECT_FALSE(shows("pnl_marchmain"));
}

TEST_F(OwnMarches, ARowLeadsTheViewToItsTarget) {
    march(me(), {homeX, homeY}, {homeX + 3, homeY + 3}, sandbox::action::attack, 30);
    openMap();
    tap("btn_manageMain");
    tap("btn_gomarch");
    wait(2);
    EXPECT_EQ(mapScreen().projection().back(mapScreen().viewCentre()).nearest(),
              (CellPos{homeX + 3, homeY + 3}));
}

TEST_F(OwnMarches, WithoutMarchesThereIsNoPanel) {
    openMap();
    EXPECT_FALSE(shows("img_march"));
}

} // namespace
} // namespace ember

namespace ember {
namespace {

TEST_F(OwnMarches, ASentMarchIsReadAgainWithItsRoute) {
    openMap();
    // Launched in the sandbox behind the client's back, so neither panel nor route knows of it
    // until toReavealMarch asks for both.
    march(me(), {homeX, homeY}, {homeX + 2, homeY + 1}, sandbox::action::attack, 30);
    forgetRequests();
    game().services.get<TerritoryService>().toReavealMarch();
    settle();
    EXPECT_THAT(commands(), ElementsAre("getMoveLine", "getAllLine"));
    EXPECT_TRUE(shows("img_march"));
    EXPECT_EQ(routes().shownCount(), 1u);
}

} // namespace
} // namespace ember
