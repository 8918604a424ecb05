/*
 * Shows, removes and tests guide badges on widgets, which the guides address by string keys. A
 * constant table gives each key its widget and a spot on it, and set, remove and isOn look the key
 * up there. No list of active pointers is kept: whether one is on is read from the badge on the
 * widget itself.
 */
#include "features/equipment/guide_pointers.h"

#include "kit/animation.h"

namespace ember {
namespace {

/// In shares of the widget's width and height.
constexpr Vec2 usualSpot{0.8, 0.8};

struct Pointer {
    std::string_view key;
    std::string_view widget;
    Vec2 spot = usualSpot;
};

// "Advance" and "horseUp" share btn_upgrade, so testing or removing by one key also finds the
// badge set by the other.
constexpr Pointer pointers[] = {{"weapon", "equip_1"},
                                {"horse", "btn_tab_horse"},
                                {"riding", "btn_ride"},
                                {"Advance", "btn_upgrade", {0.8, 0.4}},
                                {"horseUp", "btn_upgrade", {0.9, 0.1}},
                                {"Skills", "btn_tab_skill"},
                                {"skill", "skill_1"},
                                {"Skill1", "skill_2"},
                                {"Skill2", "skill_3"},
                                {"Skill3", "skill_4"},
                                {"Skill4", "skill_5"},
                                {"Skill5", "skill_6"}};

const Pointer* pointerOf(std::string_view key) {
    const auto* found = std::ranges::find(pointers, key, &Pointer::key);
    return found == std::end(pointers) ? nullptr : found;
}

void showAt(Node& widget, Vec2 spot) {
    constexpr int overSlotMarks = 3;
    // The usual spot on a widget of 100 by 50 is (80, 40).
    badge::show(widget, Vec2(widget.size().width * spot.x, widget.size().height * spot.y));
    widget.childByTag(badge::tag)->setZOrder(overSlotMarks);
}

} // namespace

// Place 1 gives "Skill1", which the table puts on skill_2.
std::string GuidePointers::ofSkillPlace(int place) {
    return place == 0 ? "skill" : "Skill" + std::to_string(place);
}

void GuidePointers::pointAt(Node& widget) {
    showAt(widget, usualSpot);
}

void GuidePointers::set(std::string_view key) const {
    if (const Pointer* pointer = pointerOf(key)) showAt(ui_.node(pointer->widget), pointer->spot);
}

bool GuidePointers::remove(std::string_view key) const {
    if (!isOn(key)) return false;
    // isOn is false for an unknown key, so the lookup here cannot return null.
    badge::remove(ui_.node(pointerOf(key)->widget));
    return true;
}

bool GuidePointers::isOn(std::string_view key) const {
    const Pointer* pointer = pointerOf(key);
    return pointer && badge::isOn(ui_.node(pointer->widget));
}

} // namespace ember
