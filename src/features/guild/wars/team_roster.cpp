/*
 * Shows the members of the player's team with their combat power and skills, and lets the leader
 * swap a member for diamonds. Opening takes the team from the state shared with the sign-up screen
 * and asks the server only if that state holds none. The screen then works on its own copies of
 * members and leader, from which each redraw starts. A replacement writes its result both to these
 * copies and to the shared state, so that the two screens agree.
 */
#include "features/guild/wars/team_roster.h"

#include <algorithm>

#include "contracts/challenges.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/shell.h"
#include "engine/widgets/list_view.h"
#include "model/config_data.h"
#include "model/ledger.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {
namespace {

using wars::GvgMemberEntry;
using wars::TeamState;

// The confirmation text in replace spells out this price as well, so the two have to change
// together.
constexpr Amount replacingPrice = 10;

} // namespace

// Sorts on two levels: being the leader beats any power. A leader with 900 and members with 500
// and 300 come out as 900, 300, 500.
std::vector<GvgMemberEntry> rosterOrder(std::vector<GvgMemberEntry> members, Amount leader) {
    std::ranges::stable_sort(members, [leader](const GvgMemberEntry& a, const GvgMemberEntry& b) {
        if ((a.uid == leader) != (b.uid == leader)) return a.uid == leader;
        return a.zhanli < b.zhanli;
    });
    return members;
}

// Reads a comma-separated list and fills the places from the front. "12,7" gives 12, 7 and four
// zeros; entries after the sixth are ignored, and no string gives all zeros.
std::array<int, 6> skillPlaces(const std::optional<std::string>& skills) {
    std::array<int, 6> places{};
    if (!skills) return places;
    std::size_t at = 0, start = 0;
    while (at < places.size() && start <= skills->size()) {
        // For the last entry find returns npos, which the minimum turns into the string's end.
        // Start then lands one past the size and ends the loop.
        const std::size_t comma = std::min(skills->find(',', start), skills->size());
        places[at++] = Value(skills->substr(start, comma - start)).integer();
        start = comma + 1;
    }
    return places;
}

TeamRoster::TeamRoster(GameParts& game) : Screen(game.kit, "res/ui/gvg-detail.json"), game_(game) {
    ui.label("lbl_team").setText(game.user.uname + tr("的小队"));
    ui.list("list_members").setModel(kit.engine.layouts.load("res/ui/gvg-item.json"));
    onClick("btn_refresh", [this] { refresh(); });
    onClick("btn_back", [this] { switchTo(route::GvgUI{}); });
}

void TeamRoster::onShow(const route::GvgDetail&) {
    game_.services.get<ShellService>().setMainHeaderVisible(true);
    const auto& state = game_.services.get<wars::TeamBattleState>();
    members_ = state.myMembers;
    team_ = state.myTeam;
    // Both values are needed to draw, so a missing one leads to the request instead.
    if (!members_ || !team_) return refresh();
    showRoster();
}

// While a match is fought the reply only brings a message, and the roster held so far is kept.
// Leading or belonging to a team replaces it; in the remaining states there is no team, so both
// copies are emptied.
void TeamRoster::refresh() {
    requestAlert<wars::MyTeamBattle>({}, [this](const wars::MyTeamBattle& mine) {
        if (mine.state == TeamState::Fighting) return toast(mine.text);
        if (mine.state == TeamState::Leading || mine.state == TeamState::Member) {
            members_ = mine.members;
            team_ = mine.leader;
            return showRoster();
        }
        members_.reset();
        team_.reset();
    });
}

void TeamRoster::showRoster() {
    if (!members_ || !team_) return;
    const bool leads = *team_ == game_.user.uid;
    ui.node("pnl_leader").setVisible(leads);
    ui.node("pnl_member").setVisible(!leads);
    auto members = rosterOrder(*members_, *team_);
    Amount total = 0;
    for (const GvgMemberEntry& member : members) total += member.zhanli;
    ui.label("lbl_total").setText(tr("总战力：{1}({2}/5)", total, members.size()));
    // Read before the list is moved into the row callback.
    const std::size_t count = members.size();
    ui.list("list_members").setRows(count, [this, all = std::move(members)](Node& row, std::size_t index) {
        drawRow(row, all[index], all[index].uid == *team_);
    });
}

void TeamRoster::drawRow(const Ui& row, const GvgMemberEntry& member, bool isLeader) {
    row.image("img_head").setPicture(getUserHeadImg(member.ujob, member.sex));
    onClick(row.node("img_head_frame"),
            [this, uid = member.uid] { game_.services.get<ChallengeService>().showPlayerCard(uid, ""); });
    row.label("lbl_name").setText(member.uname);
    row.label("lbl_power").setText(tr("战力:") + toText(member.zhanli));
    const std::array<int, 6> skills = skillPlaces(member.skill);
    for (std::size_t at = 0; at < skills.size(); ++at) {
        Image& place = row.image("img_skill" + std::to_string(at + 1));
        // The place is hidden both for an id of 0 and for an id that the skill table does not
        // have.
        const Value* skill = skills[at] != 0 ? game_.tables.cfgSkill.lookup(ServerKey(skills[at])) : nullptr;
        place.setVisible(skill != nullptr);
        if (skill) place.setPicture("res/skill/" + (*skill)["picindex"].text() + ".png");
    }
    row.node("img_leader").setVisible(isLeader);
    // Only the leader may replace, and not themselves. For the other rows the button is hidden and
    // gets no handler.
    const bool replaceable = !isLeader && *team_ == game_.user.uid;
    row.node("btn_replace").setVisible(replaceable);
    if (replaceable) onClick(row.node("btn_replace"), [this, uid = member.uid] { replace(uid); });
}

void TeamRoster::replace(Amount uid) {
    alertYesNo({.title = tr("更换队员"), .message = tr("更换队员需要10钻石,是否继续?"), .onYes = [this, uid] {
                    requestAlert<wars::Replaced>({uid}, [this](const wars::Replaced& team) {
                        // The diamonds are taken off locally only in the handler of the reply, so
                        // asking or declining costs nothing. The header is refreshed afterwards to
                        // show the new amount.
                        game_.ledger.addUserUg(-replacingPrice);
                        game_.services.get<HomeService>().refreshUinfoDisplay();
                        members_ = team.members;
                        team_ = team.leader;
                        auto& state = game_.services.get<wars::TeamBattleState>();
                        state.takeTeam(team.members, team.leader);
                        // Without members in the reply there is nothing to draw, as showRoster
                        // would return at once.
                        if (team.members) showRoster();
                    });
                }});
}

} // namespace ember
