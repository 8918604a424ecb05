/*
 * Walks through a list of better pieces, asking about the first offer each time. Accepting leaves
 * a hook with whoever handles the wearer, the hero's Wearing or the partner service, and opens the
 * choice there; once the piece is worn, the hook drops the offer and shows the next. Closing turns
 * the offers still open into tips and then calls onClose.
 */
#include "features/equipment/new_equip_warm.h"

#include "contracts/game_parts.h"
#include "contracts/partners.h"
#include "features/equipment/character_screen.h"
#include "kit/slots.h"
#include "model/item_store.h"
#include "model/partners.h"

namespace ember {

NewEquipWarm::NewEquipWarm(GameParts& game) : Dialog(game.kit, "res/ui/new_equip_warm.json"), game_(game) {
    onClick(root(), [this] { close(); });
    ui.node("pnl_back").setTouchable(true);
    onClick("btn_cancel", [this] { close(); });
    onClick("btn_yes", [this] { takeUpOffer(); });
}

Wearing& NewEquipWarm::wearing() {
    return kit.screens.get<CharacterScreen>().wearing();
}

void NewEquipWarm::onShow(const route::NewEquipWarm& args) {
    // Hooks of an earlier showing go first, since one firing later would erase an offer from the
    // new list.
    cancelHooks();
    offers_ = args.offers;
    onClose_ = args.onClose;
    // The hero's offers come first and the order is otherwise kept: partner 7, hero, partner 9
    // becomes hero, 7, 9.
    std::ranges::stable_partition(offers_, [](const Offer& offer) { return offer.wearer == hero; });
    showFirstOffer();
}

void NewEquipWarm::showFirstOffer() {
    // A partner may have been dismissed since the smelt.
    std::erase_if(offers_, [this](const Offer& offer) {
        return offer.wearer != hero && !game_.roster.find(offer.wearer);
    });
    if (offers_.empty()) return close();

    const Offer& offer = offers_.front();
    const Partner partner = offer.wearer == hero ? nullptr : game_.roster.find(offer.wearer);
    const std::string kind = tr(numberedName(cfgEquipEtype, kindOfSlot(offer.slot)));
    ui.label("lbl_message")
        .setText(partner ? tr("你熔炼出一件好的{1}的{2}装备,现在确定更换吗?", partner->name, kind)
                         : tr("你熔炼出一个好的人物{1}装备,现在确定更换吗?", kind));
    Panel& slot = ui.panel("img_worn");
    const Equip worn = game_.items.worn(offer.wearer, offer.slot);
    worn ? game_.slots.setEquipImg(slot, worn) : Slots::setSilhouette(slot, offer.slot);
}

void NewEquipWarm::takeUpOffer() {
    // A copy, because goOn erases the front of offers_ and would leave a reference to it dangling.
    const Offer offer = offers_.at(0);
    const Owned<void()> goOn{lifetime, [this] {
                                 // Erasing from an empty vector is undefined, hence the check.
                                 if (!offers_.empty()) offers_.erase(offers_.begin());
                                 showFirstOffer();
                             }};
    if (offer.wearer == hero) {
        wearing().afterNextWear(goOn);
        wearing().choose(offer.slot);
    } else {
        game_.services.get<PartnerService>().afterNextWear(goOn);
        game_.services.get<PartnerService>().chooseEquip(offer.wearer, offer.slot);
    }
}

void NewEquipWarm::cancelHooks() {
    wearing().afterNextWear({});
    game_.services.get<PartnerService>().afterNextWear({});
}

void NewEquipWarm::close() {
    cancelHooks();
    // The list is emptied before any tip is shown, so a nested call to close would find no offers
    // to repeat.
    for (const auto& [wearer, slot] : std::exchange(offers_, {})) {
        wearer == hero ? game_.services.get<EquipmentService>().showNewEquipTips(slot)
                       : game_.services.get<PartnerService>().showPartnerNewEquipTips(slot, wearer);
    }
    Dialog::close();
    // Taken out before the call, so it runs once and may itself open the dialog again with a new
    // onClose.
    if (const Callback onClose = std::exchange(onClose_, {})) onClose();
}

} // namespace ember
