/*
 * Feeds replies of the wrong shape to the commands of the home's dialogs and checks that the
 * client carries on. Each payload goes through one long walk: a reply is set for a command, the
 * buttons that lead to it are tapped if they show, and the dialogs are closed before the next
 * command. At the end the noted problems must be of two expected kinds, and the screen must be the
 * map or the home.
 */
#include "contracts/throne_home.h"
#include "home_fixture.h"

namespace ember {
namespace {

/// Replies to the home's, the technologies' and the prisons' commands that do not keep their shape.
class BadHomeReplies : public HomeDialogs, public testing::WithParamInterface<const char*> {
protected:
    // A bad reply may keep a dialog from opening, so a missing button skips this step quietly and
    // the walk goes on.
    void tapIfShown(const std::string& target) {
        if (!shows(target)) return;
        tap(target);
        settle();
    }
    /// Sends the command with the bad reply through `steps`, then answers what it asks and clears away.
    void send(const char* command, std::initializer_list<const char*> steps) {
        replyWith(command, GetParam());
        for (const char* step : steps) tapIfShown(step);
        tapIfShown("btn_yes");
        tapIfShown("确定");
        for (const char* dialog : {"ThroneTechnologyTip", "ThroneRedeem", "ThroneRedemption", "ThroneWanted",
                                   "ThroneBattleLog", "ThroneVow"})
            kit().dialogs.closeDialog(dialog);
        settle();
    }
    void showState() {
        // Fire, missing walls, a warning and a bounty bring up the buttons that the walk taps.
        kit().dialogs.showDialog(
            route::ThroneState{{.mlv = 3, .manorhp = 100, .fire = 1, .def = 1}, {20}, true});
        settle();
    }
};

TEST_P(BadHomeReplies, AreToldAndLeftAside) {
    openManagement();
    showState();
    send("outfire", {"btn_service"});
    showState();
    for (const auto& [command, button] :
         std::initializer_list<std::pair<const char*, const char*>>{{"repairDef", "btn_defence"},
                                                                    {"openProtect", "btn_protect"},
                                                                    {"getWantedInfo", "btn_wanted"},
                                                                    {"getWarnning", "btn_warn"}})
        send(command, {button});
    // Without the fire the service button offers the repair, and the 50 seconds left on the wall
    // make its button offer to buy off the wait.
    kit().dialogs.showDialog(route::ThroneState{{.mlv = 3, .manorhp = 100, .def = 1, .defleft = 50}});
    settle();
    send("offdefCD", {"btn_defence"});
    send("repairManor", {"btn_service"});
    kit().dialogs.closeDialog("ThroneState");

    send("getMyScience", {"btn_technology"});
    // The list is opened directly, as the bad reply may have kept it shut. The last digit of an id
    // is the level: 201 stands at level 1, with 50 seconds of its upgrade left.
    kit().dialogs.showDialog(route::ThroneTechnology{{{100, -1}, {201, 50}}, -1});
    settle();
    send("upManorLV", {"Lv3家园", "btn_upgrade"});
    send("upScienceLv", {"农耕(0/3)", "btn_upgrade"});
    send("cancelUpLv", {"伐木(1/3)", "btn_upgrade"});
    kit().dialogs.closeDialog("ThroneTechnology");

    wait(1);
    for (const auto& [command, steps] :
         std::initializer_list<std::pair<const char*, std::vector<const char*>>>{
             {"getWantBackList2", {"btn_redeem", "btn_action"}},
             {"disagreeBackPartner", {"btn_redeem", "btn_action", "btn_refuse"}},
             {"disPartnerLoyal", {"btn_redeem", "btn_next", "btn_action"}},
             {"getRobbedInfo", {"btn_redeem"}},
             {"agreeBackPartner", {"btn_ask", "btn_agree"}},
             {"getWantBackList", {"btn_ask"}},
             {"buyBackPartner", {"btn_lost", "btn_action", "btn_yes"}},
             {"getBeRobInfo", {"btn_lost"}}}) {
        replyWith(command, GetParam());
        for (const char* step : steps) tapIfShown(step);
        // For buyBackPartner this is a second yes: the one in its steps accepts the offer, this
        // one answers the question after it.
        tapIfShown("btn_yes");
        tapIfShown("确定");
        for (const char* dialog : {"ThroneRedeem", "ThroneRedemption", "ThronePrison", "ThroneLostMercenary"})
            kit().dialogs.closeDialog(dialog);
        settle();
    }
    // A lost mercenary's offer that runs out fetches the list again.
    holdItem(55, 1000);
    replyWith("getBeRobInfo", R"([1,[{"pid":1,"reward":1,"tsleft":1}]])");
    tapIfShown("btn_lost");
    // Set while the offer still has its second to run, so the fetch that follows its end gets the
    // bad reply.
    replyWith("getBeRobInfo", GetParam());
    wait(3);
    kit().dialogs.closeDialog("ThroneLostMercenary");
    // Any result but 0 is a home's state; one that is not 1 leads to the building site.
    send("getMyManor", {"btn_state"});
    toasts();
    if (!alert().empty()) tapIfShown("确定");
    // A level or a technology that the tables lack leaves its lines out.
    for (const auto& problem : problems())
        EXPECT_THAT(problem, testing::AnyOf(HasSubstr("does not fit"), HasSubstr("has no row")))
            << GetParam();
    EXPECT_THAT(screen(), testing::AnyOf("ThroneMap", "ThroneMy"));
}

// They cover a lone result, an object or a text where a list is due, fields of the wrong type,
// negative and huge times, a result other than 1, and a reply that is no array at all.
INSTANTIATE_TEST_SUITE_P(Payloads, BadHomeReplies,
                         testing::Values("[1]", "[1,{}]", R"([1,"abc"])",
                                         R"([1,[{"pid":"x","pinfo":7,"equip":{}}]])",
                                         R"([1,[{"sid":99999,"tsleft":"x"},{"etype":77}],{"tsleft":-3}])",
                                         R"([1,2,{"time":-1e300}])", "[7,[]]", "{}"));

} // namespace
} // namespace ember
