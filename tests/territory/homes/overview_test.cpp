/*
 * Drives the small map through the test client against the sandbox server, and checks the
 * arithmetic between cells and screen points by itself. The fixture sets guild, rank, own position
 * and castle holders before the map first opens. Guild homes come from the reply to
 * getSmallWorldInfo, castle holders from the shared map state. A test that changes either leaves
 * for the main screen and returns, since the marks are checked after a new showing.
 */
#include "features/territory/homes/overview.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "model/marches.h"
#include "model/user.h"
#include "sandbox/rules/homes.h"
#include "support/client_test.h"

namespace ember::territory {
namespace {

constexpr Amount ownGuild = 7, rivalGuild = 9;

/// "mid" with a home, a guild and the castle holders that the world map has read.
class Overview : public ClientTest {
protected:
    void SetUp() override {
        start("mid");
        sandbox::giveHome(server().realm, player(), 150, 150);
        game().user.clubid = ownGuild;
        game().user.postid = 1000;
        map().myPos = {50, 60};
        game().user.thronePower = 50;
        map().oldClubData =
            CastleOwners{{501, {ownGuild, {100, 100}}}, {101, {0, {28, 28}}}, {303, {rivalGuild, {124, 76}}}};
    }

    MapState& map() { return game().services.get<MapState>(); }
    // Inside this class the plain name Overview means the fixture, so the screen needs its
    // namespace in front.
    territory::Overview& overview() { return kit().screens.get<territory::Overview>(); }
    void show() {
        kit().screens.switchTo(route::ThroneSmallMap{});
        settle();
    }
    void showAgain() {
        kit().screens.switchTo(route::MainUI{});
        settle();
        show();
    }
    // The three lists become Leader, Member and Other marks in that order. The y sent as text in
    // the second list must still read as the number 20.
    static constexpr const char* guildHomes =
        R"([1,[{"x":10,"y":10}],[{"x":20,"y":"20"}],[{"x":30,"y":30}]])";
};

TEST_F(Overview, MarksTheCastlesByHolderWithTheirTiersAndDrawsTheirBorders) {
    show();
    EXPECT_EQ(overview().castleMarkOf(501), "res/ui/images2/img_128.png");
    EXPECT_EQ(overview().castleMarkOf(101), "res/ui/images2/img_130.png");
    EXPECT_EQ(overview().castleMarkOf(303), "res/ui/images2/img_129.png");
    EXPECT_EQ(overview().castleMarkOf(102), "");
    EXPECT_THAT(texts(), Contains("5"));
    EXPECT_EQ(overview().borders().size(), 84u);
    EXPECT_EQ(overview().borders().colorOf(501, 1), border::own);
    EXPECT_EQ(overview().borders().colorOf(102, 1), border::free);
    EXPECT_EQ(text("lbl_vit"), "50/100");
}

TEST_F(Overview, PlacesTheGuildsHomesAndTheOwnOverALaterReadOnlyChangesWhatChanged) {
    replyWith("getSmallWorldInfo", guildHomes);
    show();
    // The fourth mark comes from myPos, not from the reply, and carries the flag for the own home.
    // Its kind follows postid: 1000 gives Leader, 1 gives Member.
    EXPECT_EQ(overview().marks(), (OverviewMarks{{overviewKey(10, 10), {HomeMark::Leader, 10, 10}},
                                                 {overviewKey(20, 20), {HomeMark::Member, 20, 20}},
                                                 {overviewKey(30, 30), {HomeMark::Other, 30, 30}},
                                                 {overviewKey(50, 60), {HomeMark::Leader, 50, 60, true}}}));

    // An object or an empty text in place of a list counts as an empty list. So 30,30 goes, 10,10
    // drops from Leader to Member and 20,20 stays as it was.
    replyWith("getSmallWorldInfo", R"([1,{},[{"x":20,"y":20},{"x":10,"y":10}],""])");
    game().user.postid = 1;
    showAgain();
    EXPECT_EQ(overview().marks(), (OverviewMarks{{overviewKey(10, 10), {HomeMark::Member, 10, 10}},
                                                 {overviewKey(20, 20), {HomeMark::Member, 20, 20}},
                                                 {overviewKey(50, 60), {HomeMark::Member, 50, 60, true}}}));

    const auto before = overview().marks();
    refuse("getSmallWorldInfo", "稍后再试");
    showAgain();
    EXPECT_EQ(overview().marks(), before);
    EXPECT_THAT(toasts(), Not(Contains("稍后再试")));
}

TEST_F(Overview, AtapOnTheMiddleLeadsToTheWorldMapThereAndOneBeyondTheFrameToNothing) {
    // The castle in the middle would take the tap for its own cell.
    map().oldClubData->erase(501);
    show();
    touch({20, 200});
    settle();
    EXPECT_THAT(alert(), IsEmpty());

    touch(overview().centre());
    settle();
    EXPECT_THAT(alert(), ElementsAre("前往", "前往X:101,Y:101"));
    forgetRequests();
    tap("确定");
    settle();
    EXPECT_THAT(sent("getMyManor"), ElementsAre("{}"));
    EXPECT_THAT(sent("getMoveLine"), ElementsAre("{}"));
    EXPECT_EQ(screen(), "ThroneMap");
    // The world map, shown for the first time here, has not yet taken the jump.
    EXPECT_EQ(map().needMovePos, (CellPos{101, 101}));
    kit().screens.switchTo(route::MainUI{});
    settle();
    problems();
}

TEST_F(Overview, DragsStopAtTheEdges) {
    show();
    // The stops lie 520 to either side of x 320, so 1040 apart, and one drag covers 580. Crossing
    // from one to the other takes two drags, and the third pushes against the stop.
    for (int times = 0; times < 3; ++times) drag({600, 500}, {20, 500});
    EXPECT_EQ(overview().centre().x, -200);
    for (int times = 0; times < 3; ++times) drag({20, 500}, {600, 500});
    EXPECT_EQ(overview().centre().x, 840);
}

TEST_F(Overview, ALaterShowingRepaintsACastleThatChangedHandsAndRecoloursAfterTheGuildChanged) {
    show();
    map().oldClubData->at(101).cid = rivalGuild;
    showAgain();
    EXPECT_EQ(overview().castleMarkOf(101), "res/ui/images2/img_129.png");
    EXPECT_EQ(overview().borders().colorOf(501, 3), border::own);

    // No holder changes here: guild 7 still has 501, but it no longer matches the player's, so
    // mark and border turn to the rival's.
    game().user.clubid = 0;
    showAgain();
    EXPECT_EQ(overview().castleMarkOf(501), "res/ui/images2/img_129.png");
    EXPECT_EQ(overview().borders().colorOf(501, 3), border::rival);
}

TEST_F(Overview, BuysOrdersAtTheirPriceUntilTheyAreFull) {
    show();
    map().powerBuy = 3;
    // The second number is the new total, 50 plus the 10 bought, not an amount to add. The reply
    // holds no purchase count, so the client itself raises powerBuy from 3 to 4.
    replyWith("buyManorPower", "[1,60]");
    tap("btn_vit");
    settle();
    EXPECT_THAT(alert(), ElementsAre("购买军令", "确定消耗20钻石购买10点军令"));
    forgetRequests();
    tap("确定");
    settle();
    EXPECT_THAT(sent("buyManorPower"), ElementsAre("{}"));
    EXPECT_EQ(map().powerBuy, 4);
    EXPECT_EQ(text("lbl_vit"), "60/100");

    game().user.thronePower = 100;
    tap("btn_vit");
    settle();
    EXPECT_THAT(toasts(), Contains("当前军令充沛，无法购买"));
    EXPECT_THAT(alert(), IsEmpty());
}

TEST(OverviewProjection, MapsTheMiddleToTheCentreAndBack) {
    const OverviewProjection projection{{320, 568}};
    EXPECT_EQ(projection.toScreen({100.5, 100.5}), Vec2(320, 568));
    // One cell along x adds 3.3 to the screen's x and takes 1.65 from its y.
    EXPECT_EQ(projection.toScreen({101.5, 100.5}), Vec2(323.3, 566.35));
    const Vec2 cell = projection.toCell(projection.toScreen({37.25, 180}));
    EXPECT_NEAR(cell.x, 37.25, 1e-9);
    EXPECT_NEAR(cell.y, 180, 1e-9);
    // Cells are centred on whole numbers, so the map begins half a cell before 1: 0.5 is on it,
    // 0.4 is not.
    EXPECT_TRUE(isOnMap({0.5, 200.4}));
    EXPECT_FALSE(isOnMap({0.4, 100}));
}

} // namespace
} // namespace ember::territory
