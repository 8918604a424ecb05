#pragma once

#include "features/tutorials/step_engine.h"

namespace ember {

/// The feature guides, once the first-play tutorial is over: buying a weapon in the shop once it opens, then
/// smelting in the furnace and passing the artifact that comes of it to the hero's weapon. While a step
/// shows, the game is in guide mode, in which the fights, the furnace, the bag, the picker and the
/// inheritance offer the guided piece.
class ActivityGuide final : public StepEngine {
public:
    static constexpr int maxStage = 2;

    /// Hidden until `show`. `firstPlayRuns` tells whether the first-play tutorial is under way.
    ActivityGuide(GameParts& game, std::function<bool()> firstPlayRuns);
    ~ActivityGuide() override;

    /// Shows the present step when its gate allows; nothing while a step is shown or waits.
    void show();
    bool hasFinish() const override { return stage_ > maxStage || stage_ <= 0; }

private:
    void advance() override;
    void setGuiding(bool on);
    /// Tells the server of the guide passed, and takes the player information that follows.
    void reportProgress();
    void refreshTasks();
    void hideEndButton();

    bool openShop();
    bool openFurnace();
    bool waitForSmelt();

    void buildConfig();

    std::function<bool()> firstPlayRuns_;
};

} // namespace ember
