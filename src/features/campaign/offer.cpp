/*
 * Works out whether one more sweep or quick battle is free, paid, tied to a higher VIP level or
 * used up, and dresses the dialog to match. Free tries left settle it at once with a default
 * Offer. Otherwise withinAllowance weighs the tries used against the VIP table, with a price
 * worked out beforehand from the same count.
 */
#include "features/campaign/offer.h"

#include "model/prices.h"

namespace ember {
namespace {

/// The offer to a player who has had `used` of what that column of the VIP table allows. A level that the
/// table lacks allows nothing more.
Offer withinAllowance(const ConfigData& tables, ServerKey vip, std::string_view column, int used,
                      Amount price) {
    const Value* row = tables.cfgVip.lookup(vip);
    if (!row) return {Offer::Kind::UsedUp};
    const int allowed = (*row)[column].integer();
    // A price of 0 within the allowance counts as free, as for the first quick battle.
    if (used < allowed) return {price == 0 ? Offer::Kind::Free : Offer::Kind::Paid, price};
    if (vip >= topVip) return {Offer::Kind::UsedUp};
    const int level = static_cast<int>(vip.number());
    // Looks for the lowest level that really allows more: if levels 3 and 4 allow 2 and level 5
    // allows 3, a level 3 player is told 5.
    for (int higher = level + 1; higher <= topVip; ++higher) {
        if (tables.cfgVip.checked(higher)[column].integer() > allowed)
            return {Offer::Kind::NeedsVip, 0, higher};
    }
    return {Offer::Kind::NeedsVip, 0, level + 1};
}

// The first is free, the next two cost 10, the three after that 30, and each later one 80.
Amount quickBattlePrice(int used) {
    if (used <= 0) return 0;
    if (used < 3) return 10;
    return used < 6 ? 30 : 80;
}

// Rises by 50 up to the third and by 100 from the fifth: 50, 100, 150, 200, 300.
Amount eliteSweepPrice(Amount bought) {
    return bought < 3 ? (bought + 1) * 50 : (bought + 1) * 100 - 200;
}

} // namespace

Offer bossSweepOffer(const ConfigData& tables, const User& user) {
    if (user.pvb > 0) return {};
    return withinAllowance(tables, user.vip, "buypvb", user.pvbbuy, bossSweepPrice(user.pvbbuy));
}

Offer quickBattleOffer(const ConfigData& tables, const User& user) {
    return withinAllowance(tables, user.vip, "quickpve", user.pvequick, quickBattlePrice(user.pvequick));
}

Offer eliteSweepOffer(const ConfigData& tables, const User& user, int freeLeft, int bought) {
    if (freeLeft > 0) return {};
    return withinAllowance(tables, user.vip, "pvt", bought, eliteSweepPrice(bought));
}

// Both labels are filled for any offer; their visibility decides which of them is seen.
void showOffer(const Ui& ui, const Lang& tr, const Offer& offer, const OfferWords& words) {
    using enum Offer::Kind;
    ui.node("pnl_price").setVisible(offer.kind == Paid);
    ui.label("lbl_price").setText(toText(offer.price));
    ui.node("lbl_terms").setVisible(offer.kind == NeedsVip);
    ui.label("lbl_terms").setText(tr("需要VIP{1}", offer.vipNeeded));
    Button& button = ui.button("btn_ok");
    switch (offer.kind) {
    case Free: return dress(button, face::blue, words.free);
    case Paid: return dress(button, words.paidFace, words.paid);
    case NeedsVip: return dress(button, face::gold, words.charge);
    case UsedUp: return dress(button, face::grey, tr("次数已用完"));
    }
}

} // namespace ember
