/*
 * Feeds one malformed payload at a time to the commands behind game entry, the map's polls, its
 * buttons, a world activity and the purchase of orders. Each bad reply is set up before the step
 * that asks for it, and dialogs that still opened are closed before the next step. At the end the
 * map must still be showing, without an error label, and the reported problems may only be about
 * replies that do not fit.
 */
#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "contracts/throne_world.h"
#include "kit/dialog_manager.h"
#include "maplines_fixture.h"
#include "model/user.h"

namespace ember {
namespace {

/// Replies to the commands of the marches, the orders and the map's buttons that do not keep their shape.
class BadMarchReplies : public MapLines, public testing::WithParamInterface<const char*> {};

TEST_P(BadMarchReplies, AreToldAndLeftAside) {
    // Set before start, because game entry already asks for the routes and has to reach the main
    // screen without them.
    replyWith("getAllLine", GetParam());
    start("late");
    EXPECT_EQ(screen(), "mainUI") << GetParam();
    for (const char* command : {"getAllLine", "getNewinfo", "getPrisonType", "getGiftInfoNew"})
        replyWith(command, GetParam());
    openMap();
    for (const char* command : {"getWorldInfo", "getAllLine", "getMoveLine"}) replyWith(command, GetParam());
    // The slowest of the map's three polls comes every 36 seconds, so 40 seconds bring each of
    // them round at least once.
    wait(40);
    for (const auto& [button, command] :
         std::initializer_list<std::pair<const char*, const char*>>{{"btn_record", "getAllLog"},
                                                                    {"btn_want", "getWantedInfo"},
                                                                    {"btn_vow", "getWishInfo"},
                                                                    {"btn_worldact", "getWorldActive"},
                                                                    {"btn_growth", "getGiftInfoNew"},
                                                                    {"btn_mercenary", "getMyPartnerInfo"}}) {
        replyWith(command, GetParam());
        tap(button);
        if (!alert().empty()) tap("确定");
        settle();
        // A dialog that opened with what it could read is closed again.
        for (int open = 0; open < 3 && kit().dialogs.isShowing() && shows("btn_close"); ++open)
            tap("btn_close");
        kit().dialogs.closeDialog("ThroneWanted");
    }
    // The world activities' own command, from a running treasure-map activity.
    kit().dialogs.showDialog(route::ThroneWorldActivity{{{0, 0}, {1, 60}, {0, 0}}});
    settle();
    replyWith("Act4Info", GetParam());
    tap("btn_go#2");
    settle();
    for (int open = 0; open < 3 && kit().dialogs.isShowing() && shows("btn_close"); ++open) tap("btn_close");
    // With a full hundred orders the button answers with a toast and no question, so the stock is
    // lowered to let the purchase be sent.
    game().user.thronePower = 10;
    replyWith("buyManorPower", GetParam());
    tap("btn_vit");
    tap("btn_yes");
    settle();
    // A payload that causes no report passes too; a report of another kind fails.
    for (const auto& problem : problems()) EXPECT_THAT(problem, HasSubstr("does not fit")) << GetParam();
    EXPECT_FALSE(shows("lbl_error")) << GetParam();
    EXPECT_EQ(screen(), "ThroneMap");
    toasts();
}

// The payloads vary what is wrong: missing parts, text or null for numbers, values far beyond an
// integer such as 1e18 and 1e300, negative times, a cell at 0, a route from (5, 5) to itself, a
// first value other than 1, and an object in place of the list.
INSTANTIATE_TEST_SUITE_P(Payloads, BadMarchReplies,
                         testing::Values("[1]", "[1,{}]", R"([1,"abc"])",
                                         R"([1,[{"fx":"abc","fy":null,"tx":7}]])",
                                         R"([1,[[1,2],{"tx":1e18,"ty":-5,"tsleft":1e300}],{"a":1}])",
                                         R"([1,[{"order":"x","fx":0,"fy":201,"tx":3,"ty":3,"tsleft":-4}]])",
                                         R"([1,[{"order":1e300,"fx":5,"fy":5,"tx":5,"ty":5,"tsleft":10}]])",
                                         "[7,[]]", "{}"));

} // namespace
} // namespace ember
