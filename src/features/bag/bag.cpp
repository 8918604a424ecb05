/*
 * Connects the item store and the ledger to the rest of the game, and gives other features one
 * entry to the bag's screen and its picker. The constructor subscribes to the store's signals, so
 * a gained or changed piece leads to tips for better equipment, to a refresh of its wearer or to a
 * check of the bag's capacity. The doOpen methods for the picker each pair a mode with a filter
 * that decides which pieces are listed. The methods that point at nodes for guidance return weak
 * handles, which may be empty.
 */
#include "features/bag/bag.h"

#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "contracts/partners.h"
#include "contracts/shell.h"
#include "features/bag/bag_screen.h"
#include "features/bag/bag_select.h"
#include "features/bag/commands.h"
#include "kit/animation.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/partners.h"
#include "model/party.h"
#include "model/user.h"

namespace ember {
namespace {

using Mode = route::BagSelect::Mode;

// Adds to the store and overwrites counts, but clears nothing itself. The binding below takes the
// members of the reply by position, so its names must follow their order.
void fillStore(ItemStore& items, const bag::Contents& contents) {
    const auto& [pieces, stacks, medals, partnersApart] = contents;
    for (const auto& record : pieces.items()) items.addOwnedPiece(readEquip(record));
    for (const auto& stack : stacks.items())
        items.setItemCount(stack["itemid"].integer(), stack["count"].whole());
    for (const auto& medal : medals.listOf<MedalRecord>()) items.medals.file(medal);
    for (const auto& partner : partnersApart.items()) items.setApart(partner["partnerid"].whole());
}

} // namespace

Bag::Bag(GameParts& game) : Component(game.kit), game_(game) {
    game.items.pieceGained.connect(lifetime, [this](const Equip& piece) { markGained(piece); });
    game.items.pieceUpdated.connect(lifetime, [this](const Equip& piece) { followUpdate(piece); });
    game.items.changed.connect(lifetime, [this] { watchCapacity(); });
    game.ledger.rewardAnnounced.connect(lifetime, [this](const RewardItem& reward) { announce(reward); });
}

// The store

void Bag::getBag() {
    request<bag::Contents>({}, [this](const bag::Contents& contents) { fillStore(game_.items, contents); });
}

void Bag::announce(const RewardItem& reward) {
    // A reward without a piece is a plain item and needs only name and count; everything below
    // describes equipment.
    if (!reward.piece) return toast(tr("获得{1}*{2}", game_.tables.getItemName(reward.itemid), reward.count));
    const EquipRecord& piece = *reward.piece;
    // An advp of 1 to 1000 is named as a simple artifact, above 1000 as a double one; at 0 the
    // star decides both wording and colour.
    const std::string quality = piece.advp > 1000 ? tr("双属性神器")
                                : piece.advp > 0  ? tr("神器")
                                                  : starToText(tr, piece.star);
    // The level is rounded down to a multiple of five: 47 - 47 % 5 gives 45.
    toast(
        tr("获得{1}级{2}{3}", piece.lv - piece.lv % 5, quality, tr(numberedName(cfgEquipSlot, piece.etype))),
        starToColor(piece.advp > 0 ? star::artifact : piece.star));
}

// The hero comes first: a partner is considered only if the piece improves none of the hero's
// slots and a current partner exists. Pieces already worn need no tip.
void Bag::markGained(const Equip& piece) {
    if (piece->isEquiped()) return;
    if (const auto slot = betterSlotOfHero(game_.party, piece))
        return game_.services.get<EquipmentService>().showNewEquipTips(*slot);
    if (game_.roster.curPartner) equipCompareByPartner(piece);
}

void Bag::equipCompareByPartner(const Equip& piece) {
    if (const auto place = betterSlotOfPartner(game_.party, piece))
        game_.services.get<PartnerService>().showPartnerNewEquipTips(place->slot, place->partner);
}

// An unworn piece may have become better than what the hero wears, which calls for a tip; a worn
// one has to be passed to the service of its wearer, hero or partner.
void Bag::followUpdate(const Equip& piece) {
    if (!piece->isEquiped()) {
        if (piece->isJobFit(game_.user.ujob) &&
            equipCompare(game_.tables, piece, game_.items.worn(hero, piece->etype)))
            game_.services.get<EquipmentService>().showNewEquipTips(piece->etype);
        return;
    }
    // Only the reply to a wear command brings the wearer's new totals.
    const auto slot = game_.items.whichSlot(wearerOf(*piece), piece->eid);
    // A piece marked as worn but found in none of its wearer's slots gives nothing to refresh.
    if (!slot) return;
    if (piece->isEquipedByPartner()) {
        game_.services.get<PartnerService>().doEquip(piece, *slot, false);
    } else {
        game_.services.get<EquipmentService>().changeEquip(piece, *slot, false);
    }
}

void Bag::watchCapacity() {
    const bool isFull = game_.items.bagNum() >= game_.user.bag;
    // The exchange stores the new state while comparing it with the old, so the shell is told only
    // when the bag turns full or stops being full, not at every change. Holding exactly as many
    // pieces as user.bag already counts as full.
    if (std::exchange(wasFull_, isFull) != isFull) game_.services.get<ShellService>().checkMaxBag();
}

void Bag::doSellEquip(EquipId eid, const EquipSale& sale) {
    // A refused sale returns before any booking, so the piece, coins and stones stay as they were.
    if (!sale.ok) {
        kit.sounds.playEffect(sound::button);
        return toast(tr("卖出装备失败{1}", sale.message));
    }
    std::string text = tr("获得 {1}金币", sale.coins);
    // Each further gain wraps the text so far: 100 coins and 2 stones read "获得 100金币 2强化石".
    if (sale.stones > 0) text = tr("{1} {2}强化石", text, sale.stones);
    if (sale.oil > 0) {
        text = tr("{1} {2}祝福油", text, sale.oil);
        // Oil is an item and goes into the store, whereas coins and stones are booked through the
        // ledger below.
        game_.items.addItem(item::blessingOil, sale.oil);
    }
    toast(text);
    game_.items.removeEquipFromBag(eid);
    game_.ledger.addUserCoin(sale.coins);
    game_.ledger.addUserJinghua(sale.stones);
    kit.sounds.playEffect("coin");
}

// The screen

BagScreen& Bag::screen() const {
    return kit.screens.get<BagScreen>();
}

void Bag::doOpenNormal(bool keep) {
    screen().doOpenNormal(keep);
}

void Bag::showItemTab() {
    screen().showItemTab();
}

// "item" is the one key with a button here. Any other gives null, on which setting and removing do
// nothing and checking answers false.
Node* Bag::guideIconHolder(std::string_view key) const {
    return key == "item" ? screen().root().find("btn_item") : nullptr;
}

void Bag::setGuideIcon(std::string_view key) {
    if (Node* holder = guideIconHolder(key)) badge::show(*holder);
}

void Bag::removeGuideIcon(std::string_view key) {
    if (Node* holder = guideIconHolder(key)) badge::remove(*holder);
}

bool Bag::checkGuideIcon(std::string_view key) const {
    const Node* holder = guideIconHolder(key);
    return holder && badge::isOn(*holder);
}

Weak<Node> Bag::getGuidingEquip() {
    // Uses find, so asking for the guided piece does not require the screen to exist; a missing
    // one yields a handle made from null.
    auto* built = kit.screens.find<BagScreen>();
    return handleOf(built ? built->getGuidingEquip() : nullptr);
}

// The picker

BagSelect& Bag::picker() const {
    return kit.dialogs.get<BagSelect>();
}

void Bag::doOpenSelectEquip(EquipId current, int slot, int job, WearHandler onWear) {
    // Null if the slot's current id is not in the store; onUse later tells the caller by this
    // whether a piece is being replaced.
    const Equip worn = game_.items.find(current);
    // Captures by value, because the picker calls the filter after this method has returned.
    const auto lists = [=](const EquipRecord& piece) {
        return piece.eid != current && !piece.isEquiped() && piece.ejob == job &&
               piece.etype == kindOfSlot(slot);
    };
    const auto onUse = [=](Equip piece) { onWear(std::move(piece), slot, worn != nullptr); };
    // The new handler is given the owner of onWear, so wrapping the callback does not loosen it
    // from the object it belongs to.
    showDialog(route::BagSelect{Mode::Wear, lists, worn, {onWear.owner(), onUse}, slot, job});
}

void Bag::doOpenRonglianEquip() {
    showDialog(route::BagSelect{Mode::Smelt, isSmeltable});
}

void Bag::doOpenChuanchengEquip(Equip source) {
    // Keeps the source itself alive for the filter and needs it to be non-null. The source,
    // artifacts and pieces of another kind are left out.
    const auto lists = [source](const EquipRecord& piece) {
        return piece.eid != source->eid && !piece.isAdvEquip() && piece.etype == source->etype;
    };
    showDialog(route::BagSelect{Mode::Inherit, lists, source});
}

void Bag::doOpenTunshi(Equip devourer) {
    // Only the id is captured, since the filter needs nothing else of the devourer; the piece
    // itself travels in the route.
    const auto lists = [eid = devourer->eid](const EquipRecord& piece) { return isDevourable(piece, eid); };
    showDialog(route::BagSelect{Mode::Devour, lists, devourer});
}

void Bag::doOpenMakeSuitOrange(int suitEid, int suitLevel, Owned<void(Equip)> onChosen) {
    const auto lists = [=](const EquipRecord& piece) {
        // The wanted ceid is a tenth of suitEid: 1230 asks for pieces with ceid 123, and their
        // level must match exactly.
        return piece.isOrangeEquip() && piece.lv == suitLevel && piece.ceid == toWhole(suitEid / 10.0);
    };
    showDialog(route::BagSelect{Mode::SuitMaterial, lists, nullptr, std::move(onChosen)});
}

std::vector<Equip> Bag::pickForSmelting() const {
    return weakestToSmelt(game_.tables, game_.items, game_.user.isGuiding);
}

std::vector<Equip> Bag::pickForDevouring(const Equip& devourer) const {
    return weakestToDevour(game_.tables, game_.items, devourer->eid);
}

Weak<Node> Bag::getBestOne() {
    auto* built = kit.dialogs.find<BagSelect>();
    if (!built) return {};
    // Holds the list while guidance points at its first row; resetList is the call that releases
    // it again.
    built->holdList(true);
    return handleOf(built->firstRow());
}

void Bag::resetList() {
    if (auto* built = kit.dialogs.find<BagSelect>()) built->holdList(false);
}

Weak<Node> Bag::getFirstEquipButton() {
    // The dialog may not be built and its list may be empty; either case ends in a handle made
    // from null. Unlike getBestOne, this does not hold the list.
    auto* built = kit.dialogs.find<BagSelect>();
    const Node* row = built ? built->firstRow() : nullptr;
    return handleOf(row ? row->find("btn_sell") : nullptr);
}

} // namespace ember
