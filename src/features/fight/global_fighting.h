#pragma once

#include "battle/fighting.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "features/fight/fight_view.h"
#include "features/fight/result_panel.h"
#include "kit/kit.h"

namespace ember {

/// The shared fight screen: it asks for a fight, plays it at the chosen speed, shows its result and books its
/// prize.
class GlobalFighting final : public FightService, private Component {
public:
    explicit GlobalFighting(GameParts& game) : Component(game.kit), game_(game) {}
    ~GlobalFighting() override;

    void create() override;
    void start(Owner owner, const battle::FightRequest& request, FightCallbacks callbacks) override;
    void start2(Owner owner, battle::BattleType type, int mapId, const battle::FightAnswer& answer,
                FightCallbacks callbacks) override;
    void coverDialog(Node& dialog) override;
    void raiseAboveDialogs() override;
    void bookPrize(const battle::Prize& prize) override;
    void setSpeed(int speed) override;
    void onLvChange(int from, int to) override;

    bool isRunning() const override { return shown_ != nullptr; }
    bool hasShowResult() const override { return result_ && result_->root().isVisible(); }
    Weak<Node> getResultNode() const override { return result_ ? weakOf(result_->root()) : Weak<Node>{}; }

private:
    /// The fight on the screen. It owns the alerts and timers that concern only itself.
    struct ShownFight {
        battle::Fighting fighting;
        battle::BattleType type;
        battle::FinishHandler onFinish;
        bool hasEnded = false;
    };

    void setLocalZOrder(int zOrder);
    void play(ShownFight& fight, int mapId, const battle::FightAnswer& answer, const Callback& onStart);
    void onPlayed(const std::optional<battle::ResultData>& data);
    void onFurtherFight(int number);

    void nextSpeed();
    void toggleChat();
    void askToSkip();
    void payToSkip();
    void skip();

    void dismissResult();
    void bookShownPrize();
    /// Tells the requester, then closes.
    void end(const std::optional<battle::ResultData>& data);
    void close();

    GameParts& game_;
    Ptr<Node> layer_;
    std::optional<FightView> view_;
    std::optional<ResultPanel> result_;
    Ptr<ShownFight> shown_;
    Weak<Node> coveredDialog_;
    int speed_ = 1;
};

} // namespace ember
