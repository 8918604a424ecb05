/*
 * Answers the requests about what a player holds: listing the bag, enlarging it, selling equipment
 * and using or opening items. The handlers registered at the end change call.player through charge
 * and grant. Sales go through sell, which pays for a piece and then erases it, while boxes go
 * through unpack, which takes the box before handing out its contents. Tickets lower a counter of
 * the day instead, such as the "pvb" one that boss sweeps raise.
 */
#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"

namespace sandbox {
namespace {

constexpr int artifactFragment = 4, sweepTicket = 11, smallGemBag = 12, largeGemBag = 13, mountStone = 14;
constexpr int skillBook = 15, blessingOil = 16, arenaBox = 31, gift = 32, treasureMap = 33, supplies = 84;
constexpr int eliteSweepTicket = 76;

// Makes one entry per element, so an itemid that occurs twice in a Goods list is listed twice, not
// added up.
Json listed(const auto& goods) {
    Json entries = Json::array();
    for (const auto& [itemid, count] : goods) entries.push_back({{"itemid", itemid}, {"count", count}});
    return entries;
}

Json getBag(Call& call) {
    Json pieces = Json::array();
    for (const auto& [eid, piece] : call.player.pieces) pieces.push_back(piece);
    const Json medals = Json::array();
    return success(pieces, listed(call.player.items), medals);
}

Json buyBag(Call& call) {
    constexpr int largest = 250, places = 10, price = 100;
    require(call.player.bag < largest, "背包已达到最大容量");
    charge(call.realm, call.player, {{item::diamonds, price}});
    call.player.bag += places;
    return success(Json{{"bag", call.player.bag}});
}

using Proceeds = std::map<int, Amount>;

// The price depends on the piece, so it is worked out before the erase. The proceeds add up over
// several calls, which lets a bulk sale report one total. An eid that is not held makes at()
// throw.
void sell(Call& call, Amount eid, Proceeds& proceeds) {
    const Goods price = salePrice(call.player.pieces.at(eid));
    grant(call.realm, call.player, price);
    for (const auto& [itemid, count] : price) proceeds[itemid] += count;
    call.player.pieces.erase(eid);
}

Json sellEquip(Call& call) {
    // This is a copy because sell erases the piece from the player, and its luck is still read
    // afterwards.
    const Piece piece = pieceOf(call.player, call.args.amount(0));
    require(piece.euser == 0, "穿戴中的装备不能出售");
    require(piece.islock == 0, "装备已锁定");
    Proceeds proceeds;
    sell(call, piece.eid, proceeds);
    // Each blessing gives one oil back.
    grant(call.realm, call.player, {{blessingOil, piece.luck}});
    return success(proceeds[item::coins], proceeds[item::stones], piece.luck);
}

Json sellEquipByStar(Call& call) {
    const int star = call.args.integer(0);
    require(star < quality::orange, "橙色装备不能批量卖出");
    // The eids are gathered first because sell erases from the map walked here, which would
    // invalidate the loop's iterator.
    std::vector<Amount> sold;
    for (const auto& [eid, piece] : call.player.pieces) {
        // Pieces that have been worked on are left out. Since luck is 0 for the rest, a bulk sale
        // owes no blessing oil, unlike sellEquip.
        const bool isPlain = piece.advp == 0 && piece.uplv == 0 && piece.gemstr.empty() && piece.luck == 0;
        if (piece.star == star && piece.euser == 0 && piece.islock == 0 && isPlain) sold.push_back(eid);
    }
    require(!sold.empty(), "没有可以卖出的装备");
    Proceeds proceeds;
    for (const Amount eid : sold) sell(call, eid, proceeds);
    // The third value counts the pieces sold; in the reply of sellEquip that place holds the oil
    // returned.
    return success(proceeds[item::coins], proceeds[item::stones], sold.size());
}

Json unpack(Call& call, int box, Amount count, const Goods& contents) {
    charge(call.realm, call.player, {{box, count}});
    grant(call.realm, call.player, contents);
    return success(listed(contents));
}

Json buildArtifact(Call& call) {
    constexpr int fragments = 10;
    charge(call.realm, call.player, {{artifactFragment, fragments}});
    Piece piece = rollPiece(call.realm, call.player.ulv, quality::orange, call.player.ujob);
    makeArtifact(piece, false);
    rescore(piece);
    return success(give(call.player, piece));
}

/// A ticket gives back one of the day's free sweeps.
Json useTicket(Call& call, int ticket, const std::string& counter) {
    charge(call.realm, call.player, {{ticket, 1}});
    // The counter holds sweeps used, so one at 0 goes to -1 and leaves one sweep more than the
    // usual number.
    --call.player.today[counter];
    return success(Json::array());
}

Json useItem(Call& call) {
    const int itemid = call.args.integer(0);
    if (itemid == artifactFragment) return buildArtifact(call);
    if (itemid == sweepTicket) return useTicket(call, itemid, "pvb");
    if (itemid == eliteSweepTicket) return useTicket(call, itemid, "pvtquick");
    if (itemid == gift)
        return unpack(call, gift, 1, {{item::coins, 20000}, {item::stones, 50}, {sweepTicket, 2}});
    // Whatever matched none of the cases above must be supplies; other itemids are refused before
    // anything is charged.
    require(itemid == supplies, "该物品无法使用");
    return unpack(call, supplies, 1, {{item::coins, 50000}, {mountStone, 5}, {skillBook, 3}});
}

Json openGemBags(Call& call) {
    constexpr int gemClasses = 6;
    const int bag = call.args.integer(0);
    const Amount count = call.args.amount(1);
    require((bag == smallGemBag || bag == largeGemBag) && count > 0, "该物品无法开启");
    charge(call.realm, call.player, {{bag, count}});
    Dice& dice = call.realm.world.dice;
    std::vector<int> gems;
    while (std::ssize(gems) < count) {
        const int level = bag == smallGemBag ? 1 : dice.between(2, 4);
        // A gem's itemid is its class times 100 plus its level: class 3 at level 2 gives 302.
        gems.push_back(100 * dice.between(1, gemClasses) + level);
        grant(call.realm, call.player, {{gems.back(), 1}});
    }
    return success(gems);
}

/// Opens as many as are held, when those are fewer than asked for.
Json openArenaBoxes(Call& call) {
    const Goods prizes = {
        {item::coins, 10000}, {item::diamonds, 10}, {item::stones, 30}, {mountStone, 2}, {smallGemBag, 1}};
    // Asking for 10 with 3 held opens 3. With none held, or a request of zero or less, the next
    // check refuses.
    const Amount count = std::min(call.args.amount(0), countOf(call.player, arenaBox));
    require(count > 0, "竞技宝箱不足");
    Goods contents;
    while (std::ssize(contents) < count) contents.push_back(call.realm.world.dice.pick(prizes));
    return unpack(call, arenaBox, count, contents);
}

} // namespace

void addBag(Handlers& handlers) {
    handlers.player["getBag"] = getBag;
    handlers.player["getAllItem"] = [](Call& call) { return success(listed(call.player.items)); };
    handlers.player["buyBag"] = buyBag;
    handlers.player["sellEquip"] = sellEquip;
    handlers.player["sellEquipByStar"] = sellEquipByStar;
    handlers.player["useItem"] = useItem;
    handlers.player["openGem"] = openGemBags;
    handlers.player["openPvpBox"] = openArenaBoxes;
    handlers.player["openBaoZangBox"] = [](Call& call) {
        // The diamonds are rolled as an argument, so the dice have moved on before unpack charges
        // the map.
        return unpack(call, treasureMap, 1,
                      {{item::diamonds, call.realm.world.dice.between(10, 50)}, {artifactFragment, 1}});
    };
}

} // namespace sandbox
