/*
 * Starts marches and plays the fights watched at map objects. A march goes from launch to
 * askUnits, whose second request waits for the first, and ends in the march dialog. Fights go from
 * watch to play, and playNext and play then call each other until the list hands out the id 0.
 */
#include "features/territory/menus/launcher.h"

#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "contracts/throne_world.h"
#include "features/territory/map/cell_nodes.h"
#include "features/territory/map/map_state.h"
#include "features/territory/map/world_map.h"
#include "features/territory/menus/commands.h"
#include "features/territory/menus/rules.h"
#include "model/user.h"

namespace ember::territory {

Launcher::Launcher(GameParts& game) : Component(game.kit), game_(game) {}

void Launcher::launch(const WorldCell& cell, std::string_view kind) {
    const bool isProtected = game_.services.get<MapState>().protect == 1;
    if (!isProtected || !endsProtection(kind)) return askUnits(cell, std::string(kind));
    // The kind is copied into a string, since the view may no longer be valid when the player
    // answers.
    alertYesNo({.title = tr("提示"),
                .message = tr("出征攻击将取消保护状态，是否继续?"),
                .onYes = [this, cell, kind = std::string(kind)] { askUnits(cell, kind); }});
}

void Launcher::askUnits(const WorldCell& cell, std::string kind) {
    // For a castle this is the middle of its block, with halves, and not the tapped cell.
    const Vec2 target = marchTarget(cell);
    requestAlert<IdleUnits>({}, [this, cell, kind, target](const IdleUnits& idle) {
        requestAlert<MarchStart>(
            {target.x, target.y}, [this, cell, kind, target, idle](const MarchStart& start) {
                showDialog(route::ThroneMarch{target.x, target.y, idle.army, kind, cell, start.x, start.y});
            });
    });
}

void Launcher::watch(std::vector<Amount> fights) {
    play(watched_.start(std::move(fights)));
}

void Launcher::play(Amount fight) {
    // The id 0 means that no unwatched fight is left.
    if (fight == 0) return toast(tr("已查看全部战斗"));
    auto& fights = game_.services.get<FightService>();
    fights.start(lifetime,
                 {.type = battle::BattleType::WorldWatch, .mapId = game_.user.mapid, .index = fight},
                 {[&fights] { fights.raiseAboveDialogs(); }, [this](const auto&) { playNext(); }});
}

void Launcher::playNext() {
    const Amount fight = watched_.next();
    if (fight == 0) return toast(tr("已查看全部战斗"));
    if (auto* map = game_.kit.screens.find<WorldMap>()) showFightingTransition(map->root());
    // Half a second lets the transition show before the next fight starts.
    after(0.5, [this, fight] { play(fight); });
}

} // namespace ember::territory
