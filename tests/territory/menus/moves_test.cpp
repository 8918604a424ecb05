/*
 * Moves the home and the guild's statues across the map and checks who pays and what is sent. A
 * home move runs in two stages: previewMove asks the server about the target and shows picture and
 * price, then confirm answers the question and checks the new position. Tokens, level and waiting
 * time are set before the preview, because the price is worked out there. The statue test uses the
 * plain map fixture and its placing mode instead.
 */
#include "contracts/game_parts.h"
#include "model/item_store.h"
#include "model/user.h"
#include "territory/menus/mapmenus_fixture.h"

namespace ember {
namespace {

constexpr int relocationToken = 77;

/// Moving the home to the empty cell (65, 117), whose content the server tells first.
class HomeMoves : public MapMenus {
protected:
    void SetUp() override { openMap(); }

    // The holder goes into cascid of the reply and decides whether the move is within the guild's
    // own territory; 0 stands for no holder. Type 0 is empty ground, without which no preview
    // opens.
    void previewMove(Amount territoryHolder) {
        tapCell(1, -1);
        replyWith("getXYInfo", "[1,{\"type\":0,\"cascid\":" + std::to_string(territoryHolder) + "}]");
        tap("迁移");
    }
    // Expects an open preview. Cancelling the question leaves the preview standing, so a test may
    // cancel first and then call this.
    void confirm(const std::string& command, const std::string& reply) {
        tap("btn_move_home");
        replyWith(command, reply);
        answerYes();
        settle();
        EXPECT_THAT(sent(command), ElementsAre("[65,117]"));
        EXPECT_EQ(mapState().myPos, (CellPos{65, 117}));
        EXPECT_FALSE(shows("btn_move_home"));
    }
};

TEST_F(HomeMoves, ATokenIsSpentBeforeDiamonds) {
    holdItem(relocationToken, 3);
    // Level 7 leads to home picture 5, hence 05.png below.
    mapState().manorLv = 7;
    const Amount diamonds = game().user.ug;
    previewMove(0);
    EXPECT_EQ(picture("img_move_home"), "res/ui/world/05.png");
    EXPECT_EQ(picture("img_move_price"), "res/ui/icon/icon_51.png");
    EXPECT_EQ(text("lbl_move_price"), "3");
    tap("btn_move_home");
    EXPECT_THAT(alert(), ElementsAre("家园迁移", "确定消耗高级迁城符将家园迁移到X:65Y:117的位置"));
    tap("btn_cancel");
    confirm("moveHouse", "[1,0]");
    EXPECT_EQ(game().items.getItemCount(relocationToken), 2);
    EXPECT_EQ(game().user.ug, diamonds);
}

TEST_F(HomeMoves, WithoutATokenTheDiamondsOfTheReplyAreTaken) {
    holdItem(relocationToken, 0);
    const Amount diamonds = game().user.ug;
    previewMove(0);
    EXPECT_EQ(text("lbl_move_price"), "500");
    // The preview says 500 but the reply says 480, and the reply's amount is the one taken and
    // toasted.
    confirm("moveHouse", "[1,480]");
    EXPECT_EQ(game().user.ug, diamonds - 480);
    EXPECT_THAT(toasts(), Contains("钻石-480"));
    forgiveDiamondIcon();
}

TEST_F(HomeMoves, AreFreeInTheGuildsOwnTerritoryOnceTheWaitIsOver) {
    const Amount club = myClub();
    ASSERT_NE(club, 0);
    holdItem(relocationToken, 0);
    // The guild's territory alone is not enough: with 10 still to wait and no token, the move
    // costs diamonds. Only at 0 does the same target become free.
    mapState().freemoveleft = 10;
    previewMove(club);
    EXPECT_EQ(picture("img_move_price"), "res/ui/icon/icon_02.png");
    EXPECT_EQ(text("lbl_move_price"), "500");
    mapState().freemoveleft = 0;
    previewMove(club);
    EXPECT_EQ(text("lbl_move_price"), "免费");
    tap("btn_move_home");
    EXPECT_THAT(alert(), ElementsAre("家园迁移", "确定使用免费机会将家园迁移到X:65Y:117的位置"));
    tap("btn_cancel");
    confirm("freeMoveManor", "[1]");
    // The free move starts the wait anew, from 0 to 172800.
    EXPECT_DOUBLE_EQ(mapState().freemoveleft, 172800);
    forgiveDiamondIcon();
}

TEST_F(HomeMoves, AreRefusedWhereSomethingStands) {
    tapCell(1, -1);
    // The loaded map has nothing on this cell, but the server's answer, type 6, wins and stops the
    // move before the preview.
    replyWith("getXYInfo", "[1,{\"type\":6,\"cascid\":0}]");
    tap("迁移");
    EXPECT_THAT(toasts(), Contains("该点存在资源点或者家园"));
    EXPECT_FALSE(shows("btn_move_home"));
}

TEST_F(MapMenus, AMovedStatueSendsItsOldPlaceAndANewOneItsOrder) {
    openMap();
    game().user.postid = 1000;
    reloadWith(cellAt(homeX + 1, homeY - 1, 7, club(myClub()) + ",\"buildcid\":" + std::to_string(myClub())));
    tapCell(1, -1);
    tap("迁移");
    ASSERT_TRUE(mapScreen().isPlacing());
    tapCell(-1, 1);
    replyWith("setStatueByXY", "[1]");
    tap("安放");
    // The new place comes first, then the old one: from (65, 117) to (63, 119).
    EXPECT_THAT(sent("setStatueByXY"), ElementsAre("[63,119,65,117]"));
    EXPECT_FALSE(mapScreen().isPlacing());

    // Placing starts here without a statue picked up from the map, so there is no old place to
    // send. A sculptureId must be chosen first; without it only the toast appears, and placing
    // goes on for the second try.
    mapScreen().drawSculptureBlank(homeX, homeY);
    tapCell(-1, 1);
    tap("安放");
    EXPECT_THAT(toasts(), Contains("请重新选择雕像"));
    mapState().sculptureId = 3;
    forgetRequests();
    replyWith("setStatueByXY", "[1]");
    tap("安放");
    // For a new statue the last two values are the sculptureId and 0 in place of old coordinates.
    EXPECT_THAT(sent("setStatueByXY"), ElementsAre("[63,119,3,0]"));
}

} // namespace
} // namespace ember
