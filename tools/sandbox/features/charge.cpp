#include "sandbox/features/charge.h"

#include <cmath>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"

namespace sandbox {

SANDBOX_FIELDS(Payment, moment, price, diamonds)

namespace {

constexpr int hour = 3600, dayLength = 24 * hour, resetHour = 6;
constexpr int cardDays = 30;
/// The price of each month card in yuan, on other devices and on Apple's.
constexpr std::array<std::array<int, 2>, 2> cardPrices{{{30, 30}, {120, 118}}};
constexpr int diamondsPerYuan = 10;

/// An order that "getTradeCodeNew" opened, until its payment is reported or refused.
struct Order {
    Amount uid = 0;
    int price = 0;
};
SANDBOX_FIELDS(Order, uid, price)

struct Orders {
    static constexpr const char* key = "orders";
    std::map<Amount, Order> open;
};
SANDBOX_FIELDS(Orders, open)

struct Charges {
    static constexpr const char* key = "charges";
    std::vector<Payment> payments;
    /// The day on which each month card runs out; a day gone by for a card not owned.
    std::array<Amount, 2> cardEnds{};
};
SANDBOX_FIELDS(Charges, payments, cardEnds)

/// The month card, counted from 0, that a price buys.
std::optional<std::size_t> cardOf(int price) {
    for (std::size_t card = 0; card < cardPrices.size(); ++card)
        if (std::ranges::find(cardPrices[card], price) != cardPrices[card].end()) return card;
    return std::nullopt;
}

void raiseVip(const Realm& realm, Player& player) {
    for (const Row& row : realm.tables["cfg_vip"])
        if (row.amount("pay") <= player.vippay) player.vip = std::max(player.vip, row.integer("vip"));
}

Json openOrder(Call& call) {
    const int price = call.args.integer(2);
    require(price > 0, "金额错误");
    const Amount code = call.realm.world.nextId++;
    stateOf<Orders>(call.realm.world).open[code] = {call.player.uid, price};
    return success(code);
}

Json monthCards(Call& call) {
    const Amount today = dayOf(call.realm.now());
    const auto& ends = stateOf<Charges>(call.player).cardEnds;
    return success(std::max<Amount>(ends[0] - today, 0), std::max<Amount>(ends[1] - today, 0));
}

} // namespace

Amount dayOf(double moment) {
    return static_cast<Amount>(std::floor((moment + (Realm::timeZone - resetHour) * hour) / dayLength));
}

double dayBegins(Amount day) {
    return static_cast<double>(day) * dayLength - (Realm::timeZone - resetHour) * hour;
}

bool settleOrder(Realm& realm, Amount code) {
    auto& open = stateOf<Orders>(realm.world).open;
    const auto order = open.find(code);
    if (order == open.end()) return false;
    const auto player = realm.world.players.find(order->second.uid);
    const int price = order->second.price;
    open.erase(order);
    if (player == realm.world.players.end()) return false;

    Player& payer = player->second;
    Charges& charges = stateOf<Charges>(payer);
    const Amount diamonds = Amount{price} * diamondsPerYuan;
    if (const auto card = cardOf(price)) {
        // A card's diamonds come by mail, a share each day; its days run on from the later of today and its
        // end.
        Amount& end = charges.cardEnds[*card];
        end = std::max(end, dayOf(realm.now())) + cardDays;
    } else {
        payer.ug += diamonds;
    }
    payer.vippay += diamonds;
    raiseVip(realm, payer);
    charges.payments.push_back({realm.now(), price, diamonds});
    return true;
}

bool cancelOrder(Realm& realm, Amount code) {
    return stateOf<Orders>(realm.world).open.erase(code) > 0;
}

const std::vector<Payment>& paymentsOf(Player& player) {
    return stateOf<Charges>(player).payments;
}

Amount chargedSince(Player& player, double moment) {
    Amount total = 0;
    for (const Payment& payment : paymentsOf(player))
        if (payment.moment >= moment) total += payment.diamonds;
    return total;
}

int paygiftOf(Player& player) {
    return player.vippay > 0 || !paymentsOf(player).empty() ? 1 : 0;
}

void addCharge(Handlers& handlers) {
    handlers.player["getTradeCodeNew"] = openOrder;
    handlers.player["getMcardInfo"] = monthCards;
}

} // namespace sandbox
