/*
 * Runs the sign-up for the team battle: one of four panels is shown by the player's state, beside
 * a countdown to the next match. Opening asks the server for the current state, and the reply
 * fills the shared state, the labels and the panels. Joining, cancelling and founding each change
 * that state once the server has answered and then redraw the panels. The state lives in a
 * service, so the roster screen finds the team that was stored here.
 */
#include "features/guild/wars/team_signup.h"

#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/tutorials.h"
#include "core/scheduler.h"
#include "kit/time_format.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember {
namespace {

using wars::TeamState;

/// Joining and founding need this combat power; founding costs diamonds.
constexpr Amount leastPower = 1200, foundingPrice = 50;

/// The panel of each state, by its number; a match being fought shows none.
constexpr std::array<std::pair<TeamState, const char*>, 4> panels{{{TeamState::Leading, "pnl_leader"},
                                                                   {TeamState::SignedUp, "pnl_signed"},
                                                                   {TeamState::Free, "pnl_signup"},
                                                                   {TeamState::Member, "pnl_member"}}};

} // namespace

TeamSignUp::TeamSignUp(GameParts& game)
    : Screen(game.kit, "res/ui/gvg.json"), game_(game), state_(game.services.get<wars::TeamBattleState>()) {
    // No panel is shown until a reply has set the state.
    for (const auto& [state, panel] : panels) ui.node(panel).setVisible(false);
    ui.label("lbl_prize1").setText(tr("队长奖励: 神器碎片, 海量金币"));
    ui.label("lbl_prize2").setText(tr("队员奖励: 大量金币"));
    // Wraps an action so that mayAct is asked at the moment of the press, not when the button is
    // set up. Help stays outside it and works during a match too.
    const auto acting = [this](Callback action) {
        return [this, action = std::move(action)] {
            if (mayAct()) action();
        };
    };
    onClick("btn_join", acting([this] { join(); }));
    onClick("btn_cancel", acting([this] { cancel(); }));
    onClick("btn_create", acting([this] { found(); }));
    onClick("btn_manage", acting([this] { switchTo(route::GvgDetail{}); }));
    onClick("btn_view", acting([this] { switchTo(route::GvgDetail{}); }));
    onClick("btn_help", [this] { showDialog(route::HelpDialog{"helpGvg"}); });
    scheduleNode(root(), 1, [this] { tick(); });
}

void TeamSignUp::onShow(const route::GvgUI&) {
    requestAlert<wars::MyTeamBattle>({}, [this](const wars::MyTeamBattle& mine) { take(mine); });
}

// During a match only the message and the state are taken; the stored team and time stay as they
// were. Otherwise a reply without members means no team, so an old one is forgotten.
void TeamSignUp::take(const wars::MyTeamBattle& mine) {
    state_.ret = mine.state;
    const bool fighting = mine.state == TeamState::Fighting;
    ui.node("pnl_time").setVisible(!fighting);
    ui.node("lbl_match").setVisible(fighting);
    if (fighting) {
        toast(mine.text);
        ui.label("lbl_match").setText(mine.text);
        ui.label("lbl_state").setText(tr("正在团战中"));
    } else {
        ui.label("lbl_state").setText(tr("即将进行下一场战斗"));
        if (mine.members) {
            state_.takeTeam(mine.members, mine.leader);
        } else {
            state_.forgetTeam();
        }
        // A missing time counts as 0, which mayAct treats as a match in progress.
        state_.time = mine.time.value_or(0);
        showTime();
    }
    if (mine.prize) showPrize(*mine.prize);
    showPanels();
}

void TeamSignUp::showPrize(ServerKey item) {
    // For an item not in the table the general prize texts from the constructor remain.
    if (!game_.tables.cfgItem.lookup(item)) return;
    const std::string name = game_.tables.getItemName(item);
    ui.label("lbl_prize1").setText(tr("队长奖励: 神器碎片*1,金币     冠军队长:{1} * 2", name));
    ui.label("lbl_prize2").setText(tr("队员奖励: 金币         冠军队员:{1} * 1", name));
}

// At most one panel matches. Fighting is not in the table, so in that state all of them are
// hidden.
void TeamSignUp::showPanels() {
    for (const auto& [state, panel] : panels) ui.node(panel).setVisible(state == state_.ret);
}

// Shows first and counts down after: from 2 the label reads 2, 1, 0 and then stays at 0, as the
// time never drops below it here.
void TeamSignUp::tick() {
    showTime();
    if (state_.time > 0) --state_.time;
}

void TeamSignUp::showTime() {
    ui.label("lbl_time").setText(timeFormatNumber(static_cast<double>(state_.time)));
}

// A countdown at 0 blocks with a message. With time left, the state can still be Fighting, as it
// is before the first reply, and then the press is ignored silently.
bool TeamSignUp::mayAct() {
    if (state_.time <= 0) {
        toast(tr("正在比赛中,请稍后..."));
        return false;
    }
    return state_.ret != TeamState::Fighting;
}

void TeamSignUp::join() {
    // The power is tested before anything is sent: 1199 is turned away, 1200 goes through.
    if (game_.user.zhanli < leastPower) return toast(tr("战力1200以上可以加入队伍"));
    requestAlert<wars::Joined>({}, [this](const auto&) {
        // Signing up brings no team yet, so only the state changes and the stored team is left
        // alone.
        state_.ret = TeamState::SignedUp;
        showPanels();
        toast(tr("加入成功"));
    });
}

void TeamSignUp::cancel() {
    requestAlert<wars::Cancelled>({}, [this](const auto&) {
        state_.ret = TeamState::Free;
        // Forget the team together with the state, or the roster screen would still find the old
        // members.
        state_.forgetTeam();
        showPanels();
    });
}

void TeamSignUp::found() {
    alertYesNo({.title = tr("创建队伍"), .message = tr("创建队伍需要50钻石,是否继续?"), .onYes = [this] {
                    // The power is tested after the confirmation, so the question about diamonds
                    // appears even to a player who is too weak.
                    if (game_.user.zhanli < leastPower) return toast(tr("战力1200以上可以创建队伍"));
                    requestAlert<wars::Founded>(
                        {},
                        [this](const wars::Founded& team) {
                            state_.ret = TeamState::Leading;
                            state_.takeTeam(team.members, team.leader);
                            showPanels();
                            // The price is deducted only on success, and the header is refreshed
                            // after it to show the new amount. The dialog's text names the same
                            // 50.
                            game_.user.ug -= foundingPrice;
                            game_.services.get<HomeService>().refreshUinfoDisplay();
                        },
                        [this](const Reply& refusal) {
                            state_.ret = TeamState::Free;
                            toast(refusal.message());
                        });
                }});
}

} // namespace ember
