#pragma once

#include "contracts/challenges.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace arena {
struct Contest;
}

/// The fights in which others challenged the player, to be watched again or deleted.
class ReplayList final : public Dialog<route::PvpReplayList> {
public:
    explicit ReplayList(GameParts& game);

private:
    void onShow(const route::PvpReplayList& route) override;
    void showEntry(const Ui& row, const ReplayEntry& entry);
    Runs describe(const ReplayEntry& entry) const;
    void replay(Amount logid);
    void remove(Amount logid, Weak<Node> row);

    GameParts& game_;
    const arena::Contest* contest_ = nullptr;
};

} // namespace ember
