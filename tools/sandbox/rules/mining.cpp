/*
 * Reads what lies under the ground from the data file into one world-wide state, and fills each
 * player's two mines from it by the world's dice. The digMineOf and smallMineOf accessors make a
 * mine when its stored size is wrong, so a mine read straight from the player's state may still be
 * empty. The dig map's shovels grow only when digMineOf is called, from the time passed since the
 * last count.
 */
#include "sandbox/rules/mining.h"

#include <fstream>

namespace sandbox {

void seedMining(Realm& realm, const std::string& resourceFolder) {
    std::ifstream file(resourceFolder + "/sandbox/mining.json");
    const Json data = file ? readDocument(file, true) : Json::object();
    MineGround& ground = stateOf<MineGround>(realm.world);
    // This replaces the whole ground, so the settings from "smallMine" must be read after it or
    // they would be wiped. Without a file both objects are empty and the defaults stand.
    ground = data.value("digMap", Json::object()).get<MineGround>();
    const Json small = data.value("smallMine", Json::object());
    ground.freeDigsADay = small.value("freeDigsADay", 2);
    ground.richDeposits = small.value("rich", 8);
    ground.gems = small.value("gems", std::vector<int>{101});
    ground.poorOre = small.value("poorOre", std::array<Amount, 2>{1, 3});
    ground.richOre = small.value("richOre", std::array<Amount, 2>{4, 8});
    // One default entry, of weight 1 and code 0, keeps the list from being empty.
    if (ground.contents.empty()) ground.contents.push_back({});
}

int shovelCap(int level) {
    // The division drops the remainder, so the cap rises once every five levels: 34 gives 120, 35
    // gives 150, and 60 reaches the limit of 300.
    return level <= 30 ? 120 : std::min(300, 120 + 30 * ((level - 30) / 5));
}

void newDigMap(Realm& realm, DigMine& mine) {
    const MineGround& ground = stateOf<MineGround>(realm.world);
    int total = 0;
    for (const auto& content : ground.contents) total += content.weight;
    mine.cells.assign(mineSide * mineSide, 0);
    for (int& cell : mine.cells) {
        int roll = realm.world.dice.between(1, std::max(1, total));
        for (const auto& content : ground.contents) {
            // The roll falls by each weight until it is used up. With weights 5 and 3, a roll of 6
            // leaves 1 after the first entry and lands on the second.
            if ((roll -= content.weight) > 0) continue;
            cell = content.code;
            break;
        }
    }
    // The entrance counts as dug from the start, at index 49 × 100 + 0 = 4900.
    mine.cells[(entranceX - 1) * mineSide + entranceY - 1] = 9;
}

DigMine& digMineOf(Realm& realm, Player& player) {
    DigMine& mine = stateOf<DigMine>(player);
    const double now = realm.now();
    if (mine.cells.size() != mineSide * mineSide) {
        newDigMap(realm, mine);
        mine.shovels = stateOf<MineGround>(realm.world).firstShovels;
        mine.shovelsCounted = now;
    }
    constexpr double shovelSeconds = 120;
    const auto grown = static_cast<Amount>((now - mine.shovelsCounted) / shovelSeconds);
    // Only whole intervals are taken off the clock, so the rest counts towards the next shovel:
    // after 300 seconds 2 shovels grow and 60 seconds stay. Time spent at the cap is used up too,
    // and a stock above the cap is not cut down.
    mine.shovelsCounted += static_cast<double>(grown) * shovelSeconds;
    if (mine.shovels < shovelCap(player.ulv))
        mine.shovels = std::min<Amount>(shovelCap(player.ulv), mine.shovels + grown);
    return mine;
}

void newSmallMine(Realm& realm, SmallMine& mine) {
    const MineGround& ground = stateOf<MineGround>(realm.world);
    mine.deposits.assign(25, {});
    std::vector<int> order(25);
    for (int i = 0; i < 25; ++i) order[i] = i;
    // The gem and the rich deposits go to places drawn by lot; the rest is poor ore.
    for (int i = 24; i > 0; --i) std::swap(order[i], order[realm.world.dice.between(0, i)]);
    mine.deposits[order[0]].rich = 2;
    // The first place drawn holds the gem, which leaves 24 for rich deposits whatever the data
    // asks for.
    for (int i = 1; i <= std::min(ground.richDeposits, 24); ++i) mine.deposits[order[i]].rich = 1;
}

SmallMine& smallMineOf(Realm& realm, Player& player) {
    SmallMine& mine = stateOf<SmallMine>(player);
    if (mine.deposits.size() != 25) newSmallMine(realm, mine);
    return mine;
}

} // namespace sandbox
