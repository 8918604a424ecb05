#pragma once

#include "kit/view.h"
#include "model/partners.h"

namespace ember {
class GameParts;

namespace route {

struct PartnerReward {
    static constexpr std::string_view name = "PartnerReward";
    PartnerRecord partner;
};

} // namespace route

/// Raises a partner's loyalty with pearls, and sells them.
class PartnerReward final : public Dialog<route::PartnerReward> {
public:
    explicit PartnerReward(GameParts& game);

private:
    void onShow(const route::PartnerReward& args) override;
    void reward();
    void buyPearl();
    void showLoyalty();
    void showPearls(Amount count);

    GameParts& game_;
    PartnerRecord partner_;
};

} // namespace ember
