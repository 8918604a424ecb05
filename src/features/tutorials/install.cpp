/*
 * Provides the tutorial service, which holds at most one first-play guide and one activity guide
 * and passes button clicks on to those that exist. The activity guide must be prepared before it
 * can be shown, and it asks through a callback whether the first-play guide is still running.
 */
#include "features/tutorials/install.h"

#include "contracts/game.h"
#include "contracts/tutorials.h"
#include "features/tutorials/activity_guide.h"
#include "features/tutorials/new_player_guide.h"

namespace ember {
namespace {

class Tutorials final : public TutorialService {
public:
    explicit Tutorials(Game& game) : game_(game) {
        // After the button's own handler, which may have taken the widget off the scene.
        game.kit.clicks.buttonClicked.connect(lifetime_, [this](Node& widget) {
            if (newPlayerGuide_) newPlayerGuide_->onButtonClicked(widget);
            if (activityGuide_) activityGuide_->onButtonClicked(widget);
        });
    }

    void startNewPlayerGuide() override {
        // A second start destroys the earlier guide and builds a new one.
        newPlayerGuide_.emplace(game_);
        newPlayerGuide_->show();
    }
    bool isNewPlayerGuideRunning() const override { return newPlayerGuide_ && !newPlayerGuide_->hasFinish(); }
    void prepareActivityGuide() override {
        activityGuide_.emplace(game_, [this] { return isNewPlayerGuideRunning(); });
    }
    void showActivityGuide() override {
        if (activityGuide_) activityGuide_->show();
    }

private:
    Game& game_;
    std::optional<NewPlayerGuide> newPlayerGuide_;
    std::optional<ActivityGuide> activityGuide_;
    // Declared last and so destroyed first, before the guides that the click handler reaches.
    Lifetime lifetime_;
};

} // namespace

void installTutorials(Game& game) {
    game.services.provide<TutorialService, Tutorials>(game);
}

} // namespace ember
