#pragma once

#include "features/furnace/furnace_screen.h"

namespace ember {
class GameParts;

namespace furnace {
struct Forged;
}

/// Forges the furnace's ordinary or artifact offer from three materials, and makes the player's own one.
class ForgingDialog final : public Dialog<route::EquipRonglianDazao> {
public:
    explicit ForgingDialog(GameParts& game);

private:
    /// As "randEquip" numbers them.
    enum class Mode { Ordinary = 1, Artifact = 2 };

    void onShow(const route::EquipRonglianDazao& args) override;
    FurnaceScreen& furnace() const { return kit.screens.get<FurnaceScreen>(); }
    const Equip& offerOf(Mode mode) const;

    void refreshUI();
    void setHeadInfo();
    void drawOffer(Mode mode);
    void drawNeeds(const EquipRecord& offer);

    void onOfferTapped(Mode mode);
    void makeMaterial();
    void act();
    void onForged(const furnace::Forged& forged);
    void askToReroll();

    GameParts& game_;
    Mode mode_ = Mode::Ordinary;
    /// The action button forges; otherwise it requests what is missing.
    bool forges_ = false;
};

} // namespace ember
