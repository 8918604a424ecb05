/*
 * Offers the territory feature to the rest of the game and registers its screens and dialogs.
 * Calls that open something ask the server for the home or the marches first and go on in the
 * reply, so their callbacks run later or, when the home is not built, not at all. Calls that
 * report a change are passed to the map or its controls and are dropped when these do not exist.
 * MarchState is the shared meeting point: it holds the routes, the last tasks and pointers to the
 * live parts of the map.
 */
#include "features/territory/install.h"

#include "contracts/campaign.h"
#include "contracts/game.h"
#include "contracts/territory.h"
#include "contracts/throne_home.h"
#include "features/territory/commands.h"
#include "features/territory/homes/install.h"
#include "features/territory/manor/bounties.h"
#include "features/territory/manor/manor_repair.h"
#include "features/territory/manor/manor_state.h"
#include "features/territory/manor/manor_upgrade.h"
#include "features/territory/manor/prison.h"
#include "features/territory/manor/technology_tip.h"
#include "features/territory/map/world_map.h"
#include "features/territory/march/march_dialog.h"
#include "features/territory/marches/map_controls.h"
#include "features/territory/marches/own_march_panel.h"
#include "features/territory/marches/route_book.h"
#include "features/territory/marches/route_lines.h"
#include "features/territory/menus/install.h"
#include "features/territory/menus/launcher.h"
#include "features/territory/mercenaries/recruit.h"
#include "features/territory/mercenaries/roster.h"
#include "features/territory/mercenaries/wish_pool.h"
#include "features/territory/objects/object_dialogs.h"
#include "features/territory/war/install.h"
#include "kit/component.h"
#include "model/task_summary.h"
#include "model/user.h"

namespace ember {
namespace {

/// Below this level, a visit to the world may finish a task.
constexpr int worldTaskLevel = 20;

// Keeps no state of its own beyond the game reference; what must outlast a screen goes into
// MarchState or the user.
class Territory final : public TerritoryService, public Component {
public:
    explicit Territory(Game& game) : Component(game.kit), game_(game) {}

    void getAllLine(Owned<void()> onLoaded) override {
        // `routes` is used without a check, so installTerritory must have filled it before this is
        // called.
        game_.services.get<MarchState>().routes->loadAtEntry(
            [onLoaded = std::move(onLoaded)] { onLoaded(); });
    }

    // Two requests in a row: the home, then the player's marches. The map opens only after both
    // replies, and onShown runs after the switch. A player without a built home lands on the
    // ThroneMy screen instead, and onShown is not called.
    void openWorldMap(Owned<void()> onShown) override {
        fetchHome([this, onShown = std::move(onShown)](const territory::MyManor& read) {
            // A reference into the reply, which serves only until this callback returns; the inner
            // callback therefore captures a copy of the manor.
            const ManorInfo& manor = read.home.manor;
            // The stores are written before the switch, so that the map finds them current when it
            // opens.
            game_.user.throneRes = territory::storesOf(manor);
            requestAlert<territory::OwnMarches>({}, [this, onShown, manor](const territory::OwnMarches& own) {
                switchTo(route::ThroneMap{own.marches, manor});
                if (game_.user.ulv < worldTaskLevel) game_.services.get<CampaignService>().refreshtask();
                onShown();
            });
        });
    }

    void closeCellMenu() override {
        // The lookup may find no map, in which case there is no menu to close.
        if (auto* map = game_.kit.screens.find<territory::WorldMap>()) map->removeParent();
    }

    void launchMarch(const WorldCell& cell, std::string_view kind) override {
        game_.services.get<territory::MarchLaunch>().launch(cell, kind);
    }

    void openHomeState() override {
        fetchHome([this](const territory::MyManor& read) { showDialog(territory::stateOf(read)); });
    }

    // The wish pool needs a home. Known stores prove that one was read before and spare the
    // request; otherwise the home is fetched, and its stores are kept so that the next call takes
    // the short way. If the home is refused or not built, the player gets a toast and onClose is
    // not called.
    void openWishPool(Owned<void()> onClose) override {
        // onClose is moved only on this path, which returns at once, so the capture further down
        // still receives it whole.
        if (game_.user.throneRes.isKnown) return showWishPool(std::move(onClose));
        const auto onRefused = [this](const Reply&) { toast(tr("请先建造家园才能购买碎片")); };
        requestAlert<territory::MyManor>(
            {},
            [this, onRefused, onClose = std::move(onClose)](const territory::MyManor& read) {
                // A home not built ends like a refused request, so the handler is called with an
                // empty reply, which it ignores.
                if (!read.home.isBuilt()) return onRefused({});
                game_.user.throneRes = territory::storesOf(read.home.manor);
                showWishPool(onClose);
            },
            onRefused);
    }

    void showTasks(const TaskSummary& tasks) override {
        // Stored even while another screen is shown, so the tasks are not lost when there are no
        // controls to take them.
        game_.services.get<MarchState>().lastTasks = tasks;
        if (auto* controls = mapControls()) controls->showTasks(tasks);
    }
    void setNewLog(bool shown) override {
        // Unlike the tasks, the flag is not stored: off the map it is dropped.
        if (auto* controls = mapControls()) controls->setNewLog(shown);
    }
    void toReavealMarch() override {
        auto& marches = game_.services.get<MarchState>();
        // Panel and lines are tested apart, since either may be missing while the other exists.
        if (marches.panel) marches.panel->refresh();
        if (marches.lines) marches.lines->loadNew();
    }
    void goToSmallMap() override {
        if (auto* controls = game_.services.get<MarchState>().controls) controls->goToSmallMap();
    }
    void refreshHeadInfo() override {
        // The map and its controls are refreshed independently; the lack of one does not stop the
        // other.
        if (auto* map = game_.kit.screens.find<territory::WorldMap>()) map->refreshHeadInfo();
        if (auto* controls = game_.services.get<MarchState>().controls) controls->refreshHeadInfo();
    }
    void goMoveToPos(CellPos cell) override {
        if (auto* map = game_.kit.screens.find<territory::WorldMap>()) map->goMoveToPos(cell);
    }
    void hideNewLog() override {
        // Takes the controls straight from MarchState, without mapControls' test of the current
        // screen, so the mark is cleared even when another screen is in front.
        if (auto* controls = game_.services.get<MarchState>().controls) controls->setNewLog(false);
    }
    void refreshPower() override {
        if (auto* controls = game_.services.get<MarchState>().controls) controls->onStoresChanged();
    }

private:
    /// The map's header and buttons, while the map is the current screen.
    territory::MapControls* mapControls() {
        // The pointer in MarchState may be set while another screen is current, so the screen's
        // name is tested first. Callers must still expect null from either return.
        if (kit.screens.getCurUIName() != route::ThroneMap::name) return nullptr;
        return game_.services.get<MarchState>().controls;
    }

    // The shared gate for actions that need a built home. onBuilt gets the reply by reference and
    // must copy what it uses later; without a built home it is never run, and the ThroneMy screen
    // opens in its place.
    void fetchHome(std::function<void(const territory::MyManor&)> onBuilt) {
        requestAlert<territory::MyManor>(
            {}, [this, onBuilt = std::move(onBuilt)](const territory::MyManor& read) {
                if (read.home.isBuilt()) return onBuilt(read);
                switchTo(route::ThroneMy{read.home});
            });
    }

    void showWishPool(Owned<void()> onClose) {
        // The counts are asked for at each opening, so the dialog does not start from old ones.
        // onClose travels on with the route.
        requestAlert<Wishes>({}, [this, onClose = std::move(onClose)](const Wishes& wishes) {
            showDialog(route::ThroneVow{wishes.counts, onClose});
        });
    }

    Game& game_;
};

} // namespace

// Called with a game whose services and screens can still be added to; the routes of the feature
// lead to what is registered here.
void installTerritory(Game& game) {
    // The routes are built in place after MarchState exists, because they need the game and the
    // state is made without arguments.
    game.services.provide<MarchState, MarchState>().routes.emplace(game);
    game.services.provide<TerritoryService, Territory>(game);
    territory::installHomes(game);
    territory::installMenus(game);
    territory::installWar(game);
    game.addScreen<territory::WorldMap>();
    game.addDialog<territory::ThroneDefense>();
    game.addDialog<territory::ThroneRecruit>();
    game.addDialog<territory::ThroneDraw>();
    game.addDialog<territory::ThroneVow>();
    game.addDialog<territory::MarchDialog>();
    game.addDialog<territory::BossDialog>();
    game.addDialog<territory::CastleAwardDialog>();
    game.addDialog<territory::CoordinateDialog>();
    game.addDialog<territory::CollectorsDialog>();
    game.addDialog<territory::WorldActivityDialog>();
    game.addDialog<territory::WorshipDialog>();
    game.addDialog<territory::ManorState>();
    game.addDialog<territory::ManorRepair>();
    game.addDialog<territory::TechnologyList>();
    game.addDialog<territory::TechnologyTip>();
    game.addDialog<territory::ManorUpgrade>();
    game.addDialog<territory::PrisonDialog>();
    game.addDialog<territory::LostMercenaryDialog>();
    game.addDialog<territory::RedeemDialog>();
    game.addDialog<territory::RedemptionDialog>();
    game.addDialog<territory::WantedDialog>();
}

} // namespace ember
