#pragma once

#include <array>

#include "sandbox/realm.h"
#include "sandbox/wire.h"

namespace sandbox {

namespace item {
constexpr int ore = 56, ironSand = 57;
} // namespace item

/// What the data file says lies under the ground.
struct MineGround {
    struct Content {
        int code = 0, weight = 1, itemid = 0;
        Amount least = 0, most = 0;
    };
    static constexpr const char* key = "mine-ground";
    std::vector<Content> contents;
    int firstShovels = 60;
    int freeDigsADay = 2, richDeposits = 8;
    std::vector<int> gems;
    std::array<Amount, 2> poorOre{1, 3}, richOre{4, 8};
};
SANDBOX_FIELDS(MineGround::Content, code, weight, itemid, least, most)
SANDBOX_FIELDS(MineGround, contents, firstShovels, freeDigsADay, richDeposits, gems, poorOre, richOre)

/// Reads the data file among the resources, once for a world.
void seedMining(Realm& realm, const std::string& resourceFolder);

constexpr int mineSide = 100;
constexpr int entranceX = 50, entranceY = 1;

/// One player's dig map, shovels and auto-mining.
struct DigMine {
    struct Run {
        bool started = false;
        double endsAt = 0;
    };
    static constexpr const char* key = "dig-mine";
    /// By (x − 1) × 100 + (y − 1): 9 dug, else what lies there. Empty until the first look.
    std::vector<int> cells;
    Amount shovels = 0;
    /// When the shovels were last counted.
    double shovelsCounted = 0;
    double resetOpensAt = 0;
    int autolv = 1;
    std::array<Run, 3> runs{};
};
SANDBOX_FIELDS(DigMine::Run, started, endsAt)
SANDBOX_FIELDS(DigMine, cells, shovels, shovelsCounted, resetOpensAt, autolv, runs)

/// The older mine of 25 deposits.
struct SmallMine {
    struct Deposit {
        /// 0 poor ore, 1 rich ore, 2 the gem.
        int rich = 0;
        bool dug = false;
    };
    static constexpr const char* key = "small-mine";
    std::vector<Deposit> deposits;
};
SANDBOX_FIELDS(SmallMine::Deposit, rich, dug)
SANDBOX_FIELDS(SmallMine, deposits)

/// The player's dig map, made on the first look and brought up to the clock.
DigMine& digMineOf(Realm& realm, Player& player);
void newDigMap(Realm& realm, DigMine& mine);
int shovelCap(int level);
SmallMine& smallMineOf(Realm& realm, Player& player);
void newSmallMine(Realm& realm, SmallMine& mine);

} // namespace sandbox
