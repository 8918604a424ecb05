#pragma once

#include "features/equipment/mount_tab.h"
#include "features/equipment/skills_tab.h"
#include "features/equipment/wearing.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The hero among its ten slots, with the tabs of the mount and the skills.
class CharacterScreen final : public Screen<route::EquipUI>, private TabHost {
public:
    explicit CharacterScreen(GameParts& game);

    void refreshUI();
    void showNewEquipTips(int slot);
    void suggestReroll(int slot);

    const GuidePointers& pointers() const override { return pointers_; }
    Wearing& wearing() { return wearing_; }
    MountTab& mount() { return mount_; }
    SkillsTab& skills() { return skills_; }
    Node& weaponSlot() const { return gear_.widget(etype::weapon); }

private:
    void onShow(const route::EquipUI& args) override;
    void select(Page page) override;
    void reveal(Page page) override;
    void rebuild() override;
    bool followPointer(std::string_view key) override;

    void bindTabs();
    void addHero();
    void openEquipmentTab();
    void tapSlot(int slot);
    void openCard(int slot);
    void openPointsExchange();

    GameParts& game_;
    GuidePointers pointers_;
    GearSlots gear_;
    Wearing wearing_;
    MountTab mount_;
    SkillsTab skills_;
    Page page_ = Page::Equipment;
    /// The card of the next slot tapped points at its enhance button.
    bool guiding_ = false;
    Amount shownPower_ = 0;
    bool isExchangeOver_ = false;
};

} // namespace ember
