/*
 * Settles whether a boss fight starts with the suit activated. tryActiveSuit looks for a complete
 * suit and opens the offer; activate then goes by the counters in the user record: it reuses a
 * pending activation, spends a free one, offers a paid one or reports the limit. The server's
 * reply sets the counters, and each new activation adjusts them on the spot. The outcome travels
 * back through onResult.
 */
#include "features/shell/suits.h"

#include "contracts/equipment.h"
#include "features/shell/commands.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/prices.h"
#include "model/user.h"

namespace ember {

int Suits::allowance(std::string_view column) const {
    return game_.tables.cfgVip.checked(game_.user.vip)[column].integer();
}

void Suits::refreshSuitCondition() {
    const auto onCounters = [this](const shell::SuitCounters& reply) {
        // The server sends only the total, which is split here: with 2 free ones, 1 used leaves 1
        // free and 0 bought, while 3 used leave 0 free and 1 bought.
        const int used = reply.used;
        const int free = allowance("tzfree");
        User& user = game_.user;
        user.userSuitActivated = used;
        user.userSuitFreeActivate = std::max(0, free - used);
        user.userSuitBuyActivate = std::max(0, used - free);
        user.isSuitActivating = reply.activating;
    };
    request<shell::SuitCounters>({}, onCounters, {.onRefused = unmentioned});
}

// The answer rests on the worn pieces alone, not on the counters just requested. The clothes name
// the suit, so without suit clothes there is none, whatever else is worn.
std::optional<int> Suits::isSuitOn() {
    refreshSuitCondition();
    const Equip clothes = game_.items.worn(hero, etype::clothes);
    if (!clothes || !clothes->isSuit()) return {};
    if (game_.items.suitEquiped(clothes->ismain) < std::ssize(suitSlots)) return {};
    return clothes->ismain;
}

void Suits::tryActiveSuit(const OnResult& onResult) {
    const auto suit = isSuitOn();
    if (!suit) return onResult(false);
    showDialog(route::EquipSuitActivate{.onActivate = {lifetime, [this, onResult] { activate(onResult); }},
                                        .onFight = {lifetime, [onResult] { onResult(false); }},
                                        .level = game_.items.worn(hero, etype::weapon)->lv,
                                        .suitName = tr(numberedName(cfgSuitName, *suit))});
}

void Suits::activate(const OnResult& onResult) {
    const User& user = game_.user;
    if (user.isSuitActivating > 0) {
        after(0, [this, onResult] {
            alertOk(tr("提 示"), tr("您上次的套装激活状态还未使用，点击确定使用上次激活状态进入战斗？"),
                    [onResult] { onResult(true); });
        });
    } else if (user.userSuitActivated < allowance("tzfree")) {
        sendActivation(false, onResult);
    } else if (user.userSuitBuyActivate < allowance("tzbuy")) {
        after(0, [this, onResult] { offerPurchase(onResult); });
    } else {
        toast(tr("已达套装激活上限"));
    }
}

void Suits::offerPurchase(const OnResult& onResult) {
    // The price follows from the number already bought, so it is worked out anew for each offer.
    const Amount price = suitActivationPrice(game_.user.userSuitBuyActivate);
    alertYesNo({.title = tr("免费激活次数不足"),
                .message = tr("是否用{1}钻石购买更多激活机会？", price),
                .onYes = [this, onResult] { sendActivation(true, onResult); },
                .yesText = tr("购买"),
                .onNo = [onResult] { onResult(false); },
                .noText = tr("放弃")});
}

void Suits::sendActivation(bool bought, const OnResult& onResult) {
    const auto onActivated = [this, bought, onResult](const shell::SuitActivated&) {
        User& user = game_.user;
        ++user.userSuitActivated;
        // Keeps the split as refreshSuitCondition would compute it, without another request.
        bought ? ++user.userSuitBuyActivate : --user.userSuitFreeActivate;
        onResult(true);
    };
    requestAlert<shell::SuitActivated>({}, onActivated, [this, onResult](const Reply& reply) {
        // A refusal without a text shows no toast, but the caller still hears false.
        if (!reply.message().empty()) toast(reply.message());
        onResult(false);
    });
}

} // namespace ember
