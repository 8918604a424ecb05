/*
 * Feeds the tower screens malformed or refusing replies, one request name at a time, and checks
 * that they neither break nor show an error label. A test first brings the sandbox server's record
 * and the screen to a state where the wanted request can be sent, then hands survives() the taps
 * that send it. The tests walk through many requests in one session, so a step may rely on the
 * screen that the step before it left open.
 */
#include <gmock/gmock.h>

#include "contracts/challenges.h"
#include "sandbox/rules/towers.h"
#include "support/client_test.h"

namespace ember {
namespace {

using ::testing::AnyOf;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

/// Payloads that do not fit: lists missing or given as `{}`, texts for numbers, ids that no table knows and
/// places beyond the three slots.
const std::vector<std::string> badBodies = {
    "[1]",
    "[1,{}]",
    "[1,{},{}]",
    R"([1,"x","y"])",
    R"([1,{"type":"9","iswin":"x","leftid":-4,"middleid":99999999,"rightid":"abc","show1":1,"show2":1,"show3":1,"searchid":777777,"place":9}])",
    R"([1,{"type":4,"searchid":5000,"place":-1}])",
    R"([1,[{"puid":"x","ts":"y"},{}],[]])",
    R"([1,7,{"itemid":"60"}])",
    "[1,[[1001]]]",
    R"([3,"不行"])"};

/// A fight's own log is the fight screen's to read; a tower sees only whether the fight came.
const std::vector<std::string> refusals = {R"([3,"不行"])", R"([0,"x",{}])", R"([2])"};

class TowerBadReplies : public ClientTest {
protected:
    TowerBadReplies() { start("late"); }

    void enterDarkTower(sandbox::DarkTowerRecord record) {
        // A created tower skips the first-visit page, and a robbery time of now keeps robbers from
        // being due as the screen opens. Both must be set before open() asks the server for the
        // state.
        record.created = true;
        record.lastRobbery = server().realm.now();
        sandbox::stateOf<sandbox::DarkTowerRecord>(player()) = record;
        open("DarkTower");
    }

    /// Answers `func` with each bad body while `act` sends it, and sees that the client stands.
    void survives(const std::string& func, const std::function<void()>& act,
                  const std::vector<std::string>& bodies = badBodies) {
        for (const std::string& body : bodies) {
            // The result is dropped on purpose: reading here keeps problems of an earlier body out
            // of the check below.
            problems();
            replyWith(func, body);
            act();
            wait(0.3);
            for (const char* button : {"btn_yes", "btn_close"}) {
                // Asked again for each button, since the first tap may close the alert or bring
                // another.
                if (kit().alerts.isShowing() && shows(button)) tap(button);
            }
            // A reply that does not fit is told as such; any other error is a fault of the screen.
            EXPECT_THAT(problems(), Each(AnyOf(Not(StartsWith("error")), HasSubstr("does not fit"))))
                << func << " " << body;
            EXPECT_FALSE(shows("lbl_error")) << func << " " << body;
            // A dialog left open would cover the buttons that the next body's taps need.
            for (const char* dialog : {"DarkRevenge", "DialogBuy", "QuickBattle"})
                kit().dialogs.closeDialog(dialog);
        }
    }
};

TEST_F(TowerBadReplies, TheDarkTowerStandsEveryReplyThatDoesNotFit) {
    open("mainUI");
    survives("getDarkTowerInfo", [this] {
        open("mainUI");
        drag({20, 900}, {630, 900});
        if (!shows("img_sky") || widget("img_sky").inView.width < 200) drag({630, 900}, {20, 900});
        tap("img_sky");
    });
    survives("createMyTower", [this] {
        // A blank record takes the player back to the first visit, the state in which btn_firstgo
        // is offered.
        sandbox::stateOf<sandbox::DarkTowerRecord>(player()) = {};
        kit().screens.switchTo(route::DarkTower{});
        tap("btn_firstgo");
    });
    enterDarkTower({.type = 1, .power = 5});
    survives("refreshTower", [this] { tap("btn_explore"); });
    survives("getInfoById", [this] {
        // The good state names a player in the left slot, which makes the screen ask for that
        // enemy; the bad body then answers this second request.
        replyWith("refreshTower", R"([1,{"type":1,"power":5,"leftid":10001,"show1":1}])");
        tap("btn_explore");
    });
    enterDarkTower({.type = 2, .power = 5});
    survives("buyKeys", [this] { tap("btn_buyit"); });
    enterDarkTower({.type = 3, .power = 5, .keys = 500});
    survives("openBox", [this] { tap("btn_open"); });
    enterDarkTower({.type = 1, .iswin = 1, .power = 5, .place = 1, .searchid = 1500});
    survives("searchKeys", [this] {
        // Brings back a beaten, unsearched group for each body, because btn_find goes away after a
        // search.
        replyWith("refreshTower", R"([1,{"type":1,"iswin":1,"power":5,"searchid":1500,"place":1}])");
        tap("btn_explore");
        tap("btn_find");
    });
    survives("getAvengeInfo", [this] { tap("btn_head"); });
    survives("buyPower", [this] {
        tap("btn_addpower");
        tap("btn_buy");
        if (shows("btn_yes")) tap("btn_yes");
    });
    // With potions in the bag the dialog's first row is the potion's, so the same two taps now
    // send useItem instead of a purchase.
    holdItem(75, 3);
    survives("useItem", [this] {
        tap("btn_addpower");
        tap("btn_buy");
    });
    enterDarkTower({.type = 1, .power = 5, .enemy = {1, 1, 1}});
    survives(
        "doTower", [this] { tap("btn_challenge1"); }, refusals);
    survives(
        "avengeKillBack",
        [this] {
            // One robber in the list gives the dialog a revenge button to tap.
            replyWith("getAvengeInfo", R"([1,[{"puid":5000001,"uname":"甲","count":1}]])");
            tap("btn_head");
            tap("btn_revenge");
        },
        refusals);
}

TEST_F(TowerBadReplies, TheEliteDungeonStandsEveryReplyThatDoesNotFit) {
    for (const char* func : {"getSysPvtOpen", "getMyPvtInfo", "getPvtRank"}) {
        survives(func, [this] {
            open("battleUI");
            tap("Button_battleChat");
        });
    }
    survives(
        "pvt", [this] { tap("btn_began"); }, refusals);
    EXPECT_EQ(screen(), "SkyTower");
}

} // namespace
} // namespace ember
