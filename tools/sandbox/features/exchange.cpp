#include <algorithm>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/guild_works.h"
#include "sandbox/rules/guilds.h"

// Coins for diamonds within the VIP level's purchases of the day, the catalogues of reputation and guild
// contribution, and the honour shop's list of six.
namespace sandbox {
namespace {

constexpr int honour = 7, reputationPoints = 8;
constexpr Amount goodsShift = 100000;
constexpr std::size_t honourGoodsShown = 6;

// Coins

/// Coins for the day's purchase number `number`, at the player's level, and its price in diamonds.
std::pair<Amount, Amount> coinOffer(const Call& call, int number) {
    for (const Row& row : call.realm.tables["cfg_buy_coin"])
        if (row.integer("min") <= number && number <= row.integer("max"))
            return {row.amount("coin") * call.player.ulv, row.amount("price")};
    throw Refusal("购买次数已用完");
}

int coinPurchasesLeft(const Call& call) {
    const Row& vip = call.realm.tables.row("cfg_vip", "vip", call.player.vip);
    return vip.integer("buycoin") - call.player.today["buycoin"];
}

/// One purchase; refuses, taking nothing, past the day's purchases or without the diamonds.
Amount buyCoinsOnce(Call& call) {
    require(coinPurchasesLeft(call) > 0, "今日购买次数已用完,提升VIP等级可以增加购买次数");
    const auto [coins, price] = coinOffer(call, call.player.today["buycoin"] + 1);
    charge(call.realm, call.player, {{item::diamonds, price}});
    grant(call.realm, call.player, {{item::coins, coins}});
    ++call.player.today["buycoin"];
    return coins;
}

Json buyCoin(Call& call) {
    const Amount coins = buyCoinsOnce(call);
    return success(coins, uinfo(call.realm, call.player));
}

/// As many as are left today and paid for; the first must be.
Json buyCoinAll(Call& call) {
    Amount coins = buyCoinsOnce(call);
    try {
        while (coinPurchasesLeft(call) > 0) coins += buyCoinsOnce(call);
    } catch (const Refusal&) {
        // The diamonds ran out: what was bought stays bought.
    }
    return success(coins, uinfo(call.realm, call.player));
}

// The catalogues

/// Goods from level `lv` on: `count` of them, or with a `num` (level − `rec`) / `num`.
struct CatalogueGoods {
    int pic;
    Amount cost;
    int lv, num, rec;
    Amount count = 1;
};

/// The artifacts of the reputation catalogue are forged in their own dialog, not exchanged here.
constexpr CatalogueGoods reputationGoods[] = {{3, 500, 0, 1, 0},
                                              {15, 100, 0, 0, 0},
                                              {51, 1000, 35, 2, 30},
                                              {52, 1000, 35, 2, 30},
                                              {53, 1000, 35, 2, 30}};
constexpr CatalogueGoods contributionGoods[] = {{77, 10000, 0, 0, 0},
                                                {78, 4000, 0, 0, 0},
                                                {11, 2500, 0, 0, 0},
                                                {4, 1000, 0, 0, 0},
                                                {55, 800, 0, 0, 0, 20}};

/// The goods of that item id listed at the player's level, with the count that it gives.
std::pair<const CatalogueGoods*, Amount> catalogueGoods(std::span<const CatalogueGoods> catalogue,
                                                        const Player& player, int pic) {
    for (const CatalogueGoods& goods : catalogue) {
        if (goods.pic != pic || goods.lv > player.ulv) continue;
        const Amount count = goods.num > 0 ? std::max(0, player.ulv - goods.rec) / goods.num : goods.count;
        return {&goods, count};
    }
    throw Refusal("该物品不存在");
}

Json exchangeReputation(Call& call) {
    const auto [goods, count] = catalogueGoods(reputationGoods, call.player, call.args.integer(0));
    require(countOf(call.player, reputationPoints) >= goods->cost, "声望不足");
    charge(call.realm, call.player, {{reputationPoints, goods->cost}});
    grant(call.realm, call.player, {{goods->pic, count}});
    return success(Json::array({{{"itemid", goods->pic}, {"count", count}}}), goods->cost);
}

Json exchangeContribution(Call& call) {
    require(guildOf(call.realm, call.player) != nullptr, "请先加入公会");
    const auto [goods, count] = catalogueGoods(contributionGoods, call.player, call.args.integer(0));
    Contribution& mine = contributionOf(call.player);
    require(mine.donate >= goods->cost, "公会贡献不足");
    mine.donate -= goods->cost;
    grant(call.realm, call.player, {{goods->pic, count}});
    return success(Json::array({{{"itemid", goods->pic}, {"count", count}}}), goods->cost);
}

// The honour shop

/// The honour shop's goods by item, with the count of one purchase and the price.
constexpr std::array<std::array<Amount, 3>, 7> honourGoods{
    {{4, 1, 200}, {11, 1, 300}, {12, 5, 30}, {13, 1, 300}, {41, 3, 50}, {42, 2, 150}, {43, 1, 400}}};

struct HonourShop {
    static constexpr const char* key = "honourShop";
    std::vector<Amount> goods, buys;
    /// Refreshes bought today.
    int reset = 0;
    Amount day = -1;
};
SANDBOX_FIELDS(HonourShop, goods, buys, reset, day)

void restockHonour(Realm& realm, HonourShop& shop) {
    shop.goods.clear();
    shop.buys.clear();
    std::vector<std::size_t> order(honourGoods.size());
    for (std::size_t at = 0; at < order.size(); ++at) order[at] = at;
    // Six of the seven, each with a number of its own after the item.
    for (std::size_t at = 0; at + 1 < order.size(); ++at)
        std::swap(order[at], order[at + static_cast<std::size_t>(realm.world.dice.between(
                                            0, static_cast<int>(order.size() - at - 1)))]);
    for (std::size_t at = 0; at < honourGoodsShown; ++at)
        shop.goods.push_back(honourGoods[order[at]][0] * goodsShift + realm.world.nextId++ % goodsShift);
}

HonourShop& honourShopOf(Call& call) {
    HonourShop& shop = stateOf<HonourShop>(call.player);
    if (std::exchange(shop.day, call.player.day) != call.player.day) shop.reset = 0;
    if (shop.goods.empty() || shop.buys.size() >= shop.goods.size()) restockHonour(call.realm, shop);
    return shop;
}

std::string joined(const std::vector<Amount>& ids) {
    std::string text;
    for (const Amount id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

Json honourList(const HonourShop& shop) {
    return success(Json{{"goods", joined(shop.goods)}, {"buys", joined(shop.buys)}, {"reset", shop.reset}});
}

Amount honourRefreshPrice(int number) {
    if (number <= 1) return 10;
    if (number <= 3) return 30;
    return number <= 6 ? 80 : 150;
}

Json resetHonourShop(Call& call) {
    HonourShop& shop = honourShopOf(call);
    charge(call.realm, call.player, {{honour, honourRefreshPrice(shop.reset + 1)}});
    ++shop.reset;
    restockHonour(call.realm, shop);
    return honourList(shop);
}

/// The goods of the player's list; others go to the shop of the arena across servers.
Json buyHonourGoods(Call& call, const std::function<Json(Call&)>& otherShop) {
    HonourShop& shop = honourShopOf(call);
    const Amount goodsId = call.args.amount(0);
    if (std::ranges::find(shop.goods, goodsId) == shop.goods.end())
        return otherShop ? otherShop(call) : Json::array({0, "商品不存在"});
    require(std::ranges::find(shop.buys, goodsId) == shop.buys.end(), "该商品已经兑换过了");
    const auto goods =
        std::ranges::find(honourGoods, goodsId / goodsShift, [](const auto& row) { return row[0]; });
    require(goods != honourGoods.end(), "商品不存在");
    const auto [itemid, count, price] = *goods;
    charge(call.realm, call.player, {{honour, price}});
    grant(call.realm, call.player, {{static_cast<int>(itemid), count}});
    shop.buys.push_back(goodsId);
    return success(Json{{"itemid", itemid}, {"count", count}, {"price", price}, {"buyeid", goodsId}});
}

} // namespace

void addExchange(Handlers& handlers) {
    handlers.player["buyCoin"] = buyCoin;
    handlers.player["buyCoinAll"] = buyCoinAll;
    handlers.player["itemChange"] = exchangeReputation;
    handlers.player["changeItemByDonate"] = exchangeContribution;
    handlers.player["getHonorShop"] = [](Call& call) { return honourList(honourShopOf(call)); };
    handlers.player["resetHonorShop"] = resetHonourShop;
    const auto found = handlers.player.find("buyHonorShop");
    std::function<Json(Call&)> otherShop = found == handlers.player.end() ? nullptr : found->second;
    handlers.player["buyHonorShop"] = [otherShop](Call& call) { return buyHonourGoods(call, otherShop); };
}

} // namespace sandbox
