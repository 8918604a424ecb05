/*
 * Holds the two fixed catalogues and the price and quantity arithmetic of the exchange dialogs. It
 * keeps no state: level, purchase number and refresh count come from the caller.
 */
#include "features/activities/exchange/rules.h"

#include "core/text.h"
#include "model/config_data.h"

namespace ember::exchange {
namespace {

constexpr const char* essenceTip = "集齐一定数量的精石后,可以将橙色打造成套装";

// The initialisers are positional, in the field order of `CatalogueEntry`, and the order of the
// rows is the order in which they are listed.
constexpr CatalogueEntry reputationGoods[] = {
    {"双属性神器", 10000, 0, 0, 12111, 0, 2, "具有两条神器属性的神器,不过升级需要的神器数量也提高了"},
    {"特殊属性神器", 2000, 0, 0, 12076, 0, 1, "具有特殊神器属性的神器,搭配好了就是竞技打BOSS的利器"},
    {"强化石", 500, 0, 1, 3, 0, 0, "装备强化时使用"},
    {"技能书", 100, 0, 0, 15, 0, 0, "用于提升技能熟练度,可能直接提升技能等级"},
    {"火精石", 1000, 35, 2, 51, 30, 0, essenceTip},
    {"土精石", 1000, 35, 2, 52, 30, 0, essenceTip},
    {"冰精石", 1000, 35, 2, 53, 30, 0, essenceTip},
};

constexpr CatalogueEntry contributionGoods[] = {
    {"迁城令*1", 10000, 0, 0, 77, 0, 0, "可以将家园迁移到世界上任意指定的位置，迁城时使用"},
    {"家园保护*1", 4000, 0, 0, 78, 0, 0, "使用后可以保护家园8小时内不会受到攻击"},
    {"BOSS扫荡券*1", 2500, 0, 0, 11, 0, 0, "可以扫荡1次副本BOSS并获得奖励。"},
    {"神器碎片*1", 1000, 0, 0, 4, 0, 0, "10个神器碎片可以合成一个神器。 "},
    {"灵魂碎片*20", 800, 0, 0, 55, 0, 0, "可以用来招募和进阶佣兵。"},
};

} // namespace

// Both bounds are inclusive. The result points into `rows`, so it is valid only as long as they
// are, and it is null when no row matches.
const Value* coinPriceRow(const Value::List& rows, int number) {
    for (const Value& row : rows)
        if (row["min"].whole() <= number && number <= row["max"].whole()) return &row;
    return nullptr;
}

Amount coinsOffered(const Value& row, int ulv, Amount bonus) {
    constexpr Amount whole = 10000;
    // Multiplying before dividing keeps the bonus exact: 100 coins at level 30 with a bonus of
    // 2500 give 3000 * 12500 / 10000 = 3750.
    return row["coin"].whole() * ulv * (whole + bonus) / whole;
}

Amount honourRefreshPrice(int reset) {
    // Counts 0, 1 to 2, 3 to 5 and 6 upwards cost 10, 30, 80 and 150.
    const int number = reset + 1;
    if (number <= 1) return 10;
    if (number <= 3) return 30;
    return number <= 6 ? 80 : 150;
}

Amount CatalogueEntry::quantity(int ulv) const {
    // The test also guards the division. With `rec` 30 and `num` 2, level 35 gives 5 / 2 = 2; a
    // level below `rec` gives 0.
    return num > 0 ? std::max(0, ulv - rec) / num : 1;
}

std::string CatalogueEntry::shownName(int ulv) const {
    return num > 0 ? std::string(name) + "*" + toText(quantity(ulv)) : name;
}

Catalogue catalogueOf(std::string_view mode) {
    return mode == "Club" ? Catalogue::Contribution : Catalogue::Reputation;
}

std::span<const CatalogueEntry> entriesOf(Catalogue catalogue) {
    if (catalogue == Catalogue::Contribution) return contributionGoods;
    return reputationGoods;
}

std::vector<CatalogueEntry> listedEntries(Catalogue catalogue, int ulv) {
    std::vector<CatalogueEntry> listed;
    for (const CatalogueEntry& entry : entriesOf(catalogue))
        if (entry.lv <= ulv) listed.push_back(entry);
    return listed;
}

} // namespace ember::exchange
