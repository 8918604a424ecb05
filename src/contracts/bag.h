#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "model/item_store.h"

namespace ember {

class Node;
struct ShopGoods;

/// What the item card needs of the shop that opened it. The card books the goods and the price itself.
class ShopParent {
public:
    /// The lifetime of the shop's dialog, which ends before any of its members goes.
    explicit ShopParent(Owner owner) : owner_(std::move(owner)) {}
    virtual ~ShopParent() = default;

    /// Adds to the goods bought since the list was loaded, and tells how many those are now.
    virtual int addBuy(Amount /*goodsId*/) { return 0; }
    /// The equipment shop: other goods take that place of its list.
    virtual void replaceGoods(int /*index*/, const ShopGoods&) {}
    /// Shows the goods and the player's means anew.
    virtual void draw() = 0;
    /// The equipment shop: adds to the amount behind its rate label.
    virtual void raiseRate(Amount) {}
    /// The honour shop: fetches new goods.
    virtual void getShopItem() {}

    /// What a card keeps of the shop: null once the shop is gone, so that a late reply leaves it alone.
    WeakRef<ShopParent> handle() { return {owner_, *this}; }

private:
    Owner owner_;
};

/// The answer to "sellEquip", which the bag books whatever its result.
struct EquipSale {
    /// A refusal only tells its message.
    bool ok = false;
    std::string message;
    Amount coins = 0, stones = 0, oil = 0;

    static EquipSale from(const Reply& reply) {
        if (!reply.ok()) return {.message = reply.message()};
        return {.ok = true,
                .coins = need(reply, 1).whole(),
                .stones = need(reply, 2).whole(),
                .oil = need(reply, 3).whole()};
    }
};

namespace route {

/// The bag screen. It keeps its last filter, so call `doOpenNormal` or `showItemTab` next.
struct BagUI {
    static constexpr std::string_view name = "bagUI";
};

/// The card of one item.
struct ItemDetail {
    static constexpr std::string_view name = "ItemDetail";
    /// Only the bag's card uses the item. `Bag` and `Information` show how many the player owns, the others
    /// show `num`; those of the three shops have a buy button.
    enum class Source { Bag, Information, Exchange, Shop, HonourShop, GuildShop };

    int itemid = 0;
    Source source = Source::Information;
    Amount num = 0;
    WeakRef<ShopParent> parent;
    Amount goodsId = 0;
    int goodsIndex = 0;
};

} // namespace route

/// The bag and the equipment picker. What is owned lives in `Game::items`, whose changes rebuild the bag's
/// grid while it shows; the bag count and the lowest worn scores follow from it by themselves. Rewards are
/// booked through `Game::ledger`, and the bag tells those booked with their toast.
class BagService : public Service {
public:
    using WearHandler = Owned<void(Equip piece, int slot, bool slotHeldAPiece)>;

    // The store

    /// Fills the item store, once at entry.
    virtual void getBag() {}
    /// Marks the slot of the first partner to whom the piece is an improvement.
    virtual void equipCompareByPartner(const Equip&) {}
    /// Books the sale of one piece, or tells its refusal.
    virtual void doSellEquip(EquipId, const EquipSale&) {}

    // The screen

    /// Lists all unworn equipment; unless told to keep them, it first fetches the item counts anew.
    virtual void doOpenNormal(bool /*keep*/ = false) {}
    /// Turns the screen to its items, without the buttons that concern equipment.
    virtual void showItemTab() {}
    /// "item".
    virtual void setGuideIcon(std::string_view /*key*/) {}
    virtual void removeGuideIcon(std::string_view /*key*/) {}
    virtual bool checkGuideIcon(std::string_view /*key*/) const { return false; }

    // The picker.

    /// The bag's pieces of that job for a slot, under the current piece (0 for none) with its take-off
    /// button.
    virtual void doOpenSelectEquip(EquipId /*current*/, int /*slot*/, int /*job*/, WearHandler) {}
    /// Up to six pieces, with which it switches to "EquipRonglian".
    virtual void doOpenRonglianEquip() {}
    /// The target of an inheritance, with which it opens "EquipChuancheng".
    virtual void doOpenChuanchengEquip(Equip /*source*/) {}
    /// Up to six artifacts to devour, with which it opens "EquipTunshi".
    virtual void doOpenTunshi(Equip /*devourer*/) {}
    /// The orange piece from which the suit piece of that `eid` and `lv` of `cfgTz` is forged.
    virtual void doOpenMakeSuitOrange(int /*suitEid*/, int /*suitLevel*/, Owned<void(Equip)>) {}
    /// The automatic choices: the six weakest candidates, or fewer. They show nothing.
    virtual std::vector<Equip> pickForSmelting() const { return {}; }
    virtual std::vector<Equip> pickForDevouring(const Equip& /*devourer*/) const { return {}; }

    // What the guides point at; null when there is no such widget.

    virtual Weak<Node> getGuidingEquip() { return {}; }
    /// The picker's first row. Its list stands still at the top until `resetList`.
    virtual Weak<Node> getBestOne() { return {}; }
    virtual void resetList() {}
    virtual Weak<Node> getFirstEquipButton() { return {}; }
};

} // namespace ember
