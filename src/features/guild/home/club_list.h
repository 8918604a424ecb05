#pragma once

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The guilds on offer to a player in none: to join at once or to ask for, a search by id, and founding one.
class ClubList final : public Screen<route::ClubUI> {
public:
    explicit ClubList(GameParts& game);

    /// Joins the first guild that the server finds; nothing in the game calls it.
    void quickJoin();

private:
    void onShow(const route::ClubUI&) override;
    void rebuildSoon();
    void rebuild();
    void fillRow(const Ui& row, std::size_t index);
    void join(Amount cid);
    void apply(Amount cid);

    GameParts& game_;
    Timer rebuild_;
};

namespace guild {
/// What follows the player's entry into a guild from the list: the guild model and its mirrors, the guild
/// home, the growth task, and the chat server.
void entered(GameParts& game, const MyClub& club);
} // namespace guild

} // namespace ember
