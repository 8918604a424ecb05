#include <algorithm>

#include "features/territory/map/world_map.h"
#include "territory/mercenaries/roster_fixture.h"

namespace ember {
namespace {

/// The out tab: what each unit does, recalls, where it is, and the refresh when a move ends.
class RosterOut : public Roster {
protected:
    /// Sends the partner from the home to a cell two steps away.
    void sendOut(Amount unit, const std::string& action, double secondsPerCell, int steps = 2) {
        const sandbox::Manor& at = home();
        sandbox::launchMarch(server().realm, {.uid = me(),
                                              .action = action,
                                              .from = {at.x, at.y},
                                              .to = {at.x + steps, at.y},
                                              .units = {unit},
                                              .secondsPerCell = secondsPerCell});
    }
    int count(const std::string& command) {
        return static_cast<int>(std::ranges::count(commands(), command));
    }

    /// A hired unit on a move that ended already, as a server may send it.
    static constexpr const char* expired =
        R"([1,[[{"partnerid":7,"name":"阿甲","quality":2,"ismove":1,"movetype":"backhome","finishts":0}],{"isalive":1,"temphp":10000}],0])";
};

TEST_F(RosterOut, EachMoveSaysWhatTheUnitDoesAndOnlyStaysCanBeRecalled) {
    sendOut(partner(0), sandbox::action::collect, 600);
    sendOut(partner(1), sandbox::action::collect, 1, 3);
    wait(5);
    openRoster();
    tap("btn_goout");
    EXPECT_EQ(text("btn_goout"), "外出(2)");
    const int x = home().x + 2, y = home().y;
    EXPECT_EQ(text("lbl_info#1"), "正在前往X:" + std::to_string(x) + "Y:" + std::to_string(y) + "资源:");
    EXPECT_EQ(text("lbl_info#2"), "正在收集材料:");
    EXPECT_EQ(picture("btn_recall#1"), "res/ui/button/btn_102_01.png");
    EXPECT_EQ(picture("btn_recall#2"), "res/ui/button/btn_109.png");
    forgetRequests();
    tap("btn_recall#1");
    EXPECT_THAT(sent("reCall"), IsEmpty()) << "a march on its way cannot be called back here";
    tap("btn_recall#2");
    EXPECT_EQ(sent("reCall"), Texts{"[" + std::to_string(x + 1) + "," + std::to_string(y) + "," +
                                    std::to_string(partner(1)) + "]"});
    EXPECT_EQ(text("lbl_info#2"), "正在赶回家园:");
    EXPECT_EQ(picture("btn_recall#2"), "res/ui/button/btn_102_01.png");
    // The new countdown refreshes the roster when it ends: the unit is on its way home.
    wait(1.5);
    EXPECT_EQ(count("getMyPartnerInfo"), 1);
    EXPECT_EQ(text("lbl_info#2"), "正在赶回家园:");
}

TEST_F(RosterOut, ThePositionButtonScrollsTheMapOrSaysThatThereIsNone) {
    sendOut(partner(0), sandbox::action::collect, 600);
    openRoster();
    tap("btn_goout");
    tap("btn_check");
    EXPECT_FALSE(isOpen("ThroneDefense"));
    wait(2);
    EXPECT_EQ(mapState().editBoxXY, (CellPos{home().x + 2, home().y}));
    replyWith("getMyPartnerInfo",
              R"([1,[[{"partnerid":7,"ismove":1,"movetype":"scout","finishts":50}],{}],0])");
    openRoster();
    tap("btn_check");
    EXPECT_THAT(toasts(), Contains("当前佣兵无法查看地理位置"));
    EXPECT_TRUE(isOpen("ThroneDefense"));
    EXPECT_EQ(text("lbl_info"), "正在侦查X:0 Y:0:");
}

TEST_F(RosterOut, AMoveThatHadEndedRefreshesOnceAndNotAgain) {
    openMap();
    replyWith("getMyPartnerInfo", expired);
    openRoster();
    tap("btn_goout");
    EXPECT_EQ(text("lbl_checkTime"), "00:00:00");
    replyWith("getMyPartnerInfo", expired);
    forgetRequests();
    wait(1.2);
    EXPECT_EQ(count("getMyPartnerInfo"), 1) << "the first second refreshes it";
    wait(5);
    EXPECT_EQ(count("getMyPartnerInfo"), 1) << "the row that came back still ended does not";
    EXPECT_EQ(text("lbl_checkTime"), "00:00:00");
    // A move that runs again counts down and refreshes at its end.
    forgetRequests();
    replyWith("getMyPartnerInfo",
              R"([1,[[{"partnerid":7,"name":"阿甲","ismove":1,"movetype":"backhome","finishts":2}],{}],0])");
    closeRoster();
    openRoster();
    EXPECT_EQ(text("lbl_checkTime"), "00:00:02");
    wait(2.5);
    EXPECT_EQ(count("getMyPartnerInfo"), 2);
}

} // namespace
} // namespace ember
