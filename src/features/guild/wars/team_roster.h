#pragma once

#include "contracts/guild.h"
#include "features/guild/wars/team_state.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The roster of the player's team of the team battle, where its leader replaces members.
class TeamRoster final : public Screen<route::GvgDetail> {
public:
    explicit TeamRoster(GameParts& game);

private:
    void onShow(const route::GvgDetail&) override;
    void refresh();
    void showRoster();
    void drawRow(const Ui& row, const wars::GvgMemberEntry& member, bool isLeader);
    void replace(Amount uid);

    GameParts& game_;
    std::optional<std::vector<wars::GvgMemberEntry>> members_;
    std::optional<Amount> team_;
};

/// The leader first, then the others by rising combat power.
std::vector<wars::GvgMemberEntry> rosterOrder(std::vector<wars::GvgMemberEntry> members, Amount leader);
/// The skills of the six places: an id, or 0 where the place shows none.
std::array<int, 6> skillPlaces(const std::optional<std::string>& skills);

} // namespace ember
