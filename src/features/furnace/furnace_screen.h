#pragma once

#include "contracts/furnace.h"
#include "features/furnace/forge_rules.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Smelts up to six pieces at a time, and keeps the points and offers that the forging works with.
class FurnaceScreen final : public Screen<route::EquipRonglian> {
public:
    explicit FurnaceScreen(GameParts& game);

    /// Throws until it has been fetched.
    const forge::Info& info() const { return info_.value(); }
    forge::Offers& offers() { return offers_; }
    void addPoints(Amount points);
    bool isGuidedSmeltDone() const { return guidedSmeltDone_; }

private:
    void onShow(const route::EquipRonglian& args) override;
    void getForgeInfo(bool openForging);
    void showPoints();
    void goToDazao();

    Panel& slot(std::size_t place) const;
    void fillSlots(std::vector<Equip> pieces);
    void onSlotTapped(std::size_t place);
    void fire();

    void doRonglian();
    void smelt(const std::vector<Equip>& pieces);
    void onSmelted(const std::vector<Equip>& pieces, const forge::Yield& yield);
    void bookRecast(const std::vector<Equip>& pieces);
    void bookByProducts(const forge::Yield& yield);

    GameParts& game_;
    std::vector<Equip> equips_;
    std::optional<forge::Info> info_;
    forge::Offers offers_;
    /// From the confirmation to the reply; meanwhile the slots and the button take no taps.
    bool smelting_ = false;
    bool guidedSmeltDone_ = false;
};

} // namespace ember
