#pragma once

#include "drive/driver.h"

namespace ember {

/// The arguments that a command may need, as the sandbox's world supplies them for the player logged in:
/// the player's pieces, partners and items, other players and the player's guild, a mail, the home's cell
/// and the cells around it that hold something, a skill, small numbers and texts.
std::vector<Params> argumentLists(drive::Driver& driver);

/// What a player does first, so that the world holds what some commands need and the ready-made players
/// lack: a tower entered, a home built, a team founded, a guild led.
std::vector<std::pair<std::string, Params>> preparations(const std::string& account);

} // namespace ember
