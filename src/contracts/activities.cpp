/*
 * Turns the reply to the points exchange query into its record, taking balance, countdown and
 * goods from the reply but the prices from a fixed table.
 */
#include "contracts/activities.h"

#include "core/text.h"

namespace ember {
namespace {

constexpr std::array<Amount, route::PointsExchange::slots> prices{100, 500, 100};

} // namespace

route::PointsExchange route::PointsExchange::from(const Reply& reply) {
    PointsExchange exchange{.points = need(reply, 1)["v1"].whole(), .secondsLeft = reply[2].number()};
    const Value& goods = reply[3];
    for (std::size_t slot = 0; slot < slots; ++slot) {
        // Three consecutive keys per slot: slot 0 reads v2 to v4, slot 1 v5 to v7, slot 2 v8 to
        // v10, while the time keys run from time1 to time3.
        const std::size_t first = 2 + 3 * slot;
        const Value& restock = goods["time" + toText(slot + 1)];
        exchange.goods[slot] = {.price = prices[slot],
                                .itemid = goods["v" + toText(first)].integer(),
                                .count = goods["v" + toText(first + 1)].whole(),
                                .stock = goods["v" + toText(first + 2)].whole(),
                                // A slot without its time is on sale.
                                .restock = restock.isAbsent() ? -1 : restock.number()};
    }
    return exchange;
}

} // namespace ember
