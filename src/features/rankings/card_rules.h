#pragma once

#include <string_view>

#include "model/config_data.h"
#include "model/guild.h"
#include "model/player_detail.h"
#include "model/props.h"

/// What the player card shows and offers, as plain rules.
namespace ember::rankings {

/// What the card's two buttons do.
enum class CardActions {
    /// Chat: ignoring the player; elsewhere neither button shows.
    Ignore = 0,
    Close = 1,
    KickOrAppoint = 2,
    DemoteOrTransfer = 3,
    /// The country raid's attack.
    Attack = 4,
};

/// A leader sees a vice leader's demotion and transfer, a leader or vice leader a plain member's kick and
/// appointment; anyone else only closes the card.
CardActions clubActionsOf(Post member, Post own);
/// By the mode that the card was opened in; `member` and `own` count only in "club".
CardActions actionsOf(std::string_view mode, Post member, Post own);

/// Titles beyond this one are not shown on the card.
constexpr int lastShownTitle = 9;

/// The card's attributes, summed the way the character screen sums the player's own.
Props cardAttributes(const ConfigData& tables, const PlayerDetail& detail);

/// The worn pieces by slot, 1 to 10; a piece that fits no slot is left out.
std::array<Equip, 11> bySlot(const std::vector<Equip>& worn);

} // namespace ember::rankings
