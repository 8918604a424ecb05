#pragma once

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The guild championship: its sign-up, the results of the stage and the pairings of the next.
class Championship final : public Dialog<route::ClubView> {
public:
    explicit Championship(GameParts& game);

private:
    void onShow(const route::ClubView& args) override;
    void showSignUp(const route::ClubView& args);
    void showStage(int stage);
    void showResults(const std::vector<CvcMatchEntry>& matches);
    void showPairings(std::vector<CvcEntrantEntry> entrants);
    void showCount(Amount count);
    void tick();

    void signUp();
    void openDetail(const CvcMatchEntry& match, int matches);
    Amount guildId() const;

    GameParts& game_;
    int type_ = route::ClubView::Closed;
    Amount time_ = 0;
};

namespace wars {
/// 1 to 7, whatever the server says.
int heldStage(int stage);
/// In the order of the pairings: by `week` down, then by `gid`.
std::vector<CvcEntrantEntry> pairingOrder(std::vector<CvcEntrantEntry> entrants);
} // namespace wars

} // namespace ember
