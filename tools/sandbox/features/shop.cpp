/*
 * Runs a shop whose goods are rolled for each player and kept in their ShopState. Each handler
 * starts with shopOf, which replaces the list when the day has changed, so ids from yesterday's
 * list are no longer found. Purchases then go through goodsOf to find the goods and pay to charge
 * for them, before anything is handed out. A refresh rerolls the whole list for a price that grows
 * with the number of refreshes that day.
 */
#include "sandbox/features/features.h"
#include "sandbox/features/tutorials.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/activities.h"

// The equipment shop: a list of goods a day, bought one by one, and new lists for diamonds.
namespace sandbox {

void from_json(const Json& json, Piece& piece);

namespace {

constexpr int coinPrice = 1, diamondPrice = 2;

struct ShopGoods {
    /// The goods' id; a piece's own id.
    Amount eid = 0;
    // Decides which fields count: piece for equipment, itemid and num for an item.
    bool isPiece = false;
    Piece piece;
    int itemid = 0;
    Amount num = 0;
    Amount price = 0;
    int buytype = diamondPrice;
    // Tenths of the full price: 10 is no discount, 5 is half price.
    int rate = 10;
    // A value of 1 limits the purchase to players of at least VIP 1.
    int senior = 0;
    bool sold = false;
};
SANDBOX_FIELDS(ShopGoods, eid, isPiece, piece, itemid, num, price, buytype, rate, senior, sold)

struct ShopState {
    static constexpr const char* key = "shop";
    /// The sandbox day of the list; a new day brings a new list and free refreshes.
    Amount day = -1;
    int reset = 0;
    // Progress of purchases, raised by the price in buy and by one in buyItem. Neither a new day
    // nor a refresh resets it.
    Amount n = 0;
    std::vector<ShopGoods> goods;
};
SANDBOX_FIELDS(ShopState, day, reset, n, goods)

ShopGoods rollGoods(Realm& realm, const Player& player) {
    const ActivityRules& rules = activityRules(realm);
    Dice& dice = realm.world.dice;
    // Each entry is equally likely, so half of the goods have no discount.
    constexpr int discounts[] = {10, 10, 10, 8, 5, 2};
    ShopGoods goods;
    goods.rate = dice.pick(discounts);
    if (!rules.items.empty() && dice.chance(0.3)) {
        const auto& [itemid, count, price] = dice.pick(rules.items);
        goods.eid = realm.world.nextId++;
        goods.itemid = static_cast<int>(itemid);
        goods.num = count;
        // Multiplied before dividing, so that whole numbers lose little: a price of 250 at rate 8
        // becomes 2000 / 10 = 200.
        goods.price = price * goods.rate / 10;
        goods.buytype = coinPrice;
        return goods;
    }
    // The star also indexes piecePrices, so it is capped at the last entry: with three prices, a
    // roll of 4 becomes 2.
    const int star = std::min(dice.between(1, 4), static_cast<int>(rules.piecePrices.size()) - 1);
    goods.isPiece = true;
    goods.piece = rollPiece(realm, std::max(1, player.ulv), star, player.ujob);
    goods.eid = goods.piece.eid;
    goods.price = rules.piecePrices[static_cast<std::size_t>(star)] * goods.rate / 10;
    goods.senior = star >= 4 ? 1 : 0;
    return goods;
}

void restock(Realm& realm, const Player& player, ShopState& shop) {
    shop.goods.clear();
    for (int count = 0; count < activityRules(realm).goodsShown; ++count)
        shop.goods.push_back(rollGoods(realm, player));
}

ShopState& shopOf(Call& call) {
    ShopState& shop = stateOf<ShopState>(call.player);
    // Stores today's day and compares the former one in a single step, so a second call on the
    // same day leaves the list alone.
    if (std::exchange(shop.day, call.player.day) != call.player.day) {
        shop.reset = 0;
        restock(call.realm, call.player, shop);
    }
    return shop;
}

Json goodsJson(const ShopGoods& goods) {
    Json json = goods.isPiece ? Json(goods.piece)
                              : Json{{"eid", goods.eid}, {"ceid", goods.itemid}, {"num", goods.num}};
    json["price"] = goods.price;
    json["rate"] = goods.rate;
    json["senior"] = goods.senior;
    return json;
}

/// The shop guide points at the first goods, which it wants to be a weapon that the player can buy.
void offerGuidedWeapon(Call& call, ShopState& shop) {
    if (shop.goods.empty()) return;
    ShopGoods& first = shop.goods.front();
    // A weapon for coins that already leads the list is kept, even when sold, so looking at the
    // shop again does not bring another.
    const bool offered = first.isPiece && first.buytype == coinPrice && first.piece.etype == 1;
    if (offered) return;
    const auto weapon = tutorials::shopWeapon(call.realm, call.player);
    if (!weapon) return;
    // Replaces the stored goods, not just the answer, so that a later purchase finds the weapon by
    // its eid.
    first = {.eid = weapon->eid,
             .isPiece = true,
             .piece = *weapon,
             .price = tutorials::shopWeaponPrice(call.player),
             .buytype = coinPrice,
             .senior = 1};
}

Json stock(Call& call) {
    ShopState& shop = shopOf(call);
    offerGuidedWeapon(call, shop);
    Json goods = Json::array();
    for (const auto& each : shop.goods) goods.push_back(goodsJson(each));
    return success(Json{{"reset", shop.reset}, {"n", shop.n}, {"ts", 0}, {"v", call.player.vip}}, goods);
}

/// The price of refresh number `number` of the day.
Amount refreshPrice(int number) {
    if (number <= 3) return 0;
    return number <= 10 ? 50 : 100;
}

Json refresh(Call& call) {
    ShopState& shop = shopOf(call);
    // reset counts the refreshes already made, so the one being paid for is reset + 1: after three
    // free ones, the fourth costs 50.
    charge(call.realm, call.player, {{item::diamonds, refreshPrice(shop.reset + 1)}});
    ++shop.reset;
    ++call.player.today["shopreset"];
    restock(call.realm, call.player, shop);
    return stock(call);
}

// The reference points into shop.goods, so it must not be used after restock has cleared the list.
ShopGoods& goodsOf(ShopState& shop, Amount eid) {
    const auto found = std::ranges::find(shop.goods, eid, &ShopGoods::eid);
    require(found != shop.goods.end(), "商品不存在");
    require(!found->sold, "商品已售完");
    return *found;
}

void pay(Call& call, const ShopGoods& goods) {
    require(goods.senior == 0 || call.player.vip >= 1, "VIP1以上才能购买");
    charge(call.realm, call.player,
           {{goods.buytype == coinPrice ? item::coins : item::diamonds, goods.price}});
    countShopPurchase(call.realm, call.player);
}

/// A piece is sold once and stays in the list; an item is sold from a stock, and other goods take its place.
Json buy(Call& call) {
    ShopState& shop = shopOf(call);
    ShopGoods& goods = goodsOf(shop, call.args.amount(0));
    pay(call, goods);
    if (goods.isPiece) {
        // The piece remains listed, and this mark is what makes goodsOf refuse it from now on.
        goods.sold = true;
        const Piece& piece = give(call.player, goods.piece);
        shop.n += goods.price;
        return Json::array({1, piece, uinfo(call.realm, call.player)});
    }
    grant(call.realm, call.player, {{goods.itemid, goods.num}});
    shop.n += goods.price;
    // Copied out before the next roll overwrites the slot that goods refers to; afterwards the
    // sold item's data is gone.
    const Json receipt = {
        {"itemid", goods.itemid}, {"count", goods.num}, {"price", goods.price}, {"buytype", goods.buytype}};
    goods = rollGoods(call.realm, call.player);
    return Json::array({2, receipt, goodsJson(goods)});
}

/// The item card's purchase, which counts one towards the progress.
Json buyItem(Call& call) {
    ShopState& shop = shopOf(call);
    ShopGoods& goods = goodsOf(shop, call.args.amount(0));
    require(!goods.isPiece, "商品不存在");
    pay(call, goods);
    grant(call.realm, call.player, {{goods.itemid, goods.num}});
    ++shop.n;
    const Json receipt = {
        {"itemid", goods.itemid}, {"count", goods.num}, {"price", goods.price}, {"buytype", goods.buytype}};
    goods = rollGoods(call.realm, call.player);
    return Json::array({2, receipt, goodsJson(goods)});
}

} // namespace

void addShop(Handlers& handlers) {
    handlers.player["getShopZK"] = stock;
    handlers.player["resetShopZK"] = refresh;
    handlers.player["buyEquipZK"] = buy;
    handlers.player["buyEquipRW"] = buyItem;
}

} // namespace sandbox
