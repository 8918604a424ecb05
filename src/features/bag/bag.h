#pragma once

#include "contracts/bag.h"
#include "kit/component.h"

namespace ember {

class GameParts;
class BagScreen;
class BagSelect;

/// Fills the item store, acts on its changes and tells the rewards booked; hands the rest on to the bag
/// screen and the picker.
class Bag final : public BagService, public Component {
public:
    explicit Bag(GameParts& game);

    void getBag() override;
    void equipCompareByPartner(const Equip& piece) override;
    void doSellEquip(EquipId eid, const EquipSale& sale) override;

    void doOpenNormal(bool keep) override;
    void showItemTab() override;
    void setGuideIcon(std::string_view key) override;
    void removeGuideIcon(std::string_view key) override;
    bool checkGuideIcon(std::string_view key) const override;

    void doOpenSelectEquip(EquipId current, int slot, int job, WearHandler onWear) override;
    void doOpenRonglianEquip() override;
    void doOpenChuanchengEquip(Equip source) override;
    void doOpenTunshi(Equip devourer) override;
    void doOpenMakeSuitOrange(int suitEid, int suitLevel, Owned<void(Equip)> onChosen) override;
    std::vector<Equip> pickForSmelting() const override;
    std::vector<Equip> pickForDevouring(const Equip& devourer) const override;

    Weak<Node> getGuidingEquip() override;
    Weak<Node> getBestOne() override;
    void resetList() override;
    Weak<Node> getFirstEquipButton() override;

private:
    BagScreen& screen() const;
    BagSelect& picker() const;
    /// Null for a key that is not the bag's.
    Node* guideIconHolder(std::string_view key) const;

    void announce(const RewardItem& reward);
    void markGained(const Equip& piece);
    void followUpdate(const Equip& piece);
    void watchCapacity();

    GameParts& game_;
    bool wasFull_ = false;
};

} // namespace ember
