/*
 * Serves the furnace calls: smelting pieces into forge points and goods, forging one of two orange
 * offers, and swapping materials with simulated traders. Offers, open requests and the log of
 * swaps live in the player's Smithy state, while the forge points sit on the player. An offer
 * holds no finished piece but a ceid and a dice seed, from which showing and forging rebuild the
 * same piece. The points from smelting buy material 62, which is both a recipe ingredient and the
 * price of 61 and 63. Offers and requests are made on first use, so no set-up call is needed.
 */
#include <set>

#include "sandbox/features/features.h"
#include "sandbox/features/tutorials.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"

namespace sandbox {
namespace {

// smelt draws a fragment between red and blue, so these three ids must stay consecutive and in
// this order.
constexpr int smeltedArtifactFragment = 4, smeltedBlessingOil = 16, redFragment = 51, yellowFragment = 52,
              blueFragment = 53;
// The materials are the ids 61 to 63; column i of a recipe belongs to firstMaterial + i.
// ownMaterial has to lie in that range.
constexpr int firstMaterial = 61, materialCount = 3, ownMaterial = 62;
constexpr Amount materialPrice = 500;
constexpr std::size_t slotCount = 6, logLength = 30;
/// By quality.
constexpr std::array smeltValues{2, 4, 10, 30, 100};
/// By kind of equipment: what an ordinary piece takes of each material. An artifact takes 4 × that + 3.
constexpr int recipes[kindCount][materialCount] = {{1, 1, 1}, {2, 0, 1}, {0, 1, 2}, {1, 1, 1},
                                                   {1, 1, 1}, {2, 1, 0}, {0, 1, 2}, {1, 2, 0}};

/// The simulated players who trade materials.
constexpr std::array traders{"铁砧老王", "月下听风", "赤焰小七", "北境旅人", "星落之弓"};

/// The seed makes the same piece each time.
struct ForgeOffer {
    // The client names the offer by this id. Forging does not copy it onto the new piece.
    Amount eid = 0;
    // advp is 0 for the ordinary offer and an artifact code for the other.
    int ceid = 0, advp = 0;
    std::uint64_t seed = 0;
};
SANDBOX_FIELDS(ForgeOffer, eid, ceid, advp, seed)

struct Trade {
    // Stays 0 in log entries, which are not looked up by id.
    Amount itid = 0;
    std::size_t trader = 0;
    int itemid = 0;
};
SANDBOX_FIELDS(Trade, itid, trader, itemid)

struct Smithy {
    static constexpr const char* key = "furnace";
    /// The ordinary one, then the artifact.
    std::vector<ForgeOffer> offers;
    // Requests wait to be filled by id; the log holds past swaps, newest first.
    std::vector<Trade> requests, log;
};
SANDBOX_FIELDS(Smithy, offers, requests, log)

// Smelting

Json smelt(Call& call) {
    const auto ids = call.args.ids(0);
    // A missing second argument, or a value other than true, means an ordinary smelt.
    const bool guided = call.args.list.size() > 1 && call.args.list[1] == true;
    // Repeated ids are refused because the second loop takes pieces out of the map by id: a second
    // extract of the same id would yield an empty node with nothing mapped.
    require(!ids.empty() && ids.size() <= slotCount && std::set(ids.begin(), ids.end()).size() == ids.size(),
            "请选择熔炼装备");
    // The whole list is checked before the first piece is taken, so a locked or gemmed piece at
    // its end leaves the others untouched.
    for (const Amount eid : ids) {
        const Piece& piece = pieceOf(call.player, eid);
        require(piece.euser == 0 && !piece.islock && piece.gemstr.empty(), "该装备不能熔炼");
    }

    Dice& dice = call.realm.world.dice;
    Amount points = 0;
    Json recast = Json::array();
    std::map<int, Amount> gained;
    for (const Amount eid : ids) {
        const Piece piece = call.player.pieces.extract(eid).mapped();
        const int star = std::clamp(piece.star, quality::white, quality::orange);
        points += smeltValues[star];
        // The comparison adds 0 or 1: a blue piece with uplv 3 returns 3 + 1 = 4 stones.
        gained[item::stones] += piece.uplv + (star >= quality::blue);
        gained[smeltedArtifactFragment] += piece.advp != 0;
        // Below purple the && stops before chance, so no dice are rolled.
        gained[smeltedBlessingOil] += star >= quality::purple && dice.chance(0.2);
        if (star == quality::orange) gained[dice.between(redFragment, blueFragment)] += piece.ismain ? 5 : 1;
        // A guided smelt gives its artifact for the first piece. The rest then match neither
        // branch and recast nothing.
        if (guided && recast.empty()) {
            recast.push_back(
                Json::array({eid, give(call.player, tutorials::guidedArtifact(call.realm, call.player))}));
        } else if (!guided && dice.chance(0.08)) {
            // The new piece keeps the kind of the smelted one but follows the player's present
            // level and job. Quality rises by one step, and orange gives orange again.
            const Piece better = rollPiece(call.realm, call.player.ulv, std::min(star + 1, quality::orange),
                                           call.player.ujob, piece.etype);
            recast.push_back(Json::array({eid, give(call.player, better)}));
        }
    }
    call.player.forgepoint += points;
    // The += above leaves zero entries for goods that did not drop, and these go before the grant.
    // Indexing in the reply adds them back as zeros, so the client gets a number for each.
    std::erase_if(gained, [](const auto& goods) { return goods.second == 0; });
    grant(call.realm, call.player, {gained.begin(), gained.end()});
    return success(points, recast, gained[item::stones], gained[redFragment], gained[yellowFragment],
                   gained[blueFragment], gained[smeltedArtifactFragment], gained[smeltedBlessingOil]);
}

// Forging

ForgeOffer rollOffer(Call& call, bool artifact) {
    // Of this roll the id, the ceid and the kind's artifact code survive. The seed is the dice
    // state after it, and pieceFrom rolls the piece's final values from there.
    const Piece piece = rollPiece(call.realm, call.player.ulv, quality::orange, call.player.ujob);
    return {piece.eid, piece.ceid, artifact ? artifactCode(piece.etype, false) : 0,
            call.realm.world.dice.state};
}

// Rolls both offers on first use, ordinary at index 0 and artifact at index 1. It returns the
// stored list itself, so rerollOffer can write through it.
std::vector<ForgeOffer>& offersOf(Call& call) {
    auto& offers = stateOf<Smithy>(call.player).offers;
    if (offers.empty()) offers = {rollOffer(call, false), rollOffer(call, true)};
    return offers;
}

// Swaps the world's dice for ones that start at the offer's seed, makes the piece, then puts the
// world's dice back. The same offer thus gives the same values each time, and looking at it does
// not shift later rolls.
Piece pieceFrom(Realm& realm, const ForgeOffer& offer) {
    const Dice luck = std::exchange(realm.world.dice, {offer.seed});
    Piece piece = makePiece(realm, offer.ceid, quality::orange);
    realm.world.dice = luck;
    piece.advp = offer.advp;
    piece.advlv = offer.advp != 0;
    return piece;
}

// Puts the offer's id on the piece, as orderedPiece will look for that id when the client orders
// it.
Piece shown(Realm& realm, const ForgeOffer& offer) {
    Piece piece = pieceFrom(realm, offer);
    piece.eid = offer.eid;
    return piece;
}

/// A new piece of the offer that the first argument names.
Piece orderedPiece(Call& call) {
    // A reroll replaces the offer's id, so an order from an outdated display finds nothing and is
    // refused.
    const auto& offers = offersOf(call);
    const auto offer = std::ranges::find(offers, call.args.amount(0), &ForgeOffer::eid);
    require(offer != offers.end(), "该装备已被刷新");
    return pieceFrom(call.realm, *offer);
}

// Kinds count from 1, hence row etype - 1, and a count of 0 is left out. Kind 2 has {2, 0, 1}: an
// ordinary piece takes 2 of 61 and 1 of 63, an artifact 11 of 61, 3 of 62 and 7 of 63.
Goods needsOf(const Piece& piece) {
    Goods needs;
    for (int i = 0; i < materialCount; ++i) {
        const int plain = recipes[piece.etype - 1][i], count = piece.advp ? 4 * plain + 3 : plain;
        if (count > 0) needs.emplace_back(firstMaterial + i, count);
    }
    return needs;
}

// The offer stays in place, so it can be forged again for the same materials until it is rerolled.
Json forge(Call& call) {
    const Piece piece = orderedPiece(call);
    const Goods needs = needsOf(piece);
    charge(call.realm, call.player, needs);
    Json used = Json::array();
    for (const auto& [itemid, count] : needs) used.push_back({{"itemid", itemid}, {"count", count}});
    return success(used, give(call.player, piece));
}

Json rerollOffer(Call& call) {
    const bool artifact = call.args.integer(0) == 2;
    charge(call.realm, call.player, {{item::diamonds, artifact ? 200 : 50}});
    // The flag doubles as the index, false for 0 and true for 1. offersOf fills an empty list
    // first, so both entries exist.
    const ForgeOffer offer = offersOf(call)[artifact] = rollOffer(call, artifact);
    return success(Json::array({shown(call.realm, offer)}));
}

// With 1200 forge points two calls leave 200, and a third is refused.
Json makeMaterial(Call& call) {
    require(call.player.forgepoint >= materialPrice, "熔炼值不足");
    call.player.forgepoint -= materialPrice;
    grant(call.realm, call.player, {{ownMaterial, 1}});
    return success(ownMaterial, 1);
}

// Exchanging

Json traderEntry(const Trade& trade) {
    // Job and sex follow from the trader's index, so a trader looks the same in the requests and
    // in the log.
    return {{"uname", traders.at(trade.trader)},
            {"ujob", trade.trader % jobCount + 1},
            {"sex", trade.trader % 2}};
}

// Charges before it grants, so a throw from the charge hands out nothing.
void swapOwnFor(Call& call, int itemid) {
    charge(call.realm, call.player, {{ownMaterial, 1}});
    grant(call.realm, call.player, {{itemid, 1}});
}

/// The traders answer at once, as far as the player's own material goes. The client learns of it when it next
/// fetches the bag.
Json requestMissing(Call& call) {
    std::vector<int> missing;
    for (const auto& [itemid, count] : needsOf(orderedPiece(call))) {
        // Adds the item once for each unit short: a need of 7 with 5 held adds it twice. Material
        // 62 is left out, being what the player pays with.
        for (Amount held = countOf(call.player, itemid); itemid != ownMaterial && held < count; ++held)
            missing.push_back(itemid);
    }
    require(!missing.empty(), "所需的材料已经换齐，请到背包查收");
    require(countOf(call.player, ownMaterial) > 0, "请先打造用于交换的材料");
    auto& log = stateOf<Smithy>(call.player).log;
    for (const int itemid : missing) {
        // Running out of 62 part way ends the swaps without an error, and those already made
        // stand.
        if (countOf(call.player, ownMaterial) == 0) break;
        swapOwnFor(call, itemid);
        const int trader = call.realm.world.dice.between(0, traders.size() - 1);
        log.insert(log.begin(), {.trader = static_cast<std::size_t>(trader), .itemid = itemid});
    }
    // New entries go in at the front, so cutting the tail drops the oldest.
    log.resize(std::min(log.size(), logLength));
    return success();
}

Json listRequests(Call& call) {
    const int itemid = call.args.integer(0);
    require(itemid >= firstMaterial && itemid < firstMaterial + materialCount && itemid != ownMaterial,
            "没有这种材料");
    auto& requests = stateOf<Smithy>(call.player).requests;
    // New requests, one from each trader, appear when none for this material is left. A partly
    // filled list keeps its remaining requests and their ids.
    if (std::ranges::count(requests, itemid, &Trade::itemid) == 0) {
        for (std::size_t trader = 0; trader < traders.size(); ++trader)
            requests.push_back({call.realm.world.nextId++, trader, itemid});
    }
    Json entries = Json::array();
    for (const Trade& request : requests) {
        if (request.itemid != itemid) continue;
        entries.push_back(traderEntry(request));
        entries.back().update({{"itid", request.itid}, {"myitemid", itemid}, {"count", 1}});
    }
    return success(entries);
}

Json fillRequest(Call& call) {
    auto& requests = stateOf<Smithy>(call.player).requests;
    const auto request = std::ranges::find(requests, call.args.amount(0), &Trade::itid);
    require(request != requests.end(), "该请求已被他人完成");
    // Copied because the erase below invalidates the iterator. The swap runs before that erase, so
    // if it throws, the request stays open.
    const int itemid = request->itemid;
    swapOwnFor(call, itemid);
    requests.erase(request);
    return success(itemid, 1);
}

Json listLog(Call& call) {
    Json entries = Json::array();
    for (const Trade& trade : stateOf<Smithy>(call.player).log) {
        entries.push_back(traderEntry(trade));
        entries.back()["changeid"] = trade.itemid;
    }
    return success(entries);
}

} // namespace

void addFurnace(Handlers& handlers) {
    handlers.player["getForgeInfonew"] = [](Call& call) {
        return success(Json{{"forgepoint", call.player.forgepoint},
                            {"forgets", static_cast<Amount>(call.realm.now())},
                            {"itemid", ownMaterial}});
    };
    handlers.player["getForgeEquip"] = [](Call& call) {
        const auto& offers = offersOf(call);
        return success(Json::array({shown(call.realm, offers[0]), shown(call.realm, offers[1])}));
    };
    handlers.player["delEquipnew"] = smelt;
    handlers.player["dazaoEquip"] = forge;
    handlers.player["randEquip"] = rerollOffer;
    handlers.player["changeItem"] = makeMaterial;
    handlers.player["oneKeyRequest"] = requestMissing;
    handlers.player["requireList"] = listRequests;
    handlers.player["changeThings"] = fillRequest;
    handlers.player["getChangeLog"] = listLog;
}

} // namespace sandbox
