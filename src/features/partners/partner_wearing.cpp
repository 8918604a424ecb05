/*
 * Handles opening a slot, picking a piece, sending the change and booking the reply. Picks arrive
 * at wearPicked and go on to doEquip, which asks the server; only a successful reply reaches book,
 * where items, attributes and marks change. Two sets of marks are kept: newSlots in the roster
 * record goes when the slot is opened, while unpicked_ here lasts until the picker opens.
 */
#include "features/partners/partner_wearing.h"

#include "features/partners/commands.h"

#include "contracts/bag.h"
#include "contracts/campaign.h"
#include "contracts/equipment.h"
#include "contracts/shell.h"
#include "kit/notices.h"
#include "model/config_data.h"
#include "model/partners.h"
#include "model/party.h"
#include "model/user.h"

namespace ember {
namespace {

// With the player at level 20, a level band of 30 is accepted and 31 is refused.
constexpr int levelsAhead = 10;
/// From here on no growth task asks for a partner's equipment.
constexpr int levelPastTasks = 30;

} // namespace

bool PartnerWearing::mark(PartnerId id, int slot) {
    const Partner partner = game_.roster.find(id);
    if (!partner) return false;
    partner->newSlots.insert(slot);
    // Keyed by id and not held in the record, so this mark outlasts a roster reload that replaces
    // the records.
    unpicked_.emplace(id, slot);
    changed();
    return true;
}

void PartnerWearing::openSlot(int slot) {
    const Partner partner = game_.roster.curPartner;
    if (!partner) return;
    const Equip worn = game_.items.worn(partner->partnerid, slot);
    if (!worn) return choose(slot);
    // Only the slot's mark goes here. The entry in unpicked_ stays, so that the card can still
    // mark its change button.
    partner->newSlots.erase(slot);
    changed();
    showDialog(route::EquipDetail{.piece = worn,
                                  .onLock = {lifetime, [this] { changed(); }},
                                  .onChange = {lifetime, [this, slot](const Equip&) { choose(slot); }},
                                  .isNew = unpicked_.contains({partner->partnerid, slot})});
}

void PartnerWearing::choose(int slot) {
    const Partner partner = game_.roster.curPartner;
    if (!partner) return;
    partner->newSlots.erase(slot);
    unpicked_.erase({partner->partnerid, slot});
    changed();
    const Equip worn = game_.items.worn(partner->partnerid, slot);
    game_.services.get<BagService>().doOpenSelectEquip(
        worn ? worn->eid : 0, slot, partner->mainp,
        {lifetime, std::bind_front(&PartnerWearing::wearPicked, this)});
}

void PartnerWearing::wearPicked(const Equip& piece, int slot, bool slotHeldAPiece) {
    const Partner partner = game_.roster.curPartner;
    // This must come before doEquip: once the change is booked, the slot no longer holds the
    // replaced piece. Without a current partner there is nothing to look up, and doEquip then
    // returns at once.
    if (const Equip replaced = partner ? game_.items.worn(partner->partnerid, slot) : nullptr) {
        if (const auto better = betterSlotOfHero(game_.party, replaced))
            game_.services.get<EquipmentService>().showNewEquipTips(*better);
    }
    doEquip(piece, slot, slotHeldAPiece);
}

void PartnerWearing::doEquip(const Equip& piece, int slot, bool offerStones) {
    const Partner current = game_.roster.curPartner;
    if (!current) return;
    if (piece && levelBand(piece->lv) > game_.user.ulv + levelsAhead)
        return toast(tr("无法穿比佣兵等级高10级的装备"));

    // A piece that a partner already wears is sent and booked under its wearer, any other under
    // the current partner. No piece at all goes out as id 0. The place is fixed now, so choosing
    // another partner before the reply does not redirect the booking.
    const PartnerSlot place{piece && piece->isEquipedByPartner() ? piece->euser : current->partnerid, slot};
    const EquipId eid = piece ? piece->eid : 0;
    requestAlert<partners::Worn>(
        {place.partner, eid, kindOfSlot(slot), pairOfSlot(slot)},
        [this, place, eid, offerStones](const partners::Worn& worn) { book(place, eid, offerStones, worn); });
}

void PartnerWearing::book(PartnerSlot place, EquipId eid, bool offerStones, const partners::Worn& worn) {
    // The exchange stands first so that the guiding flag is cleared at any level. At level 30 and
    // above, the tasks are refreshed only if the flag was set.
    if (std::exchange(game_.user.isGuiding2, false) || game_.user.ulv < levelPastTasks)
        game_.services.get<CampaignService>().refreshtask();
    const Equip former = game_.items.wear(place.partner, place.slot, eid);
    if (offerStones) stones_.offer(former);
    if (const Partner owner = game_.roster.find(place.partner)) {
        // The old attributes are kept in the same step that stores the new ones, as the change
        // notice needs both.
        const Props before = std::exchange(owner->equipProps, Props::parse(worn.attributes));
        owner->zhanli = worn.power;
        owner->newSlots.erase(place.slot);
        if (change_equip_msg::property)
            showEquipChange(kit.messages, game_.tables, before, owner->equipProps);
    }
    // The hook is taken out before it runs, so it runs for one wear only, and a hook that it sets
    // itself waits for the next. A refused request leaves it waiting.
    std::exchange(afterWear_, {})();
    changed();
    game_.services.get<ShellService>().checkMaxBag();
}

} // namespace ember
