/*
 * Shows the worn suit with the hero's activation counts, and hands the player's choice to one of
 * the two callbacks in the route. Either button closes the dialog.
 */
#include "features/suits/suit_activate.h"

#include "kit/slots.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"

namespace ember {

void EquipSuitActivate::onShow(const route::EquipSuitActivate& args) {
    const User& user = game_.user;
    const Amount purchases = game_.tables.cfgVip.checked(user.vip)["tzbuy"].whole();
    ui.label("lbl_message").setText(tr("您身上已装备齐Lv{1}{2}，是否激活？", args.level, args.suitName));
    ui.label("lbl_activated").setText(toText(user.userSuitActivated));
    ui.label("lbl_free").setText(toText(user.userSuitFreeActivate));
    ui.label("lbl_bought").setText(toText(user.userSuitBuyActivate));
    // Purchases left at this VIP level: 5 allowed and 2 bought leave 3.
    ui.label("lbl_buyable").setText(toText(purchases - user.userSuitBuyActivate));
    for (const int slot : suitSlots)
        game_.slots.setEquipImg(ui.panel("img_suit_" + toText(slot)), game_.items.worn(hero, slot));

    bindAnswer("btn_fight", args.onFight);
    bindAnswer("btn_activate", args.onActivate);
}

// The answer is copied into the handler, which may run long after onShow has returned. An empty
// one is skipped, and the dialog still closes.
void EquipSuitActivate::bindAnswer(std::string_view button, const Callback& answer) {
    onClick(button, [this, answer] {
        if (answer) answer();
        close();
    });
}

} // namespace ember
