#pragma once

#include <array>

#include "core/command.h"
#include "kit/view.h"
#include "model/item_store.h"

namespace ember {

class GameParts;

namespace route {

/// The benefits, from the reply to "Act8Info": a one-tap charge and two limited goods.
struct Activity8 {
    static constexpr std::string_view name = "Activity8";
    struct Good {
        int itemid = 0;
        Amount count = 0;
        /// The price in diamonds.
        Amount ug = 0;
    };
    /// In yuan.
    int amount = 0;
    /// Shown beside the one-tap charge; at most three.
    std::vector<RewardItem> gifts;
    /// At most two.
    std::vector<Good> goods;
    std::array<int, 2> bought{};
    double secondsLeft = 0;

    static Activity8 from(const Reply& reply);
};

/// The gift packs, from the reply to "Act15Info"; a refusal is told and changes nothing.
struct Activity15 {
    static constexpr std::string_view name = "Activity15";
    bool ok = false;
    std::string message;
    double secondsLeft = 0;
    bool firstFree = false;
    std::array<int, 2> bought{};

    static Activity15 from(const Reply& reply);
};

} // namespace route

/// A one-tap charge of a fixed amount, and two limited goods sold for diamonds.
class Activity8Dialog final : public Dialog<route::Activity8> {
public:
    static constexpr std::array<int, 2> caps{5, 1};

    explicit Activity8Dialog(GameParts& game);

private:
    void onShow(const route::Activity8& args) override;
    void drawLeft(std::size_t good);
    void buy(std::size_t good);

    GameParts& game_;
    route::Activity8 state_;
};

/// Two packs sold for diamonds with purchase caps, the first once free.
class Activity15Dialog final : public Dialog<route::Activity15> {
public:
    static constexpr std::array<Amount, 2> prices{88, 288};
    static constexpr std::array<int, 2> caps{30, 20};

    explicit Activity15Dialog(GameParts& game);

private:
    void onShow(const route::Activity15& args) override;
    void drawPacks();
    void buy(std::size_t pack);
    void send(std::size_t pack, bool wasFree);

    GameParts& game_;
    bool free_ = false;
    std::array<int, 2> left_{};
};

} // namespace ember
