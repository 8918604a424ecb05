#pragma once

#include "contracts/equipment.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Combining gems of one level into one of the next.
class GemUp final : public Dialog<route::GemUp> {
public:
    explicit GemUp(GameParts& game);

private:
    void onShow(const route::GemUp& args) override { choose(args.gem); }
    void choose(int gem);
    void describe(const Value& row);
    void combine();

    GameParts& game_;
    /// 0 while none is chosen.
    int gem_ = 0;
};

} // namespace ember
