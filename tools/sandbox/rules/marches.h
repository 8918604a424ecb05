#pragma once

#include "sandbox/realm.h"
#include "sandbox/wire.h"

/// Armies on the world map, the army orders that send them, and the war log they write.
namespace sandbox {

/// What a march goes to do, as the client's commands name it.
namespace action {
inline const std::string collect = "collect", attack = "attack", attackClub = "attackClub", boss = "boss",
                         scout = "scout", guardCastle = "clubdef", guardCatapult = "paotai",
                         guardFlag = "qizhi", pray = "pray";
} // namespace action

/// Where a march is: `movetype` on the wire.
namespace leg {
inline const std::string out = "move", collecting = "collecting", home = "backhome", scouting = "scout";
} // namespace leg

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};
SANDBOX_FIELDS(Cell, x, y)

/// What the launcher knows of the target when the march sets out.
struct MarchOrder {
    Amount uid = 0;
    std::string action;
    Cell from, to;
    /// The cell types of both ends; a castle's start or end is its centre.
    int type1 = 6, type2 = 0;
    /// Whom it marches against; 0 for nobody.
    Amount touid = 0, tocid = 0;
    /// The target's level: a monster's strength, a field's yield.
    int level = 1;
    std::vector<Amount> units;
    /// 0 takes the usual pace.
    double secondsPerCell = 0;
    /// How long it stays after arriving, for those that come back by themselves; 0 takes the usual stay.
    double stay = 0;
};

/// One army of any player. Each leg of its way is a new line with a higher `order`.
struct March {
    Amount id = 0, order = 0;
    Amount uid = 0, cid = 0, touid = 0, tocid = 0;
    std::string action, movetype;
    Cell from, to;
    int type1 = 0, type2 = 0, level = 1;
    std::vector<Amount> units;
    double secondsPerCell = 0, stay = 0;
    /// The present leg, from when to when; a guard stays until it is recalled (`until` 0).
    double since = 0, until = 0;
    /// Set at the arrival: 1 won, 2 lost, and the fight that can be watched (0 for none).
    int outcome = 0;
    Amount fightId = 0;
};
SANDBOX_FIELDS(March, id, order, uid, cid, touid, tocid, action, movetype, from, to, type1, type2, level,
               units, secondsPerCell, stay, since, until, outcome, fightId)

/// Every march of the world, and the fights at map objects that can still be watched.
struct MarchBook {
    static constexpr const char* key = "marches";
    std::vector<March> marches;
    Amount nextId = 1, nextOrder = 1, nextFight = 1;
    /// The reply of "getGuanZhan" by fight id.
    std::map<std::string, Json> fights;
};
SANDBOX_FIELDS(MarchBook, marches, nextId, nextOrder, nextFight, fights)

/// A player's army orders. They grow back one every `orderSeconds` below `fullOrders`.
struct Orders {
    static constexpr const char* key = "throne-orders";
    int power = 100;
    /// When the next order began to grow.
    double growing = 0;
};
SANDBOX_FIELDS(Orders, power, growing)

/// The stores of a player's home, which collecting fills.
struct Stores {
    static constexpr const char* key = "throne-stores";
    Amount food = 0, wood = 0, iron = 0;
};
SANDBOX_FIELDS(Stores, food, wood, iron)

/// A player's war log, with the mark of what is unread.
struct WarLog {
    static constexpr const char* key = "throne-log";
    std::vector<Json> entries;
    Amount nextId = 1;
    bool unread = false;
};
SANDBOX_FIELDS(WarLog, entries, nextId, unread)

constexpr int fullOrders = 100, ordersBought = 10;
constexpr double orderSeconds = 480;
constexpr double usualSecondsPerCell = 6, usualStay = 120;
/// A march to its own cell still takes this long.
constexpr double shortestLeg = 1;

// Marches

/// Sends an army on its way now. Call `settleMarches` first, so that the world is up to date.
const March& launchMarch(Realm& realm, const MarchOrder& order);
/// A squad that stands guard at the building from now, as if it had marched there: a computer player's, which
/// acts when a player next asks.
const March& postGuard(Realm& realm, const MarchOrder& order);
/// Moves every march on to the sandbox's present: arrivals fight and collect, stays end, returns reach home.
void settleMarches(Realm& realm);
/// Turns a march of the player's back home from where it is; refuses one that is not the player's.
void recallMarch(Realm& realm, const Player& player, Amount marchId);
/// The player's marches that are out, in the order they set out.
std::vector<const March*> marchesOf(Realm& realm, Amount uid);
/// The lines of "getAllLine": every march on its way with an `order` above `after`.
Json marchLines(Realm& realm, Amount after);
/// The pair of "getMoveLine": the marches on their way, and those that stay somewhere.
Json ownMarches(Realm& realm, const Player& player);
/// The reply of "getGuanZhan", or null when there is no such fight.
const Json* watchableFight(Realm& realm, Amount fightId);

// Orders

/// Grown back to the present.
Orders& ordersOf(Realm& realm, Player& player);
/// Seconds until the next order grows.
int secondsToNextOrder(Realm& realm, Player& player);
/// Refuses, taking nothing, when there are too few.
void spendOrders(Realm& realm, Player& player, int count);
/// Diamonds for ten orders after that many purchases.
int orderPrice(int purchasesMade);
/// Ten more orders for diamonds; refuses at `fullOrders` or more. Purchases are counted by the day.
void buyOrders(Realm& realm, Player& player);
/// `power`, `powerleft` and `buypower` of the home's record.
Json ordersFields(Realm& realm, Player& player);

// The war log

/// Adds an entry with its `logid`, `ts` and `time`, and marks the log unread.
void writeLog(Realm& realm, Player& player, Json entry);

} // namespace sandbox
