#pragma once

#include "battle/fighting.h"
#include "features/campaign/battle_scene.h"
#include "kit/component.h"

namespace ember {

class GameParts;

/// The rest after a fight for which the server counts `battleTime`, when `spent` seconds of that are gone.
int restAfterFight(double battleTime, double spent);

/// Asks for one idle fight after another, plays and books each, and rests in between. Whatever fails ends in
/// a rest.
class IdleLoop final : Component {
public:
    IdleLoop(GameParts& game, BattleScene& scene);

    /// Does nothing while a fight is under way.
    void startNextBattle(bool needShowNotice);
    void onDeviceActive();

    /// The record of the last fight or report; absent before the first.
    const Value& lastRecord() const { return battleData_[1]; }

    /// Every second of a rest.
    Signal<> resting;
    /// A fight's prize has been booked.
    Signal<> booked;

private:
    enum class State { Idle, Requesting, Playing, Finishing, Resting };

    /// Runs a step; its failure is reported and ends in a rest.
    void guarded(const Callback& step);
    /// A timer of the present fight, which is dropped when that has been finished.
    void later(double seconds, Callback step);
    void battleHandler(const Reply& reply, bool showNotice);
    void playFight();
    void finishBattle(const std::optional<battle::ResultData>& result);
    void doRestAndFight(int seconds, std::string message);
    void tick();
    void showWait();
    double wallClock() const;
    std::string searchingText() const { return tr("正在搜寻敌人"); }
    std::string failureText() const { return tr("战斗出错，休息一下继续..."); }

    GameParts& game_;
    BattleScene& scene_;
    State battleState_ = State::Idle;
    int waitCount_ = 0;
    std::string waitMessage_;
    Reply battleData_;
    double fightStartTime_ = 0, maxFightingTime_ = 0;
    /// The bag's sales when the server gave the fight's drops: those that a later sale took are not booked.
    std::size_t salesBeforeFight_ = 0;
    std::unique_ptr<battle::Fighting> fighting_;
    Lifetime fight_;
};

} // namespace ember
