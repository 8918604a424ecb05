#pragma once

#include <map>

#include "features/activities/destinations.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace route {

/// The day's activeness: its points, the chests opened and the completions of each task listed.
struct DailyActiveness {
    static constexpr std::string_view name = "Activity3";
    Amount active = 0;
    int turn = 0;
    double tsleft = 0;
    /// By the task's key; a task that the reply does not name is not listed.
    std::map<std::string, int, std::less<>> done;

    /// The reply to "Act3Info".
    static DailyActiveness from(const Reply& reply);
};

} // namespace route

/// One of the day's tasks: the points of a completion, the completions that count, and where it is done.
struct ActivenessTask {
    std::string_view key, tip;
    int every = 0, max = 0;
    std::string_view ui;
};
extern const std::array<ActivenessTask, 22> activenessTasks;

/// How many of the nine chests the points reach.
int chestsReached(Amount points);
/// How full the bar of chest `chest`, counted from 0, is at these points, in percent.
double chestPercent(std::size_t chest, Amount points);
enum class ChestLook { Opened, Ready, Closed };
/// For a chest counted from 1.
ChestLook chestLook(int chest, int reached, int opened);
/// Chests open in order, one at a time.
bool canOpenChest(int chest, int reached, int opened);

/// A row of the task list.
struct ActivenessRow {
    const ActivenessTask* task;
    int done;
};
/// The tasks listed, those still to be done first, each group in the order of the table.
std::vector<ActivenessRow> activenessRows(const std::map<std::string, int, std::less<>>& done);

/// The day's activeness: its points, nine chests opened in order, and the tasks that earn the points, each
/// with its way to the feature where it is done.
class DailyActivenessDialog final : public Dialog<route::DailyActiveness> {
public:
    explicit DailyActivenessDialog(GameParts& game);

    /// Opens the destination of a task's key.
    void goToUI(std::string_view key);

private:
    void onShow(const route::DailyActiveness& state) override;
    void drawHeader();
    void drawChests();
    void drawTasks();
    void openChest();
    void tick();

    GameParts& game_;
    Destinations destinations_;
    route::DailyActiveness state_;
    int reached_ = 0;
    std::vector<Ptr<Node>> chests_;
};

} // namespace ember
