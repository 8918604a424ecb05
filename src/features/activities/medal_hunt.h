#pragma once

#include "contracts/activities.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// When the next medal hunt may begin.
class MedalHuntDialog final : public Dialog<route::PartnerGetPet> {
public:
    explicit MedalHuntDialog(GameParts& game);

private:
    void onShow(const route::PartnerGetPet& args) override;
};

} // namespace ember
