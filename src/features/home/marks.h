#pragma once

#include "kit/component.h"
#include "model/task_summary.h"

namespace ember {

class GameParts;

/// The glows and red dots of the home screen, which tell the player where something waits.
class Marks final : public Component {
public:
    Marks(GameParts& game, Ui screen);

    void fetchRedDots();
    void showTasks(const TaskSummary& tasks);

    /// Fetches whether a level reward waits.
    void activityEffect();
    void freeEffect(bool on);
    void hideRewardsIfAllClaimed();

    /// Whether the friend requests read at entry listed any, until the friends' request tab opens.
    bool newFriend = false;

private:
    void fetchActivityMark();

    GameParts& game_;
    Ui ui_;
    Node& taskGlow_;
};

} // namespace ember
