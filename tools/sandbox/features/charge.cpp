#include "sandbox/features/charge.h"

#include <cmath>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules/mailbox.h"

namespace sandbox {

SANDBOX_FIELDS(Payment, moment, price, diamonds)

namespace {

constexpr int hour = 3600, dayLength = 24 * hour, resetHour = 6;
constexpr int cardDays = 30;
/// The price of each month card in yuan, on other devices and on Apple's.
constexpr std::array<std::array<int, 2>, 2> cardPrices{{{30, 30}, {120, 118}}};
constexpr int diamondsPerYuan = 10;

/// What each month card mails every day: its diamonds, and the items that the card dialog shows beside them.
struct CardShare {
    const char* name;
    Amount diamonds;
    const char* items;
};
constexpr std::array<CardShare, 2> cardShares{{{"金卡", 100, "14|1,55|20"}, {"白金卡", 400, "14|2,4|2"}}};

/// An order that "getTradeCodeNew" opened, until its payment is reported or refused.
struct Order {
    Amount uid = 0;
    int price = 0;
};
SANDBOX_FIELDS(Order, uid, price)

struct PaymentOrders {
    static constexpr const char* key = "orders";
    std::map<Amount, Order> open;
};
SANDBOX_FIELDS(PaymentOrders, open)

struct Charges {
    static constexpr const char* key = "charges";
    std::vector<Payment> payments;
    /// The day on which each month card runs out; a day gone by for a card not owned.
    std::array<Amount, 2> cardEnds{};
    /// The first day whose share each card has not yet mailed.
    std::array<Amount, 2> cardUnpaid{};
};
SANDBOX_FIELDS(Charges, payments, cardEnds, cardUnpaid)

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
    stateOf<PaymentOrders>(call.realm.world).open[code] = {call.player.uid, price};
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
    auto& open = stateOf<PaymentOrders>(realm.world).open;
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
        const Amount today = dayOf(realm.now());
        Amount& end = charges.cardEnds[*card];
        // A card bought anew owes nothing for the days between.
        if (end <= today) charges.cardUnpaid[*card] = today;
        end = std::max(end, today) + cardDays;
    } else {
        payer.ug += diamonds;
    }
    payer.vippay += diamonds;
    raiseVip(realm, payer);
    charges.payments.push_back({realm.now(), price, diamonds});
    payMonthCards(realm, payer);
    return true;
}

void payMonthCards(const Realm& realm, Player& player) {
    Charges& charges = stateOf<Charges>(player);
    const Amount today = dayOf(realm.now());
    for (std::size_t card = 0; card < cardShares.size(); ++card) {
        const CardShare& share = cardShares[card];
        const Amount end = charges.cardEnds[card];
        // A world kept by an earlier sandbox has not noted that day: it begins with the last purchase.
        if (charges.cardUnpaid[card] == 0) charges.cardUnpaid[card] = std::max<Amount>(end - cardDays, 0);
        // Days that went by while the player was away are mailed too, as the server mails every morning.
        for (Amount& day = charges.cardUnpaid[card]; day <= std::min(today, end - 1); ++day) {
            const Amount left = end - day;
            sendMail(
                realm, player, mail::reward, std::string(share.name) + "每日奖励",
                "这是您今天的" + std::string(share.name) + "奖励，月卡还剩" + std::to_string(left) + "天。",
                {{"ug", share.diamonds}, {"items", share.items}});
        }
    }
}

bool cancelOrder(Realm& realm, Amount code) {
    return stateOf<PaymentOrders>(realm.world).open.erase(code) > 0;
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
