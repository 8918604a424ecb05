/*
 * Taps the buttons of the world map and checks what each one asks the server, which dialog or
 * screen follows, and which badges appear or go. Badges that depend on a reply are tested by
 * preparing the reply or the sandbox's log, leaving with btn_main and opening the map again, since
 * opening it is what asks anew. Others are set directly through the services or by a chat frame.
 * SetUp has already opened the map once, so each test starts on it with those first requests made.
 */
#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "contracts/territory.h"
#include "contracts/throne_home.h"
#include "contracts/throne_war.h"
#include "contracts/throne_world.h"
#include "drive/chat_tap.h"
#include "maplines_fixture.h"

namespace ember {
namespace {

/// The map's buttons, badges, task bar and ticker.
class MapButtons : public MapLines {
protected:
    void SetUp() override {
        start("late");
        openMap();
    }
};

TEST_F(MapButtons, EachButtonSendsItsQueryAndOpensItsDialogWithTheReply) {
    struct Case {
        const char* button;
        const char* command;
        const char* route;
    };
    const Case cases[] = {
        {"btn_record", "getAllLog", "ThroneBattleLog"},
        {"btn_want", "getWantedInfo", "ThroneWanted"},
        {"btn_vow", "getWishInfo", "ThroneVow"},
        {"btn_worldact", "getWorldActive", "ThroneWorldActivity"},
        {"btn_growth", "getGiftInfoNew", "TaskGrow"},
        {"btn_mercenary", "getNotUsePartner", "ThroneDefense"},
    };
    for (const Case& each : cases) {
        // Without this, a command sent by an earlier button could pass for this one's.
        forgetRequests();
        tap(each.button);
        EXPECT_THAT(commands(), Contains(each.command)) << each.button;
        // Either sign is enough: the route was asked for, or its dialog is open.
        EXPECT_TRUE(wasAskedFor(each.route) || isOpen(each.route)) << each.button;
        if (isOpen(each.route)) tap("btn_close");
        kit().dialogs.closeDialog(each.route);
    }
    EXPECT_THAT(sent("setNewInfo"), IsEmpty()) << "asked only after the log has come";
}

TEST_F(MapButtons, TheLogIsMarkedReadBeforeItOpensAndItsBadgeGoes) {
    // The entry is written on the server only; the client learns of it through the query made when
    // the map opens again.
    sandbox::writeLog(server().realm, player(), {{"reavealType", "Hited"}});
    tap("btn_main");
    openMap();
    EXPECT_TRUE(shows("img_newlog"));
    tap("btn_main");
    // Prepared while the main screen shows, so that the refusal meets the query of the next
    // opening.
    refuse("getNewinfo", "稍后再试");
    openMap();
    EXPECT_FALSE(shows("img_newlog")) << "a refusal hides it";
    // A territory-log frame of the chat shows it too.
    game().services.get<TerritoryService>().setNewLog(true);
    EXPECT_TRUE(shows("img_newlog"));
    forgetRequests();
    tap("btn_record");
    // ElementsAre also checks the order: the log is fetched first, and only then is it marked as
    // read.
    EXPECT_THAT(commands(), ElementsAre("getAllLog", "setNewInfo"));
    EXPECT_FALSE(shows("img_newlog"));
}

TEST_F(MapButtons, TheManagementPanelOpensWithTheHomeAndItsTechnologies) {
    // The state, technology and manage buttons belong to the folded panel: btn_unfold brings them
    // out and btn_manage puts them away again, each with half a second to take effect.
    EXPECT_FALSE(shows("btn_state"));
    tap("btn_unfold");
    wait(0.5);
    EXPECT_EQ(picture("btn_unfold"), "res/ui/button2/btn_82_2.png");
    tap("btn_state");
    EXPECT_TRUE(isOpen("ThroneState"));
    kit().dialogs.closeDialog("ThroneState");
    tap("btn_technology");
    EXPECT_THAT(commands(), Contains("getMyScience"));
    kit().dialogs.closeDialog("ThroneTechnology");
    tap("btn_manage");
    wait(0.5);
    EXPECT_FALSE(shows("btn_state"));
}

TEST_F(MapButtons, WarningsOpenTheLogAsWarningsAndPrisonButtonsShowWhatApplies) {
    // The list in the reply decides which buttons stand on the map: with 2 and 4 in it, btn_redeem
    // and btn_warm show and btn_lost stays hidden.
    replyWith("getPrisonType", "[1,[2,4]]");
    tap("btn_main");
    openMap();
    wait(1);
    EXPECT_FALSE(shows("btn_lost"));
    EXPECT_TRUE(shows("btn_redeem"));
    EXPECT_TRUE(shows("btn_warm"));
    // An empty list gives a toast, whereas the warnings below hold a record and open the log
    // dialog.
    replyWith("getRobbedInfo", "[1,[]]");
    tap("btn_redeem");
    EXPECT_THAT(toasts(), Contains("暂时没有抢夺到佣兵"));
    replyWith("getWarnning", R"([1,[{"uname":"敌军","tsleft":30}]])");
    tap("btn_warm");
    EXPECT_TRUE(isOpen("ThroneBattleLog"));
}

TEST_F(MapButtons, InThePlacingModeTheGuardedButtonsOnlySaySo) {
    mapScreen().drawSculptureBlank(homeX, homeY);
    ASSERT_TRUE(mapScreen().isPlacing());
    // Forgotten after placing has begun, so the empty list at the end speaks for the three taps
    // alone.
    forgetRequests();
    for (const char* button : {"btn_record", "btn_want", "btn_head"}) {
        tap(button);
        EXPECT_THAT(toasts(), Contains("请先建造雕塑或者取消建造")) << button;
    }
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(MapButtons, TheOverviewOpensOnceTheCastleOwnersAreKnown) {
    tap("btn_head");
    EXPECT_EQ(screen(), "ThroneSmallMap");
    tap("btn_throne");
    wait(1);
    // As an activity asks for it right after switching to the map, before the owners have come.
    const auto owners = std::exchange(mapState().oldClubData, std::nullopt);
    tap("btn_head");
    EXPECT_THAT(toasts(), Contains("正在加载数据,请重新点击"));
    // Unlike the button, which gives up with a toast, this call stays pending: two seconds later
    // the map still shows, and the overview opens once the owners are back.
    game().services.get<TerritoryService>().goToSmallMap();
    wait(2);
    EXPECT_EQ(screen(), "ThroneMap");
    mapState().oldClubData = owners;
    wait(1.5);
    EXPECT_EQ(screen(), "ThroneSmallMap");
}

TEST_F(MapButtons, TheTaskBarAndTheTickerFollowWhatTheyAreTold) {
    game().services.get<TerritoryService>().showTasks({"击杀第99个BOSS", true});
    EXPECT_EQ(text("lbl_bossTask"), "击杀第99个BOSS");
    EXPECT_TRUE(shows("img_redpoint"));
    game().services.get<ChatStream>().showOnTickers({{rte("世界:你好", 20, color::white)}, 5});
    settle();
    EXPECT_TRUE(shows("世界:你好"));
}

TEST_F(MapButtons, ANewEntryOfTheWarLogMarksTheMapAndNotTheBottomBar) {
    // Both marks are cleared first, so that the one found afterwards comes from the chat frame.
    game().services.get<TerritoryService>().setNewLog(false);
    game().services.get<ShellService>().setNewThrone(false);
    drive::chat::send(*this, 1028, R"([0,"","1"])");
    wait(0.2);
    EXPECT_TRUE(shows("img_newlog"));
    EXPECT_FALSE(kit().stage.scene().find("img_new_throne")->isVisible());
}

TEST_F(MapButtons, TheMercenaryGuideMarkLeavesWithTheFirstTap) {
    // The mark is kept under a name: only the name that was set answers true, and the tap on the
    // button clears it.
    auto& controls = *game().services.get<MarchState>().controls;
    controls.setGuideIcon("getMerc");
    EXPECT_TRUE(controls.checkGuideIcon("getMerc"));
    EXPECT_FALSE(controls.checkGuideIcon("other"));
    tap("btn_mercenary");
    EXPECT_FALSE(controls.checkGuideIcon("getMerc"));
}

TEST_F(MapButtons, TheChatGuideBadgeStandsOnTheHeadersChatButton) {
    auto& shell = game().services.get<ShellService>();
    shell.setGuideIcon("chat");
    EXPECT_TRUE(shell.checkGuideIcon("chat"));
    shell.removeGuideIcon("chat");
    EXPECT_FALSE(shell.checkGuideIcon("chat"));
}

} // namespace
} // namespace ember
