/*
 * Builds the service that answers as ActivitiesService, then registers the activity features. The
 * service owns an ActivityDialogs registry; installActivities keeps a reference to it and hands it
 * to the feature installers that take one, so it has to be provided before they run. openActivity
 * passes straight on to that registry, while the two button getters look up the dialog or screen
 * when asked.
 */
#include "features/activities/install.h"

#include "contracts/game.h"
#include "features/activities/activity_dialogs.h"
#include "features/activities/benefits/install.h"
#include "features/activities/charge/install.h"
#include "features/activities/events/install.h"
#include "features/activities/exchange/install.h"
#include "features/activities/festival/install.h"
#include "features/activities/gifts/install.h"
#include "features/activities/hub/install.h"
#include "features/activities/medal_hunt.h"
#include "features/activities/rankings/install.h"
#include "features/activities/shop_screen.h"
#include "features/activities/task_grow.h"
#include "features/activities/vip/install.h"

namespace ember {
namespace {

class Activities final : public ActivitiesService {
public:
    // Members are built in the order of their declaration, so dialogs comes before game_ and takes
    // the parameter, not the field.
    explicit Activities(Game& game) : dialogs(game), game_(game) {}

    ActivityDialogs dialogs;

    void openActivity(Owner caller, int number, ActivityQuery query) override {
        dialogs.open(std::move(caller), number, std::move(query));
    }

    Weak<Node> getClaimButton() override {
        // When the dialog is not found the caller gets an empty weak reference, so the result has
        // to be tested.
        auto* tasks = game_.kit.dialogs.find<TaskGrow>();
        return tasks ? tasks->claimButton() : Weak<Node>{};
    }
    Weak<Node> getFirstGoodButton() override {
        auto* shop = game_.kit.screens.find<ShopScreen>();
        return shop ? shop->firstGoodButton() : Weak<Node>{};
    }

private:
    Game& game_;
};

} // namespace

void installActivities(Game& game) {
    // The reference points into the service object and holds only as long as that object lives.
    [[maybe_unused]] ActivityDialogs& activities =
        game.services.provide<ActivitiesService, Activities>(game).dialogs;
    game.addDialog<TaskGrow>();
    game.addDialog<MedalHuntDialog>();
    game.addScreen<ShopScreen>();
    installCharge(game);
    installBenefits(game, activities);
    installFestival(game, activities);
    installEvents(game, activities);
    installGifts(game, activities);
    installHub(game, activities);
    installVip(game, activities);
    installExchange(game, activities);
    installRankings(game, activities);
}

} // namespace ember
