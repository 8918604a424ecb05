#pragma once

#include "contracts/equipment.h"
#include "features/equipment/wearing.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// After a smelt: offers the slots for which there is something better, one at a time.
class NewEquipWarm final : public Dialog<route::NewEquipWarm> {
public:
    explicit NewEquipWarm(GameParts& game);

    void close() override;

private:
    using Offer = route::NewEquipWarm::Offer;

    void onShow(const route::NewEquipWarm& args) override;
    void showFirstOffer();
    void takeUpOffer();
    void cancelHooks();
    Wearing& wearing();

    GameParts& game_;
    std::vector<Offer> offers_;
    Callback onClose_;
};

} // namespace ember
