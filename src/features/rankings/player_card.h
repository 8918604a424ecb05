#pragma once

#include <memory>

#include "battle/role.h"
#include "contracts/challenges.h"
#include "features/rankings/card_rules.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Another player's card: the figure on its mount, what they wear, their attributes and title, a friend
/// request, and the buttons of the mode it was opened in.
class PlayerCard final : public Dialog<route::PvpDetail> {
public:
    explicit PlayerCard(GameParts& game);

    /// In a guild member's card, closing goes back to the member list.
    void close() override;

private:
    void onShow(const route::PvpDetail& args) override;
    void titleButtons();
    void fill(const PlayerDetail& detail);
    void showSlots();
    void showFigure();
    void showTitle();
    void openPiece(int slot);

    void firstButton();
    void secondButton();
    void ignore();
    void kick();
    void demote();
    void appoint();
    void transfer();
    /// Sends a leader's action on the member shown; on success the guild is loaded anew and the card goes
    /// back to the member list.
    template <class Action>
    void act(std::string done);
    void backToMembers();
    Post ownPost() const;
    Amount guildId() const;

    GameParts& game_;
    Amount uid_ = 0;
    std::string mode_;
    rankings::CardActions actions_ = rankings::CardActions::Ignore;
    Owned<void()> onAttack_;
    PlayerDetail shown_;
    std::array<Equip, 11> uequips_;
    std::unique_ptr<battle::Role> role_;
    /// Turns the figure between attacking and standing; one for whichever figure shows.
    Timer turns_;
    bool attacking_ = false;
};

} // namespace ember
