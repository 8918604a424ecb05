/*
 * Keeps the territory map as a sparse table of occupied cells, seeds it once per world from a data
 * file and answers lookups on it. Everything lives in one `WorldMap` in the world's state, where a
 * cell without an entry is empty ground. Seeding runs from the fixed to the random: castles, then
 * single objects, then fields and homes on what remains. Other rules read through `cellAt`,
 * `cellsAround` and `homeOf` and write through `setCell` and `clearCell`, while `toJson` adds
 * names and territory only when a cell is sent.
 */
#include "sandbox/rules/world_map.h"

#include <cmath>
#include <fstream>
#include <random>

#include "sandbox/rules/guilds.h"
#include "sandbox/rules/population.h"
#include "sandbox/wire.h"

namespace sandbox::world {

SANDBOX_FIELDS(Cell, x, y, type, level, uid, cid, bossid, temphp, fire, rob, protect, store, castle, buildcid)
SANDBOX_FIELDS(Castle, id, level, x, y, originX, originY, blocksX, blocksY, order, cid)
SANDBOX_FIELDS(GuardPost, x, y, uname, mercenaries)

namespace {

// The cells are ordered by key, hence by x and then y, and that order decides which cell a scan
// such as `homeOf` meets first.
struct WorldMap {
    static constexpr const char* key = "worldMap";
    bool seeded = false;
    /// By 200 × (x − 1) + (y − 1).
    std::map<int, Cell> cells;
    std::vector<Castle> castles;
    std::vector<GuardPost> guardPosts;
};
SANDBOX_FIELDS(WorldMap, seeded, cells, castles, guardPosts)

constexpr int keyOf(int x, int y) {
    // Runs from 0 for (1, 1) to 39,999 for (200, 200); (100, 97) gives 19,896. It is unique only
    // on the map: (1, 201) would give 200, the key of (2, 1), so coordinates must be checked or
    // clamped beforehand.
    return side * (x - 1) + (y - 1);
}

WorldMap& mapOf(Realm& realm) {
    return stateOf<WorldMap>(realm.world);
}

// An unknown name gives 0, the same value as for a building that no guild holds.
Amount guildNamed(Realm& realm, const std::string& cname) {
    for (const Guild& guild : allGuilds(realm)) {
        if (guild.cname == cname) return guild.cid;
    }
    return 0;
}

void put(WorldMap& map, const Cell& cell) {
    // A cell off the map is dropped silently, and an occupied one is replaced as a whole, so in
    // seeding the later row wins.
    if (onMap(cell.x, cell.y)) map.cells[keyOf(cell.x, cell.y)] = cell;
}

void seedCastles(Realm& realm, WorldMap& map, const Json& data) {
    // Counting starts at 1 because `toJson` sends 0 for a cell that lies in no castle's territory.
    int order = 1;
    for (const Json& row : data.value("castles", Json::array())) {
        // The columns are id, level, anchor, origin and blocks, with the holding guild's name as
        // an optional ninth.
        Castle castle{
            row.at(0), row.at(1),
            row.at(2), row.at(3),
            row.at(4), row.at(5),
            row.at(6), row.at(7),
            order++,   guildNamed(realm, row.size() > 8 ? row.at(8).get<std::string>() : std::string{})};
        map.castles.push_back(castle);
        put(map,
            {.x = castle.x, .y = castle.y, .type = type::castle, .level = castle.level, .cid = castle.cid});
        // The other three cells of the block repeat level and guild, so that any of them can be
        // shown by itself: an anchor at (50, 60) also fills (51, 60), (50, 61) and (51, 61).
        for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}})
            put(map, {.x = castle.x + dx,
                      .y = castle.y + dy,
                      .type = type::castlePart,
                      .level = castle.level,
                      .cid = castle.cid});
    }
}

/// The objects that the data file places one by one.
void seedPlaced(Realm& realm, WorldMap& map, const Json& data) {
    // A list that the data file lacks counts as empty, here and for the lists below.
    for (const Json& row : data.value("gateways", Json::array()))
        put(map, {.x = row.at(0), .y = row.at(1), .type = type::gateway, .level = row.at(2)});
    for (const Json& row : data.value("statues", Json::array())) {
        // The guild named is entered both as the present holder and as the builder.
        const Amount cid = guildNamed(realm, row.at(3));
        put(map, {.x = row.at(0),
                  .y = row.at(1),
                  .type = type::statue,
                  .level = row.at(2),
                  .cid = cid,
                  .castle = row.at(4),
                  .buildcid = cid});
    }
    for (const Json& row : data.value("flags", Json::array()))
        put(map, {.x = row.at(0),
                  .y = row.at(1),
                  .type = type::flag,
                  .level = 1,
                  .cid = guildNamed(realm, row.at(2))});
    // A row with level 0 makes a base still free for `placeCatapult`.
    for (const Json& row : data.value("catapults", Json::array()))
        put(map, {.x = row.at(0),
                  .y = row.at(1),
                  .type = type::catapult,
                  .level = row.at(2),
                  .cid = guildNamed(realm, row.at(3))});
    for (const Json& row : data.value("resourceFlags", Json::array()))
        put(map, {.x = row.at(0), .y = row.at(1), .type = type::resourceFlag, .level = 1});
    for (const Json& row : data.value("superPoints", Json::array()))
        put(map, {.x = row.at(0), .y = row.at(1), .type = row.at(2), .level = row.at(3), .store = 50000});
    // The boss id comes before the level in these rows, unlike the order of the fields below.
    for (const Json& row : data.value("bosses", Json::array()))
        put(map, {.x = row.at(0),
                  .y = row.at(1),
                  .type = type::boss,
                  .level = row.at(3),
                  .bossid = row.at(2),
                  .temphp = row.at(4)});
    // Posts are not cells: they are only remembered here, and the squads are sent when someone
    // looks at the building. Without a fourth column the hero stands alone.
    for (const Json& row : data.value("garrisons", Json::array()))
        map.guardPosts.push_back(
            {row.at(0), row.at(1), row.at(2), row.size() > 3 ? row.at(3).get<int>() : 0});
    for (const Json& row : data.value("treasures", Json::array()))
        put(map,
            {.x = row.at(0), .y = row.at(1), .type = type::treasure, .uid = computerNamed(realm, row.at(2))});
}

/// How far a castle's roads run from it along its row and its column.
constexpr int road = 9;

bool onRoadOrCastle(const WorldMap& map, int x, int y) {
    for (const Castle& castle : map.castles) {
        // The roads form a cross through the anchor: for a castle at (50, 60), from (50, 51) to
        // (50, 69) and from (41, 60) to (59, 60). The block's corner (51, 61) lies off the cross
        // and is protected only by its own entry in the map.
        if ((x == castle.x && std::abs(y - castle.y) <= road) ||
            (y == castle.y && std::abs(x - castle.x) <= road))
            return true;
    }
    return false;
}

/// By `keyOf`, whether a cell holds something or lies on a castle's road: the ground that no field takes.
std::vector<bool> takenGround(const WorldMap& map) {
    std::vector<bool> taken(side * side);
    for (const auto& [key, cell] : map.cells) taken[key] = true;
    for (const Castle& castle : map.castles) {
        // Marks the same cross that `onRoadOrCastle` tests, so a change to the roads belongs in
        // both. Near the edge an arm leaves the map, where `keyOf` would give another cell's index
        // or one outside the vector.
        for (int along = -road; along <= road; ++along) {
            if (onMap(castle.x, castle.y + along)) taken[keyOf(castle.x, castle.y + along)] = true;
            if (onMap(castle.x + along, castle.y)) taken[keyOf(castle.x + along, castle.y)] = true;
        }
    }
    return taken;
}

/// Fields scattered by the seed, richer toward the middle; and a home for every computer player.
void seedScattered(Realm& realm, WorldMap& map, const Json& data) {
    // One generator serves fields and homes, so with the same data and players a seed repeats the
    // same world. Adding, removing or reordering a draw changes everything after it.
    std::mt19937 dice(data.value("seed", 1u));
    const Json fields = data.value("fields", Json::object());
    const double density = fields.value("density", 0.08);
    const int highest = fields.value("highestLevel", 8);
    std::uniform_real_distribution<double> chance(0, 1);
    // Found once, for the 40,000 cells; a field never lands where another was put in this pass.
    const std::vector<bool> taken = takenGround(map);
    for (int x = 1; x <= side; ++x) {
        for (int y = 1; y <= side; ++y) {
            // A taken cell is skipped before the dice are thrown, so it uses up no draw.
            if (taken[keyOf(x, y)] || chance(dice) >= density) continue;
            // The larger of the two distances counts, which makes the levels fall in square rings,
            // from 0.005 at the middle to 0.995 at the edge.
            const double fromMiddle = std::max(std::abs(x - 100.5), std::abs(y - 100.5)) / 100;
            // With a highest level of 8, the middle gives 7.96, rounded to 8; (50, 100) gives
            // 3.96, so 4; the edge gives 0.04, which is raised to 1.
            const int level =
                std::clamp(static_cast<int>(std::round((1 - fromMiddle) * highest)), 1, highest);
            // Relies on food, wood and iron having consecutive numbers.
            const int kind = type::food + static_cast<int>(dice() % 3);
            put(map, {.x = x, .y = y, .type = kind, .level = level, .store = 1000L * level});
        }
    }
    const Json rivals = data.value("rivals", Json::object());
    const int aroundX = rivals.value("x", 100), aroundY = rivals.value("y", 100),
              spread = rivals.value("spread", 20);
    std::uniform_int_distribution<int> offset(-spread, spread);
    for (const auto& [uid, player] : realm.world.players) {
        // A player with an account is a real one and gets no home here.
        if (!player.account.empty()) continue;
        const int x = std::clamp(aroundX + offset(dice), 1, side),
                  y = std::clamp(aroundY + offset(dice), 1, side);
        // The search reads the same map that `put` writes to, so each home already placed blocks
        // its cell for the next player. If no cell is free, the player stays without a home.
        if (const auto free = nearestFreeCell(realm, x, y))
            put(map, {.x = free->first,
                      .y = free->second,
                      .type = type::home,
                      .level = 1 + static_cast<int>(dice() % 8),
                      .uid = uid,
                      .protect = static_cast<int>(dice() % 3 == 0)});
    }
}

} // namespace

// Guilds and computer players must already exist, since the rows refer to them by name and homes
// are given to the players found.
void seed(Realm& realm, const std::string& resourceFolder) {
    WorldMap& map = mapOf(realm);
    // The flag is set before anything is read, so a second call does nothing, even if the file was
    // missing the first time.
    if (std::exchange(map.seeded, true)) return;
    std::ifstream file(resourceFolder + "/sandbox/world.json");
    // Without the file there are no castles or placed objects, but fields and homes are still
    // scattered by the default values.
    const Json data = file ? readDocument(file, true) : Json::object();
    // Castles come first because fields and homes must keep off their roads; the scattering comes
    // last because it fills only free ground.
    seedCastles(realm, map, data);
    seedPlaced(realm, map, data);
    seedScattered(realm, map, data);
}

const std::vector<GuardPost>& guardPosts(Realm& realm) {
    return mapOf(realm).guardPosts;
}

// The pointer leads into the map: it survives changes to other cells, shows a later `setCell` on
// this one, and is invalid once the cell is cleared.
const Cell* cellAt(Realm& realm, int x, int y) {
    if (!onMap(x, y)) return nullptr;
    const auto& cells = mapOf(realm).cells;
    const auto found = cells.find(keyOf(x, y));
    return found == cells.end() ? nullptr : &found->second;
}

void setCell(Realm& realm, const Cell& cell) {
    // Emptying erases the entry instead of storing type 0, because lookups take any entry for
    // occupied ground.
    if (cell.type == 0) return clearCell(realm, cell.x, cell.y);
    put(mapOf(realm), cell);
}

void clearCell(Realm& realm, int x, int y) {
    if (onMap(x, y)) mapOf(realm).cells.erase(keyOf(x, y));
}

// Gives copies, so a caller can change the map while going through the result.
std::vector<Cell> cellsAround(Realm& realm, int x, int y, int reach) {
    // Found once: the whole map is 40,000 cells.
    const auto& cells = mapOf(realm).cells;
    std::vector<Cell> found;
    // The square is cut at the edges: x 3 with reach 5 looks at 1 to 8.
    for (int cx = std::max(1, x - reach); cx <= std::min(side, x + reach); ++cx) {
        for (int cy = std::max(1, y - reach); cy <= std::min(side, y + reach); ++cy) {
            if (const auto cell = cells.find(keyOf(cx, cy)); cell != cells.end())
                found.push_back(cell->second);
        }
    }
    return found;
}

std::optional<std::pair<int, int>> nearestFreeCell(Realm& realm, int x, int y) {
    const WorldMap& map = mapOf(realm);
    // Searches square rings outward. A reach of 199 is enough to get from one corner to the
    // opposite one, so from a start on the map every cell is tried before giving up.
    for (int reach = 0; reach < side; ++reach) {
        for (int cx = x - reach; cx <= x + reach; ++cx) {
            for (int cy = y - reach; cy <= y + reach; ++cy) {
                // Skips the inside of the square, which smaller rings have covered. Within a ring
                // the lowest x and then the lowest y wins, so around an occupied (10, 10) the
                // first try is (9, 9).
                if (std::max(std::abs(cx - x), std::abs(cy - y)) != reach || !onMap(cx, cy)) continue;
                // Roads have no entries in the map, so they need a test of their own.
                if (!map.cells.contains(keyOf(cx, cy)) && !onRoadOrCastle(map, cx, cy))
                    return std::pair{cx, cy};
            }
        }
    }
    return std::nullopt;
}

// Walks through the cells until it finds the home, so it is best called once and its result kept.
const Cell* homeOf(Realm& realm, Amount uid) {
    for (const auto& [key, cell] : mapOf(realm).cells) {
        if (cell.type == type::home && cell.uid == uid) return &cell;
    }
    return nullptr;
}

// The list can be changed by the caller. A castle's guild is stored here and again in its four
// cells, and a change to one does not reach the other.
std::vector<Castle>& castles(Realm& realm) {
    return mapOf(realm).castles;
}

const Castle* castleRuling(Realm& realm, int x, int y) {
    for (const Castle& castle : castles(realm)) {
        // The origin itself lies outside: with `originX` 40 and two blocks, the territory spans x
        // 41 to 56.
        if (x > castle.originX && x <= castle.originX + 8 * castle.blocksX && y > castle.originY &&
            y <= castle.originY + 8 * castle.blocksY)
            return &castle;
    }
    return nullptr;
}

Json toJson(Realm& realm, const Cell& cell) {
    std::string uname, cname;
    Amount cid = cell.cid;
    if (const auto player = realm.world.players.find(cell.uid); player != realm.world.players.end()) {
        uname = player->second.uname;
        // The cell's own guild goes first; the owner's guild fills in only where the cell has
        // none, as for a home seeded with just a uid.
        if (const Guild* guild = guildOf(realm, player->second); guild && cid == 0) cid = guild->cid;
    }
    for (const Guild& guild : allGuilds(realm)) {
        // A guild id that is not in the list leaves the name empty but is still sent.
        if (guild.cid == cid) cname = guild.cname;
    }
    const Castle* ruling = castleRuling(realm, cell.x, cell.y);
    // `cid` is who holds the cell, `cascid` who holds the territory around it, and they may
    // differ. A statue sends the castle it was built for, other cells the one whose territory they
    // lie in.
    return {{"x", cell.x},
            {"y", cell.y},
            {"type", cell.type},
            {"level", cell.level},
            {"uid", cell.uid},
            {"uname", uname},
            {"cid", cid},
            {"cname", cname},
            {"clv", cell.type == type::castle || cell.type == type::castlePart ? cell.level : 0},
            {"bossid", cell.bossid},
            {"temphp", cell.temphp},
            {"fire", cell.fire},
            {"rob", cell.rob},
            {"protect", cell.protect},
            {"store", cell.store},
            {"cascid", ruling ? ruling->cid : 0},
            {"castle", cell.type == type::statue ? cell.castle
                       : ruling                  ? ruling->order
                                                 : 0},
            {"buildcid", cell.buildcid}};
}

} // namespace sandbox::world
