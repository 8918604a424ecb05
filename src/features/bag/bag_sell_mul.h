#pragma once

#include "contracts/game.h"
#include "features/bag/commands.h"
#include "kit/view.h"

namespace ember {
namespace route {

struct BagSellMul {
    static constexpr std::string_view name = "BagSellMul";
};

} // namespace route

/// Sells all plain pieces of one quality.
class BagSellMul final : public Dialog<route::BagSellMul> {
public:
    explicit BagSellMul(Game& game);

private:
    void onShow(const route::BagSellMul&) override;
    void sell(int quality);
    void doDoSellMulti(const bag::SoldByQuality& sale, int quality);

    Game& game_;
};

} // namespace ember
