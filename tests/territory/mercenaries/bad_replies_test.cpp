/*
 * Answers the roster, draw and wish commands with replies of the wrong shape and checks that the
 * client carries on to the map. The test first prepares a unit for each kind of step, then breaks
 * the two roster queries, then each step from a newly opened roster, and last the draw and the
 * wish pool. A bad reply has to be in place before the tap that sends its command.
 */
#include "territory/mercenaries/roster_fixture.h"

namespace ember {
namespace {

/// One command of the mercenaries and the wish pool, and the taps that send it from a fresh roster.
struct Step {
    const char* command;
    Texts taps;
};

// Row 1 is the dead partner and row 2 the injured one, so the same buttons send revive commands on
// one and heal commands on the other. The last two steps share their taps because a recruit is
// followed by a reload of the idle list.
const Step steps[] = {
    {"relivePartnerAtOnce", {"btn_healnow#1"}},
    {"healPartnerAtonce", {"btn_healnow#2"}},
    {"getReliveTime", {"btn_heal#1"}},
    {"relivePartner", {"btn_heal#1", "btn_yes"}},
    {"healPartner", {"btn_heal#2"}},
    {"reCall", {"btn_goout", "btn_recall"}},
    {"employPartner", {"btn_free", "btn_hire", "btn_yes"}},
    {"breakPartner", {"btn_free", "btn_decompose", "解雇"}},
    {"changePartnerBySuipian", {"btn_free", "btn_recruit"}},
    {"getNotUsePartner", {"btn_free", "btn_recruit"}},
};

/// Replies that do not keep their shape: a toast or nothing, never a crash.
class BadRosterReplies : public Roster, public testing::WithParamInterface<const char*> {
protected:
    void tapAll(const Texts& taps) {
        for (const std::string& target : taps) {
            // A missing target ends the taps without failing; the check on the sent commands tells
            // whether they got far enough.
            if (!shows(target)) return;
            tap(target);
        }
        settle();
        // A question left open is cancelled where it can be, so that the clean-up confirms
        // nothing.
        if (!alert().empty()) tap(shows("btn_cancel") ? "btn_cancel" : "确定");
        settle();
    }
};

TEST_P(BadRosterReplies, AreToldAndLeftAside) {
    hurt(partner(0), 0);
    hurt(partner(1), 3000);
    const sandbox::Manor& at = home();
    // One cell at one second per cell: the wait of 3 seconds below lets the unit arrive, and only
    // a unit that stays can be recalled.
    sandbox::launchMarch(server().realm, {.uid = me(),
                                          .action = sandbox::action::collect,
                                          .from = {at.x, at.y},
                                          .to = {at.x + 1, at.y},
                                          .units = {partner(2)},
                                          .secondsPerCell = 1});
    camp().recruits.push_back({.partnerid = 424242, .mainp = 1, .name = "阿丁", .quality = 9});
    // The dismiss button needs a umid above 30.
    game().user.umid = 40;
    openMap();
    wait(3);
    for (const char* query : {"getMyPartnerInfo", "getNotUsePartner"}) {
        replyWith(query, GetParam());
        tap("btn_mercenary");
        settle();
        if (isOpen("ThroneDefense")) closeRoster();
    }
    for (const Step& step : steps) {
        openRoster();
        replyWith(step.command, GetParam());
        // Without this, a request sent while the roster opened could satisfy the check below.
        forgetRequests();
        tapAll(step.taps);
        EXPECT_THAT(commands(), Contains(step.command)) << GetParam();
        wait(1.5);
        if (isOpen("ThroneRecruit")) tap("btn_cancel");
        if (isOpen("ThroneDefense")) closeRoster();
    }
    open("ThroneDraw");
    replyWith("randPartner", GetParam());
    tap("btn_draw");
    wait(3);
    tap("btn_close");
    tap("btn_vow");
    settle();
    if (isOpen("ThroneVow")) {
        replyWith("buyWishAward", GetParam());
        tap("btn_wish4");
        settle();
        tap("btn_close");
    }
    // Complaints about a reply's shape are allowed here; a problem with other wording fails.
    for (const auto& problem : problems()) EXPECT_THAT(problem, HasSubstr("does not fit")) << GetParam();
    EXPECT_FALSE(shows("lbl_error")) << GetParam();
    EXPECT_EQ(screen(), "ThroneMap");
    toasts();
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, BadRosterReplies,
    testing::Values("[1]", "[1,{}]", R"([1,"abc",{}])", R"([1,[{}],[]])", "{}", R"([2,"否"])",
                    R"([1,[1],"x",1e300])",
                    R"([1,[[{"partnerid":"x","quality":99,"mainp":-4,"ismove":1,"tx":5}],"y"],7])",
                    R"([1,99,{"itemid":"x"},[{"eid":"y","etype":42}]])"));

} // namespace
} // namespace ember
