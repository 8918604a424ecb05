/*
 * Words the question for buying another boss sweep, from the user's purchases so far and the limit
 * of the VIP level.
 */
#include "kit/sweep_purchase.h"

#include "model/prices.h"

namespace ember {

Question sweepPurchaseQuestion(const ConfigData& tables, const User& user, Color smallPrint, Callback onYes) {
    const Lang& tr = tables.tr;
    // Never below 0, even if more was bought than the present level allows.
    const int purchasesLeft = std::max(0, tables.cfgVip.checked(user.vip)["buypvb"].integer() - user.pvbbuy);
    // After two purchases this asks about the third, priced by `mapSweepPrice(2)`.
    const std::string price =
        tr("今天第{1}次购买扫荡BOSS次数将花费{2}钻石，确定？", user.pvbbuy + 1, mapSweepPrice(user.pvbbuy));
    const std::string terms =
        tr("(您是VIP{1}，今天还可以购买{2}次，", user.vip, purchasesLeft) + tr("每天早上6点重置次数)");
    return {.title = tr("购买扫荡次数"),
            .message = Runs{rte(price, 25, color::white), rte(terms, 20, smallPrint)},
            .onYes = std::move(onYes)};
}

} // namespace ember
