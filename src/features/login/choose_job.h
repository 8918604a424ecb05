#pragma once

#include "kit/view.h"

namespace ember {

class GameParts;

/// Character creation: one of six heroes, three jobs in two sexes, picked by its button, the arrows or a
/// swipe.
class ChooseJob final : public View {
public:
    /// Stands on the running scene at once. `onCreated` runs just before the game is entered.
    ChooseJob(GameParts& game, Callback onCreated);

private:
    void choose(int slot, double scrollSeconds);
    void buildFigure();
    /// -1 is to the left. False at the end of the row.
    bool step(int way, double scrollSeconds);
    void onSwipe(int direction);
    void create();

    GameParts& game_;
    Callback onCreated_;
    int slot_ = 0;
    bool takesSwipes_ = true;
};

} // namespace ember
