#pragma once

#include "features/bag/commands.h"
#include "kit/view.h"

namespace ember {
class GameParts;

namespace route {

struct BagSellMul {
    static constexpr std::string_view name = "BagSellMul";
};

} // namespace route

/// Sells all plain pieces of one quality.
class BagSellMul final : public Dialog<route::BagSellMul> {
public:
    explicit BagSellMul(GameParts& game);

private:
    void onShow(const route::BagSellMul&) override;
    void sell(int quality);
    void doDoSellMulti(const bag::SoldByQuality& sale, int quality);

    GameParts& game_;
};

} // namespace ember
