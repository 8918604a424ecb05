#pragma once

#include "contracts/activities.h"
#include "features/activities/destinations.h"
#include "kit/view.h"
#include "model/item_store.h"

namespace ember {

class GameParts;

/// Which way the daily slots show the daily tasks: by their position in the list from 0.
struct DailyChoice {
    std::optional<std::size_t> x, y;
    /// The gids that "refreshTask" replaces, as slots 1 and 2.
    int gid1 = 0, gid2 = 0;
};
/// For a list of at least two daily tasks.
DailyChoice chooseDaily(const GiftList& list);

/// How a reward piece is announced: its level band, sockets, quality and kind.
std::string rewardPieceText(const Lang& tr, const EquipRecord& piece);

/// The login-day reward, the main task and two daily tasks, each with its button to claim or to go.
class TaskGrow final : public Dialog<route::TaskGrow> {
public:
    explicit TaskGrow(GameParts& game);

    enum class Slot { Main, X, Y };
    /// The main task's claim button, for the tutorial; null before the dialog is built.
    Weak<Node> claimButton();

private:
    void onShow(const route::TaskGrow& args) override;
    void refreshView(const GiftList& list);
    void staticTask(const std::vector<GiftEntry>& entries);
    void dynamicTask(const GiftList& list);
    void setTask(const GiftEntry* entry, Slot slot);
    void buttonReflect(const GiftEntry& entry, Slot slot);
    void claim(const GiftEntry& entry, std::optional<Slot> slot);
    void bookRewards(const std::vector<RewardItem>& rewards, bool asItems);
    void addThroneRes(int itemid, Amount count);
    void go(int type);

    GameParts& game_;
    Destinations destinations_;
    int rtasknum_ = 0, rtaskgid1_ = 0, rtaskgid2_ = 0;
};

} // namespace ember
