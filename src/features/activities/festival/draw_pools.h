#pragma once

#include "contracts/activities.h"
#include "kit/view.h"
#include "model/item_store.h"

namespace ember {

class GameParts;

/// Two pools of equipment, each drawn once or ten times for diamonds; the first pool's single draw may be
/// free.
class DrawPools final : public Dialog<route::Activity10> {
public:
    explicit DrawPools(GameParts& game);

private:
    /// One way to draw: its pool, its command, its price, and the button that it floats the price above.
    struct Draw {
        int pool = 0;
        bool ten = false;
        std::string command;
        Amount price = 0;
        std::string button;
    };

    void onShow(const route::Activity10& args) override;
    void showFree(bool free);
    void showHints();
    void ask(const Draw& draw);
    void send(const Draw& draw, bool free);
    void paid(const Draw& draw, Amount spent, bool free);
    void announce(const std::vector<Equip>& pieces);

    GameParts& game_;
    bool free_ = false;
};

} // namespace ember
