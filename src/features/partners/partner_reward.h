#pragma once

#include "contracts/game.h"
#include "kit/view.h"

namespace ember {
namespace route {

struct PartnerReward {
    static constexpr std::string_view name = "PartnerReward";
    PartnerRecord partner;
};

} // namespace route

/// Raises a partner's loyalty with pearls, and sells them.
class PartnerReward final : public Dialog<route::PartnerReward> {
public:
    explicit PartnerReward(Game& game);

private:
    void onShow(const route::PartnerReward& args) override;
    void reward();
    void buyPearl();
    void showLoyalty();
    void showPearls(Amount count);

    Game& game_;
    PartnerRecord partner_;
};

} // namespace ember
