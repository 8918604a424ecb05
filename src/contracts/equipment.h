#pragma once

#include "contracts/contract.h"
#include "engine/base/lifetime.h"
#include "model/item_store.h"

namespace ember {

class ShopParent;

/// The place of goods in the list of the shop that shows them.
struct ShopPlace {
    WeakRef<ShopParent> shop;
    int index = 0;
};

namespace route {

/// The character screen.
struct EquipUI {
    static constexpr std::string_view name = "equipUI";
    enum class Page { Equipment, Mount, Skills };
    Page page = Page::Equipment;
    bool guiding = false;
};

/// The card of one piece, with all that can be done to it.
struct EquipDetail {
    static constexpr std::string_view name = "EquipDetail";
    Equip piece;
    /// For another player's piece, which can only be looked at: what that player wears, as far as it is
    /// known.
    std::optional<std::vector<Equip>> others;
    /// Redraws the opener's picture of the piece after its lock was tapped.
    Owned<void()> onLock;
    /// What the change button of a worn piece does, once the card has closed.
    Owned<void(const Equip&)> onChange;
    /// Puts a new-mark on the change button.
    bool isNew = false;
    /// Points at the enhance button.
    bool guiding = false;
    /// Makes it the shop's buy card; the piece's `eid` is then the id of the goods.
    std::optional<ShopPlace> goods;
};

/// The card of a kind of equipment.
struct EquipBriefDetail {
    static constexpr std::string_view name = "EquipBriefDetail";
    EquipKind kind;
    /// With it, a kind that belongs to no suit can be bought.
    std::optional<ShopPlace> goods;
};

/// Offers, one after another, the slots for which a smelt has brought something better.
struct NewEquipWarm {
    static constexpr std::string_view name = "NewEquipWarm";
    struct Offer {
        Wearer wearer = hero;
        int slot = 0;
    };
    /// The hero's come first; the others keep their order.
    std::vector<Offer> offers;
    /// Runs after the prompt has closed.
    Owned<void()> onClose;
};

/// Enhancing one piece.
struct EquipQianghua {
    static constexpr std::string_view name = "EquipQianghua";
    Equip piece;
};

/// The sockets of one piece.
struct GemEmbed {
    static constexpr std::string_view name = "GemEmbed";
    Equip piece;
};

/// Passing an artifact's attributes on to another piece.
struct EquipChuancheng {
    static constexpr std::string_view name = "EquipChuancheng";
    Equip source;
    /// Null while none is chosen.
    Equip target;
};

/// Feeding other artifacts to one.
struct EquipTunshi {
    static constexpr std::string_view name = "EquipTunshi";
    Equip piece;
    /// None until the player has chosen; a choice may be empty.
    std::optional<std::vector<Equip>> materials;
};

/// Merging gems into a higher one.
struct GemUp {
    static constexpr std::string_view name = "GemUp";
    /// 0 while none is chosen.
    int gem = 0;
};

/// Advancing the mount.
struct PetUpgrade {
    static constexpr std::string_view name = "PetUpgrade";
};

/// The offer to activate the full suit that the hero wears, before a boss fight.
struct EquipSuitActivate {
    static constexpr std::string_view name = "EquipSuitActivate";
    Owned<void()> onActivate;
    Owned<void()> onFight;
    /// That of the weapon.
    int level = 0;
    std::string suitName;
};

} // namespace route

class EquipmentService : public Service {
public:
    /// Fetches the hero's attributes, skills and mount. `onLoaded` does not wait for the mount.
    virtual void getEquip(Owned<void()> onLoaded) { onLoaded(); }
    /// Wears a piece; a null one empties the slot. With `offerStones`, the player may take the enhancement
    /// stones off the piece that it replaces.
    virtual void dressEquip(Equip, int /*slot*/, bool /*offerStones*/) {}
    /// The same, but first offers the replaced piece to the partners when the card has asked for that.
    virtual void changeEquip(Equip, int /*slot*/, bool /*slotHeldAPiece*/) {}
    /// Marks a slot of the hero as having something better in the bag.
    virtual void showNewEquipTips(int /*slot*/) {}
    /// The hero's attributes with equipment, mount and the fighting partner's aura, and their rates.
    virtual Props getPanelPropsOfUser() const { return {}; }

    /// Redraws the skills tab with the loadout of that type: 2 monsters, 3 arena, any other bosses.
    virtual void refreshSkillView(int /*loadoutType*/) {}
    /// Fetches the skills anew and shows the skills tab.
    virtual void callBackSkillView() {}

    /// Puts badges on the skill places that the hero's level has opened.
    virtual void setSkillNewIcon() {}
    /// "weapon", "weapon2", "horse", "horseUp", "riding", "Advance", "Skills", "skill", "Skill1" to "Skill5".
    virtual void setGuideIcon(std::string_view /*key*/) {}
    virtual bool checkGuideIcon(std::string_view /*key*/) const { return false; }
};

} // namespace ember
