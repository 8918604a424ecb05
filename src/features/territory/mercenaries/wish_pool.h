#pragma once

#include "contracts/throne_home.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace territory {

/// Sells food, wood, iron and mercenary fragments for diamonds, dearer with every wish of the day.
class ThroneVow final : public Dialog<route::ThroneVow> {
public:
    explicit ThroneVow(GameParts& game);
    void close() override;

private:
    void onShow(const route::ThroneVow& args) override;
    void showHeader();
    void showCell(int kind);
    void tapCell(int kind);
    void wish(int kind);

    GameParts& game_;
    /// Wishes made today, by kind from 0: food, wood, iron, fragments.
    std::array<Amount, 4> itemBuyInfo_{};
    Owned<void()> onClose_, onFragments_;
};

} // namespace territory
} // namespace ember
