#pragma once

#include "sandbox/rules/marches.h"

/// Players' homes in the territory: building one, and the record that the client reads of it.
namespace sandbox {

struct Manor {
    static constexpr const char* key = "throne-home";
    /// Nothing has been built until the building began.
    bool begun = false;
    /// When it stands.
    double readyAt = 0;
    int x = 0, y = 0;
    int mlv = 1;
    int scout = 0, protect = 0, freeheal = 0, pray = 0;
    /// The highest level of the world's bosses beaten.
    int bossid = 0;
    Amount manorhp = 1000;
    /// When the next free move of the home comes.
    double freeMoveAt = 0;
};
SANDBOX_FIELDS(Manor, begun, readyAt, x, y, mlv, scout, protect, freeheal, pray, bossid, manorhp, freeMoveAt)

/// Bosses that must have fallen before a home may be built, and how long the building takes.
constexpr int homeGate = 15;
/// As the building site promises it.
constexpr double homeBuildSeconds = 60;
/// Where the ready-made account "late" has its home, or the free cell nearest to it.
constexpr Cell lateHome{64, 118};

/// The player's home once it stands; null before.
Manor* standingHome(Realm& realm, Player& player);
/// Begins the building at a free cell; refuses below the gate or when one is begun already.
double beginHome(Realm& realm, Player& player);
/// Whether a player's home stands at that cell.
bool isHomeAt(Realm& realm, int x, int y);
/// A home that stands already, grown and stocked, at the free cell nearest to that one.
void giveHome(Realm& realm, Player& player, int aroundX, int aroundY);

/// The reply of "getMyManor": [2] for none, [3, seconds left] while it is being built, else
/// [1, the home's record, warnings, bounties].
Json homeReply(Realm& realm, Player& player, Json warnings);

} // namespace sandbox
