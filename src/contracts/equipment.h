#pragma once

#include "contracts/contract.h"
#include "engine/base/lifetime.h"
#include "model/equipment.h"

namespace ember {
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
    std::vector<Equip> materials;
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
    Callback onActivate;
    Callback onFight;
    /// That of the weapon.
    int level = 0;
    std::string suitName;
};

} // namespace route

class EquipmentService : public Service {
public:
    /// Fetches the hero's attributes, skills and mount. `onLoaded` runs only after a success.
    virtual void getEquip(Callback onLoaded) { onLoaded(); }
    /// Wears a piece; a null one empties the slot. With `offerStones`, the player may take the enhancement
    /// stones off the piece that it replaces.
    virtual void dressEquip(Equip, int /*slot*/, bool /*offerStones*/) {}
    /// The same, but first offers the replaced piece to the partners when the card has asked for that.
    virtual void changeEquip(Equip, int /*slot*/, bool /*slotHeldAPiece*/) {}
    /// Marks a slot of the hero as having something better in the bag.
    virtual void showNewEquipTips(int /*slot*/) {}
    /// Puts badges on the skill places that the hero's level has opened.
    virtual void setSkillNewIcon() {}
    /// "horse", "horseUp" or "riding".
    virtual void setGuideIcon(std::string_view /*key*/) {}
};

} // namespace ember
