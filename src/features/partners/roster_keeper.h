#pragma once

#include "contracts/game_parts.h"
#include "kit/component.h"
#include "model/partners.h"
#include "model/user.h"

namespace ember {
struct PartnerDismissed;
namespace partners {
struct Roster;
} // namespace partners

/// Keeps `Game::roster` in step with the server: who is on it, and who fights.
class RosterKeeper final : Component {
public:
    static constexpr int firstLevel = 15;

    explicit RosterKeeper(GameParts& game) : Component(game.kit), game_(game) {}

    /// Whether the roster is missing, or was fetched at another level of the player.
    bool isStale() const { return fetchedAtLevel_ != game_.user.ulv; }
    /// Empties the roster and fetches it. Does nothing below `firstLevel`.
    void reload();
    /// Takes the entries of the reply to "getPartnerLoyalty".
    void updateLoyalty(const std::vector<PartnerLoyalty>& entries);
    void toggleFighting(PartnerId id);
    /// Asks first.
    void offerDismissal(const PartnerRecord& partner);

    /// A fetch has ended, well or not.
    Signal<> reloaded;
    Signal<> fighterChanged;

private:
    void store(const partners::Roster& read);
    void dismiss(PartnerId id);
    void bookDismissal(PartnerId id, const PartnerDismissed& dismissed);

    GameParts& game_;
    int fetchedAtLevel_ = 0;
    int fetches_ = 0;
    /// The new-marks wait here while the roster is being fetched.
    std::map<PartnerId, std::set<int>> marks_;
};

} // namespace ember
