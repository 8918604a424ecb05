#pragma once

#include "battle/battle_field.h"

namespace ember::battle {

/// Tells the player that a fight cannot go on, and reports the error with the reply. The alert stays until
/// its button has called `onOk`.
void showFightError(Kit& kit, Owner owner, const std::exception& error, const std::string& answer,
                    Callback onOk);
void showFightError(Kit& kit, Owner owner, const std::exception& error, const Reply& reply, Callback onOk);

/// Plays the reply to one battle command, a step each second of game time. Destroying it stops it and takes
/// it off the scene; its finish handler may do that.
class Fighting {
public:
    /// Each may be left out.
    struct Handlers {
        /// Just before the first roles show.
        Callback onStart;
        /// After an error during playback it runs without a result, once the alert has been answered.
        FinishHandler onFinish;
        /// Fight 2, 3 ... of a multi log begins.
        std::function<void(int number)> onProgress;
    };

    /// The background that shakes with the field is a child of `parent`; see `showBackground`.
    Fighting(const Context& context, Node& parent, int zOrder = 0);

    /// `shownAs` is the type that was asked for, which chooses the formation. Throws for an answer that
    /// cannot be played: catch that and call `showFightError`.
    void start(const Rect& area, const FightAnswer& answer, Handlers handlers,
               BattleType shownAs = BattleType::Pve);
    void start(const Rect& area, const Reply& reply, Handlers handlers, BattleType shownAs = BattleType::Pve);
    /// Ends it now, with its whole result. Does nothing unless it is playing.
    void finish();
    /// Halts it where it stands, without a word.
    void doErrorFinish();

    bool isPlaying() const { return playing_; }
    /// It was played to its natural end.
    bool hasFinish() const { return log_ && fightIndex_ >= log_->fights.size(); }

    /// Empty until it has started.
    ResultData getResultData() const { return log_ ? log_->resultData : ResultData(); }
    /// These throw until it has started.
    double getMaxFightingTime() const { return log().battleTime; }
    int getMaxFightingNum() const { return static_cast<int>(log().fights.size()); }
    const FightLog& log() const;

    /// Of the fight on the field; null when there is none.
    Fighter* getPlayer() { return field_.find(roleId(Side::Player, 0)); }
    Fighter* getEnemy(int position = 0) { return field_.find(roleId(Side::Enemy, position)); }
    /// Null unless the server fought a boss.
    const RoleData* getBoss();

    void hideAllAliveEnemy() { field_.hideAllAliveEnemy(); }
    void setVisible(bool visible) { field_.root().setVisible(visible); }

private:
    void tickAfter(double seconds);
    void tick();
    void beginNextFight();
    void fail(const std::exception& error);

    Context context_;
    BattleField field_;
    std::string answer_;
    std::optional<FightLog> log_;
    Handlers handlers_;
    Rect area_;
    Detail detail_ = Detail::Full;
    std::size_t fightIndex_ = 0, stepIndex_ = 0;
    bool playing_ = false;
    Timer nextTick_;
    Lifetime lifetime_;
};

} // namespace ember::battle
