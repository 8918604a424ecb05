#pragma once

#include "battle/fight_request.h"
#include "battle/fight_result.h"
#include "contracts/contract.h"
#include "engine/base/lifetime.h"

namespace ember {
namespace battle {
struct FightAnswer;
}

class Node;

struct FightCallbacks {
    /// Just before the screen shows; may be left out.
    Callback onStart;
    /// At most once: when the player has closed the result and the prize has been booked, or without a result
    /// after a fight error. It never runs for a request that fails or is refused, or for a fight that another
    /// replaces.
    battle::FinishHandler onFinish;
};

/// The screen on which every fight but the idle ones is played.
class FightService : public Service {
public:
    /// Builds the screen on the game scene, hidden.
    virtual void create() {}

    /// Asks the server for the fight and plays it. The callbacks are dropped with their owner.
    virtual void start(Owner, const battle::FightRequest&, FightCallbacks) {}
    /// Plays an answer that is at hand already.
    virtual void start2(Owner, battle::BattleType, int /*mapId*/, const battle::FightAnswer&,
                        FightCallbacks) {}
    /// For the `onStart` of a dialog: hides it, and lifts the fight above all dialogs. Both are undone
    /// however the fight ends.
    virtual void coverDialog(Node& /*dialog*/) {}
    /// For the `onStart` of a fight watched over open dialogs: lifts it above them until it ends.
    virtual void raiseAboveDialogs() {}

    /// Books a prize into the player record and the bag, and fetches the player information anew. The screen
    /// does that itself for the fights that it plays.
    virtual void bookPrize(const battle::Prize&) {}

    /// 1 to 3. While a fight shows here, it is the time scale of the whole client.
    virtual void setSpeed(int) {}
    /// Raises the speed at the levels that grant it.
    virtual void onLvChange(int /*from*/, int /*to*/) {}

    /// Whether a fight is on the screen.
    virtual bool isRunning() const { return false; }
    virtual bool hasShowResult() const { return false; }
    /// The result panel, which a tap anywhere closes; null before the screen has been built.
    virtual Weak<Node> getResultNode() const { return {}; }
};

} // namespace ember
