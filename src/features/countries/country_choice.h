#pragma once

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The choice of a country: one of the eight to found while some have no king, else one to join.
class CountryChoice final : public Screen<route::CvcUI> {
public:
    explicit CountryChoice(GameParts& game);

private:
    void onShow(const route::CvcUI& args) override;
    void press(int index);
    void found(int index);
    void join(int index);
    void enter(const CountryMembership& country, int memberClass);

    GameParts& game_;
    /// Once every country has its king.
    bool isJoin_ = false;
    std::array<bool, 8> countryState_{};
};

} // namespace ember
