#pragma once

#include "kit/component.h"
#include "kit/slots.h"

/// What the wearing of the hero and of the partners have in common.
namespace ember {

/// Fills a widget of the `attributes` template.
void showAttributes(const Ui& ui, const Props& props);

/// The ten slots of the `gear` template, with their new-marks.
class GearSlots final : Component {
public:
    /// `gear` is any widget that holds the template.
    GearSlots(Kit& shared, const Party& party, Node& gear, const std::function<void(int slot)>& onTap);

    /// Empty slots show what belongs in them once the hero is past level 10.
    void draw(Wearer wearer) const;
    void setMark(int slot, bool lit) const;
    /// Lights these marks and no others.
    void showMarks(const std::set<int>& slots) const;
    Panel& widget(int slot) const;

private:
    Party party_;
    Ui ui_;
};

/// Takes the enhancement stones off a piece that has just been replaced, if the player wants that.
class StoneRemoval final : Component {
public:
    StoneRemoval(Kit& shared, ItemStore& items) : Component(shared), items_(items) {}

    /// Does nothing for a null piece, or one without enhancement.
    void offer(const Equip& replaced);

private:
    void remove(EquipId eid);

    ItemStore& items_;
};

} // namespace ember
