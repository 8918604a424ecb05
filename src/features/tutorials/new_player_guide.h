#pragma once

#include "features/tutorials/step_engine.h"

namespace ember {

/// The first-play tutorial: the first idle fights and putting on a weapon, the first boss, then its result
/// and the first task reward. The server keeps the stage; each entry into the game starts it from its first
/// step.
class NewPlayerGuide final : public StepEngine {
public:
    static constexpr int maxStage = 3;

    explicit NewPlayerGuide(GameParts& game);

    /// Enters the present step.
    void show();
    bool hasFinish() const override { return stage_ > maxStage || stage_ <= 0; }

private:
    void advance() override;
    void onLeave() override;
    /// Lowers the target and the battle button, which the first step leaves lifted.
    void defaultExit() override;
    /// For a target in a dialog: the layer rises over the dialogs while the step is current, and goes back
    /// after.
    std::function<bool()> raisedEntry() {
        return [this] {
            raise();
            return defaultEntry(step());
        };
    }
    Callback restoredExit() {
        return [this] {
            restore();
            defaultExit();
        };
    }
    /// Tells the server that the tutorial cannot go on; it ends here.
    bool errorExit();
    /// After a refusal: the tutorial ends here, and the next entry starts from the server's stage.
    void abandon();
    std::string missionId() const;

    bool waitForWeapon();
    bool waitForResult();
    bool waitForClaim();
    void lowerBattleButton();
    void finish();

    void buildConfig();
};

} // namespace ember
