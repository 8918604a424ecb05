#pragma once

#include <vector>

#include "contracts/throne_world.h"
#include "features/territory/march/march_rules.h"
#include "kit/view.h"

namespace ember {
class GameParts;
}

namespace ember::territory {

/// Every march of the territory war is sent from here: the target, its distance or collect estimate, the
/// march time and its cost, and the units to send.
class MarchDialog final : public Dialog<route::ThroneMarch> {
public:
    explicit MarchDialog(GameParts& game);

private:
    /// A row of the list: a mercenary, or the hero as the last one.
    struct Unit {
        ThronePartnerRecord record;
        Amount id = 0;
        bool hero = false;
    };

    void onShow(const route::ThroneMarch& args) override;
    void reavealHead();
    void showCollectTime();
    void reavealList();
    void reavealPower();
    void setItemInfo(Node& row, std::size_t index);
    void tapRow(std::size_t index);
    void markRow(std::size_t index);
    void send();
    void sendCollect(Amount unit);
    void dispatch(Params params);
    void marched();

    GameParts& game_;
    route::ThroneMarch args_;
    const march::MarchKind* kind_ = nullptr;
    int cellType_ = 0;
    int distance_ = 0;
    std::vector<Unit> units_;
    /// The multi-unit choice: for each row the chosen id, or 0.
    std::vector<Amount> glist_;
    /// The single-unit choice.
    Amount glistId_ = 0;
    /// A field's yield and the minutes to collect it.
    Amount estiquantity_ = 0;
    Amount estitime_ = 0;
    double fieldSpeed_ = 0;
    double addspeed_ = 0;
    int costVit_ = 0;
};

} // namespace ember::territory
