#pragma once

#include <span>

#include "core/value.h"
#include "model/item_store.h"

namespace ember {
class ConfigData;
}

namespace ember::exchange {

/// The price row of the day's purchase number `number` (from 1): the first whose `min` and `max` hold it.
const Value* coinPriceRow(const Value::List& rows, int number);
/// The coins that a row gives at that level, with a bonus in ten-thousandths.
Amount coinsOffered(const Value& row, int ulv, Amount bonus = 0);

/// What refresh number `reset` + 1 of the honour shop costs: never nothing.
Amount honourRefreshPrice(int reset);

/// One entry of an exchange catalogue.
struct CatalogueEntry {
    const char* name;
    Amount cost;
    /// The level from which it is listed.
    int lv;
    /// 0: the name states the quantity; else the quantity is (level − `rec`) / `num`.
    int num;
    /// The item id sent; above 10000 the picture of an artifact.
    int pic;
    int rec;
    /// For an artifact: 1 special attribute, 2 double attribute.
    int sign;
    const char* tip;

    bool isArtifact() const { return pic > 10000; }
    Amount quantity(int ulv) const;
    std::string shownName(int ulv) const;
};

enum class Catalogue { Reputation, Contribution };

/// "Club" spends guild contribution; any other mode reputation.
Catalogue catalogueOf(std::string_view mode);
std::span<const CatalogueEntry> entriesOf(Catalogue catalogue);
/// The entries listed at that level, in their order.
std::vector<CatalogueEntry> listedEntries(Catalogue catalogue, int ulv);

} // namespace ember::exchange
