/*
 * Changes the hero's gear in three stages: the bag's picker hands back a piece, a request asks to
 * wear it, and the reply is booked. The item store and the hero's properties change only in the
 * booking, so until the reply arrives the slot still holds its old piece.
 */
#include "features/equipment/wearing.h"

#include "features/equipment/commands.h"

#include "contracts/bag.h"
#include "contracts/shell.h"
#include "kit/notices.h"
#include "model/config_data.h"
#include "model/partners.h"
#include "model/user.h"

namespace ember {

void Wearing::choose(int slot) {
    game_.user.newSlots.erase(slot);
    const Equip current = game_.items.worn(hero, slot);
    game_.services.get<BagService>().doOpenSelectEquip(
        current ? current->eid : 0, slot, game_.user.ujob,
        {lifetime, std::bind_front(&Wearing::changeEquip, this)});
}

void Wearing::changeEquip(const Equip& piece, int slot, bool slotHeldAPiece) {
    const Equip replaced = game_.items.worn(hero, slot);
    // Partners are offered the old piece only if the slot was reported full, still holds something
    // now, and the roster has someone of the user's job.
    if (slotHeldAPiece && replaced && !game_.roster.ofJob(game_.user.ujob).empty())
        game_.services.get<BagService>().equipCompareByPartner(replaced);
    doEquip(piece, slot, slotHeldAPiece);
}

void Wearing::doEquip(const Equip& piece, int slot, bool offerStones) {
    const EquipId eid = piece ? piece->eid : 0;
    request<equipment::Worn>(
        {eid, kindOfSlot(slot), pairOfSlot(slot)},
        [this, eid, slot, offerStones](const equipment::Worn& wear) { book(eid, slot, offerStones, wear); });
}

void Wearing::book(EquipId eid, int slot, bool offerStones, const equipment::Worn& wear) {
    if (const Equip former = game_.items.wear(hero, slot, eid)) {
        game_.items.updateEquip(former);
        if (offerStones) stones_.offer(former);
    }
    // The old properties are kept aside because the change display below needs both sets.
    const Props before = std::exchange(game_.user.userEquipProps, Props::parse(wear.attributes));
    game_.services.get<ShellService>().onLoadUinfo(wear.uinfo);
    if (change_equip_msg::property)
        showEquipChange(kit.messages, game_.tables, before, game_.user.userEquipProps);
    game_.services.get<ShellService>().checkMaxBag();
    // The hook is taken out before it runs, so it runs once and may itself set the next one.
    std::exchange(afterWear_, {})();
    worn(slot);
}

} // namespace ember
