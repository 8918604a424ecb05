#pragma once

#include "contracts/guild.h"
#include "features/guild/works/commands.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace route {

/// The interceptions of the player's caravans, with their replays.
struct ClubAttackHistory {
    static constexpr std::string_view name = "ClubAttackHistory";
    std::vector<works::ClubCaravanRaidEntry> entries;
};

} // namespace route

/// The player's caravan run of the day: five trips of two hours, each with a reward to collect.
class ClubEscort final : public Dialog<route::ClubEscort> {
public:
    enum Begun { NotBegun = 0, Running = 1, Over = 2 };

    explicit ClubEscort(GameParts& game);
    /// Asks for the run anew and shows it; while one such request is on its way, asks nothing more.
    void onRefresh();

private:
    void onShow(const route::ClubEscort& args) override;
    void showRun(const ClubCaravanInfo& c);
    void showReward(const ClubCaravanInfo& c, bool asHeld);
    void tick();
    void run();
    void collect();

    GameParts& game_;
    int isBegin_ = NotBegun;
    double time_ = 0;
    int carNum_ = 1;
    bool refreshing_ = false;
};

/// The caravans that the player may intercept today.
class ClubAttack final : public Dialog<route::ClubAttack> {
public:
    explicit ClubAttack(GameParts& game);

private:
    void onShow(const route::ClubAttack& args) override;
    void showCounter();
    void attack(Amount uid);
    void buy();

    GameParts& game_;
    int attackNum_ = 0;
    int newCostNum_ = 0;
};

class ClubAttackHistory final : public Dialog<route::ClubAttackHistory> {
public:
    explicit ClubAttackHistory(GameParts& game);

private:
    void onShow(const route::ClubAttackHistory& args) override;
    void replay(Amount logid);
    void remove(Amount logid);

    GameParts& game_;
};

} // namespace ember
