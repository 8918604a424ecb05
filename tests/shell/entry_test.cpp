/*
 * The way into the game and out of it is followed: which commands the login sends and in what
 * order, what a refused or lost reply does to it, and what remains once the player has left.
 * EntryTest watches the shell's calls into the other features, while LeavingTest runs with the
 * real ones, since only they can leave something behind. Faults are put on the wire before the
 * step that they are to hit.
 */
#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"
#include "shell/shell_test.h"

namespace ember {
namespace {

constexpr const char* loadingScreen = "res/ui/game-loadingNew.json";

class EntryTest : public ShellTest {
protected:
    /// For an entry that stops on the way, where the driver gives up.
    void startAndGetStuck() { EXPECT_THROW(Driver::start("mid"), Error); }

    /// Changes the sandbox's player before the login reads it.
    void startAs(const std::function<void(sandbox::Player&)>& change) {
        start("mid");
        change(player());
        shell().doExitGame();
        settle();
        Driver::start("mid");
    }
};

TEST_F(EntryTest, RunsItsStepsInOrder) {
    Driver::start("mid");

    const Texts own = {"UError", "checkTzinf", "getGuideInfo", "getMyClub", "changeLanguage", "getAllLine"};
    Texts order = commands();
    // Commands outside the list are dropped first, since the order of those is not the matter
    // here. What remains must match in order and number, so a step sent twice fails too.
    std::erase_if(order, [&](const std::string& command) { return std::ranges::count(own, command) == 0; });
    EXPECT_EQ(order, own);
    EXPECT_THAT(sent("UError"), ElementsAre("[0]"));
    EXPECT_THAT(sent("getMyClub"), ElementsAre("[" + toText(game().user.zhanli) + "]"));
    EXPECT_THAT(sent("changeLanguage"), ElementsAre("[\"zh_tw\"]"));
    EXPECT_THAT(sent("getAllLine"), ElementsAre("[0]"));
    EXPECT_THAT(sent("lvrefresh"), IsEmpty());
    EXPECT_THAT(calls(), ElementsAre("fight screen", "getBag", "getEquip", "loadRoster", "mainUI", "red dots",
                                     "battle with notice"));
    EXPECT_TRUE(shows("btn_main"));
    EXPECT_FALSE(shows("lbm_coin"));
}

TEST_F(EntryTest, GoesOnWithoutRoutesWhenTheMarchLinesAreRefused) {
    // The refusal is final: the lines are asked for once and the entry goes on to the main screen.
    refuse("getAllLine", "地图维护中");
    Driver::start("mid");

    EXPECT_THAT(sent("getAllLine"), testing::SizeIs(1));
    EXPECT_THAT(calls(), Contains("mainUI"));
}

TEST_F(EntryTest, OnlyTheLanguageReplyLeadsOn) {
    // With no reply at all the entry halts after getBag, and the loading text stays at that step.
    wire().drop("changeLanguage");
    startAndGetStuck();

    EXPECT_EQ(text("lbl_msg"), "正在获取背包...");
    EXPECT_THAT(calls(), ElementsAre("fight screen", "getBag"));

    shell().doExitGame();
    settle();
    // A refusal is still a reply, so here the entry goes through, even with the guide refused as
    // well. The club's numbers come as text and must be read as 77 and 100.
    refuse("changeLanguage", "no");
    refuse("getGuideInfo", "no");
    replyWith("getMyClub", R"([1, {"state": "100"}, {"cid": "77"}, []])");
    start("mid");
    EXPECT_FALSE(shows(loadingScreen));
    EXPECT_EQ(game().user.clubid, 77);
    EXPECT_EQ(game().user.postid, 100);
}

TEST_F(EntryTest, TheTutorialTakesThePlaceOfTheAnnouncement) {
    startAs([](sandbox::Player& player) { player.guide = 2; });
    // The plain battle call replaces the one with notice that an ordinary entry ends with.
    EXPECT_THAT(calls(), IsSupersetOf({"tutorial", "battle"}));

    shell().setGuideIcon("role");
    shell().setNewEquip(true);
    EXPECT_TRUE(shows("img_new_equip")) << "during the tutorial the mark shows beside the badge";
}

TEST_F(EntryTest, TheFeatureGuideWaitsForItsGate) {
    startAs([](sandbox::Player& player) { player.guideIndex = 1; });
    // Index 1 opens with 11 bosses killed and index 2 with 16, but the latter only while
    // guideIndex2 is still 1. Index 3 shows nothing, even at 50.
    const struct {
        int guideIndex, guideIndex2, bossesKilled;
        bool shown;
    } cases[] = {{1, 1, 10, false}, {1, 1, 11, true},  {2, 1, 15, false},
                 {2, 1, 16, true},  {2, 2, 16, false}, {3, 1, 50, false}};
    for (const auto& each : cases) {
        // Drops the calls of the entry and of the case before, so that the count below is 1 or 0
        // for this case alone.
        journal.clear();
        game().user.guideIndex = each.guideIndex;
        game().user.guideIndex2 = each.guideIndex2;
        game().user.umid = each.bossesKilled + 1;
        shell().activityGuide();
        EXPECT_EQ(calls().size(), each.shown) << each.guideIndex << " at " << each.bossesKilled;
    }
}

TEST_F(EntryTest, ComingBackToTheForegroundReadsThePlayerAgain) {
    start("mid");
    // Changed in the sandbox only, so the client can learn of it just by reading the player again.
    player().ug = 4321;
    host("applicationOnActive");
    settle();

    EXPECT_EQ(game().user.ug, 4321);
    EXPECT_THAT(calls(), ElementsAre("onDeviceActive"));
}

/// With all the real features.
class LeavingTest : public ClientTest {};

TEST_F(LeavingTest, NothingIsLeftOfTheFirstPlayer) {
    constexpr int keepsake = 41;
    start("late");
    const Amount firstUid = game().user.uid;
    // Weak, so that the test does not itself keep the old bar alive. If it has not expired after
    // the exit, something else still holds it.
    const Weak<Node> firstBar = widget("btn_main").node;
    // From here on the first player leaves a trace in each place that might outlive him: items,
    // guide, badge, session, time scale and an open dialog.
    game().items.addItem(keepsake, 987654);
    game().user.guide["left over"] = 1;
    game().services.get<ShellService>().setGuideIcon("battle");
    kit().session.binding = "bound";
    kit().stage.setTimeScale(3);
    open("SoundInfo");
    bool ticked = false;
    // This timer and the delayed reply below are both still under way when the player leaves. If
    // they survived, they would strike during the second player's game.
    kit().scheduler.performWithDelayGlobal(lifetime, 3, [&] { ticked = true; });
    wire().delay("getUinfo", 8);
    game().ledger.loadUinfo();

    game().services.get<ShellService>().doExitGame();
    settle();
    EXPECT_THAT(sent("logout"), ElementsAre("{}"));
    EXPECT_EQ(client().game(), nullptr);
    EXPECT_TRUE(firstBar.expired());
    EXPECT_EQ(kit().session.binding, "");
    EXPECT_EQ(kit().stage.timeScale(), 1);

    start("mid");
    // Gives the first player's late reply time to arrive. Were it still taken, the level would be
    // his 80 and not 30.
    wait(8);
    EXPECT_NE(game().user.uid, firstUid);
    EXPECT_EQ(game().user.ulv, 30);
    EXPECT_LT(game().items.getItemCount(keepsake), 987654);
    EXPECT_FALSE(game().user.guide.contains("left over"));
    EXPECT_FALSE(game().services.get<ShellService>().checkGuideIcon("battle"));
    EXPECT_EQ(kit().dialogs.built("SoundInfo"), nullptr);
    EXPECT_FALSE(ticked);
}

TEST_F(LeavingTest, TheBackKeyLeavesWhateverBecomesOfTheLogout) {
    // The timers stop as the player says yes, so a game that stayed would never fight or ask again.
    const std::function<void(drive::WireTap&)> faults[] = {
        [](drive::WireTap& wire) { wire.drop("logout"); },
        [](drive::WireTap& wire) { wire.reply("logout", "[1,"); },
        [](drive::WireTap& wire) { wire.reply("logout", "<html>502</html>"); },
        [](drive::WireTap& wire) { wire.reply("logout", R"([0,"服务器繁忙"])"); },
    };
    // Each round enters anew and leaves under one fault: silence, JSON cut short, an HTML page, a
    // refusal. In each the logout is sent once, without a retry, and the game must be gone.
    for (const auto& fault : faults) {
        start("mid");
        fault(wire());
        host("escapeKeyPressed");
        tap("btn_yes");
        wait(1);
        EXPECT_THAT(sent("logout"), ElementsAre("{}"));
        EXPECT_EQ(client().game(), nullptr);
        if (!alert().empty()) tap("确定"); // the network's or the server's
    }
    // An entry without a fault at the end shows that the client still fights and asks after all
    // these exits.
    start("mid");
    letHeroFight();
    EXPECT_TRUE(waitUntil([this] { return !sent("pve").empty(); }));
}

TEST_F(LeavingTest, AnAppThatMustEndEndsThoughTheLogoutIsLost) {
    start("mid");
    wire().drop("logout");
    // The lost logout still raises the network alert, but the app quits without waiting for anyone
    // to close it.
    game().services.get<ShellService>().doExitGame({.exitApp = true});
    settle();
    EXPECT_THAT(alert(), Contains("网络错误"));
    EXPECT_EQ(client().game(), nullptr);
    EXPECT_TRUE(engine().isQuitting());
    EXPECT_EQ(engine().audio.music(), "");
}

} // namespace
} // namespace ember
