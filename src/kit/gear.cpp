/*
 * Draws worn equipment and its attributes, and offers to take the enhancement stones off a
 * replaced piece. Slots are found by widget name, "equip_" and the slot number, for drawing,
 * marking and tapping alike. Stone removal goes from a yes/no alert to a request, and the item
 * store changes only once the reply is handled.
 */
#include "kit/gear.h"

#include "kit/animation.h"

namespace ember {
namespace {

constexpr int lastLevelWithoutSilhouettes = 10;

/// The stones taken out of a piece, and the piece without them.
struct RemoveStones {
    static constexpr std::string_view name = "removeUpStone";
    Amount stones = 0;
    Equip piece;
    static RemoveStones read(const Reply& reply) {
        return {need(reply, 1).whole(), readEquip(need(reply, 2))};
    }
};

} // namespace

void showAttributes(const Ui& ui, const Props& props) {
    struct Line {
        const char* label;
        int id;
        /// Of a range.
        int upperId = 0;
    };
    constexpr Line lines[] = {{"lbl_physic_dmg", prop::minPhysicDmg, prop::maxPhysicDmg},
                              {"lbl_magic_dmg", prop::minMagicDmg, prop::maxMagicDmg},
                              {"lbl_physic_def", prop::physicDef},
                              {"lbl_magic_def", prop::magicDef},
                              {"lbl_crit", prop::ccLevel},
                              {"lbl_dodge", prop::dodgeLevel},
                              {"lbl_hp", prop::maxHp},
                              {"lbl_mp", prop::maxMp}};
    const auto figure = [&props](int id) { return toText(toWhole(props[id])); };
    for (const auto& [label, id, upperId] : lines) {
        // Labels that the widget lacks are skipped. Figures of 12 and 30 give "12-30", while an
        // upperId of 0 gives a single figure.
        if (ui.has(label)) ui.label(label).setText(figure(id) + (upperId != 0 ? "-" + figure(upperId) : ""));
    }
}

GearSlots::GearSlots(Kit& shared, const Party& party, Node& gear, const std::function<void(int slot)>& onTap)
    : Component(shared), party_(party), ui_(gear) {
    for (const int slot : allSlots) {
        // Each handler keeps its own copy of onTap, because the reference need not outlive the
        // constructor call.
        onClick(widget(slot), [onTap, slot] { onTap(slot); });
        badge::addSparkle(Ui(widget(slot)).node("img_new"));
    }
}

Panel& GearSlots::widget(int slot) const {
    return ui_.panel("equip_" + toText(slot));
}

void GearSlots::draw(Wearer wearer) const {
    const Slots slots(party_);
    for (const int slot : allSlots) {
        // At level 10 an empty slot still goes through setEquipImg; from level 11 on it gets its
        // silhouette.
        if (party_.items.wornId(wearer, slot) == 0 && party_.user.ulv > lastLevelWithoutSilhouettes) {
            Slots::setSilhouette(widget(slot), slot);
        } else {
            slots.setEquipImg(widget(slot), party_.items.worn(wearer, slot));
        }
    }
}

void GearSlots::setMark(int slot, bool lit) const {
    Ui(widget(slot)).node("img_new").setVisible(lit);
}

void GearSlots::showMarks(const std::set<int>& slots) const {
    for (const int slot : allSlots) setMark(slot, slots.contains(slot));
}

void StoneRemoval::offer(const Equip& replaced) {
    if (!replaced || replaced->uplv <= 0) return;
    // The handler takes the eid by value, since the piece behind the reference may be gone by the
    // time the player answers.
    alertYesNo(
        {.title = tr("更换装备"),
         .message = tr("是否拆除被更换装备上的强化石？\n你将获得{1}强化石。", stonesSpentOn(*replaced)),
         .onYes = [this, eid = replaced->eid] { remove(eid); }});
}

void StoneRemoval::remove(EquipId eid) {
    // The stones added are those the reply counts, not the number worked out for the question.
    request<RemoveStones>({eid}, [this](const RemoveStones& removed) {
        toast(tr("拆除成功,获得{1}强化石", removed.stones));
        items_.addItem(item::stones, removed.stones);
        items_.updateEquip(removed.piece);
    });
}

} // namespace ember
