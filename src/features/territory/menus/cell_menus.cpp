/*
 * Opens the menu of a tapped cell and fills it with buttons. `open()` places the frame and
 * `fill()` chooses what goes in it: some kinds get their buttons at once, while flags, bases and
 * castles first ask who holds them. Except for resource flags, those then ask for the watch list
 * as well, and each answer adds to the facts that `addButtons()` chooses from. The player can
 * close the menu between any two steps, so replies hold the frame weakly and add nothing once it
 * is gone.
 */
#include "features/territory/menus/cell_menus.h"

#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "contracts/throne_world.h"
#include "features/territory/map/world_map.h"
#include "features/territory/menus/commands.h"
#include "features/territory/menus/menu_frame.h"
#include "model/user.h"

namespace ember::territory {
// `launcher_` is found through `game_`, and members are initialised in the order of their
// declaration, so `game_` must stay declared before it.
CellMenus::CellMenus(WorldMap& map)
    : Component(map.game().kit),
      map_(map),
      game_(map.game()),
      state_(map.state()),
      launcher_(game_.services.get<MarchLaunch>()) {}

// Built anew at each call, so a change of club or home counts from the next call; a reply that
// needs the viewer of its request keeps a copy.
Viewer CellMenus::viewer() const {
    return {game_.user.uid, game_.user.clubid, game_.user.postid, state_.myPos};
}

bool CellMenus::onTap(Vec2 point, const WorldCell& record) {
    open(point, record);
    return true;
}

void CellMenus::removeMenu() {
    map_.menuLayer().removeChildByTag(mapPopupTag);
}

void CellMenus::open(Vec2 point, WorldCell cell) {
    // Done before the anchor is looked up: a tap on a castle part whose anchor is not at hand
    // closes the old menu and opens none.
    removeMenu();
    if (cell.type == cell::castlePart) {
        // A castle answers for all its cells through its anchor.
        const WorldCell* anchor = cell.anchor ? map_.cells().recordAt(*cell.anchor) : nullptr;
        if (!anchor) return;
        // The club's fields alone come from the anchor; the position and type stay those of the
        // tapped part. This must come before the kind is chosen, which reads the cell.
        cell.cid = anchor->cid;
        cell.cname = anchor->cname;
        cell.clv = anchor->clv;
    }
    const MenuKind kind = menuKindOf(cell, viewer());
    const bool emptyGround = kind == MenuKind::Empty;
    // Empty ground and statues have their menu at the tapped point itself, the other kinds at an
    // offset that depends on the cell.
    const Vec2 at = kind == MenuKind::Empty || kind == MenuKind::Statue ? point : point + frameOffset(cell);
    auto& frame =
        addFrame(map_.menuLayer(), emptyGround ? "res/ui/world/23.png" : "res/ui/images2/img_255.png", at);
    // `removeMenu()` and the climb in `addButtons()` find the menu by this tag, so the outer frame
    // must carry it.
    frame.setTag(mapPopupTag);
    frame.setOverlay(true);
    addCoordinates(frame, cell.castleAnchor(), cell.type == cell::empty ? 30 : 0);
    if (cell.isField() && cell.store != 0) {
        const auto castle = state_.allCastle.find(cell.castle);
        // A castle not in the list gives no level rather than level 0, and `stockShown()` is told
        // so.
        const auto level =
            castle == state_.allCastle.end() ? std::nullopt : std::optional(castle->second.level);
        addStock(frame, cell.type, stockShown(cell.store, cell.cascid, level));
    }
    // The frame appears before it is filled, so the player sees it while the requests are under
    // way.
    popIn(frame);
    fill(frame, kind, cell);
}

void CellMenus::fill(Image& frame, MenuKind kind, const WorldCell& cell) {
    switch (kind) {
    case MenuKind::Boss:
        return requestAlert<BossBeaten>({}, [this, cell](const BossBeaten& beaten) {
            state_.myBossLv = beaten.level;
            // True up to one boss above the last beaten: after level 4, boss 5 gives 5 >= 5 and
            // passes, boss 6 does not.
            showDialog(route::ThroneBoss{cell, beaten.level + 1 >= cell.bossid});
        });
    case MenuKind::Flag:
    case MenuKind::CatapultBase:
    case MenuKind::ResourceFlag: return queryObject(frame, kind, cell);
    case MenuKind::Castle: return queryCastle(frame, cell);
    case MenuKind::Empty: {
        // The buttons of empty ground stand on an inner frame, which the move preview replaces.
        auto& inner =
            addFrame(frame, "res/ui/images2/img_255.png", {frame.size().width / 2, frame.size().height / 2});
        return addButtons(inner, kind, cell, {});
    }
    default: return addButtons(frame, kind, cell, {});
    }
}

void CellMenus::queryObject(Image& frame, MenuKind kind, const WorldCell& cell) {
    const Viewer who = viewer();
    const Params at{cell.x, cell.y};
    if (kind == MenuKind::ResourceFlag) {
        // A resource flag needs this one answer and no watch list, so its buttons follow directly.
        return requestAlert<ResourceFlagInfo>(
            at, [this, menu = weakOf(frame), cell, who](const ResourceFlagInfo& info) {
                if (const auto frame = menu.lock())
                    addButtons(*frame, MenuKind::ResourceFlag, cell,
                               {.enemy = !isOwnResourceFlag(info.getcid, info.cid, who)});
            });
    }
    requestAlert<ObjectInfo>(at, [this, menu = weakOf(frame), kind, cell, who](const ObjectInfo& info) {
        const CellFacts facts{.enemy = isEnemyObject(info.getcid, info.cid, who),
                              .castleClubOwn = info.castleCid == who.clubid};
        // The side is settled against `who`, the viewer at the time of the request, and goes along
        // as a fact to the second request.
        if (const auto frame = menu.lock()) askWatchList(*frame, kind, cell, facts);
    });
}

void CellMenus::queryCastle(Image& frame, const WorldCell& cell) {
    const CellPos anchor = cell.castleAnchor();
    // The test of `getcid` against 0 in the reply keeps a castle that nobody has taken from
    // matching a club id of 0.
    const Amount club = game_.user.clubid;
    request<CastleInfo>({anchor.x, anchor.y},
                        [this, menu = weakOf(frame), cell, club](const CastleInfo& info) {
                            if (const auto frame = menu.lock())
                                askWatchList(*frame, MenuKind::Castle, cell,
                                             {.takenByOwnClub = info.getcid != 0 && info.getcid == club});
                        },
                        {Loading::AtOnce});
}

void CellMenus::askWatchList(Image& frame, MenuKind kind, const WorldCell& cell, CellFacts facts) {
    request<WatchList>({cell.x, cell.y},
                       [this, menu = weakOf(frame), kind, cell, facts](const WatchList& list) mutable {
                           // The lambda is mutable to complete its own copy of the facts, which
                           // must be done before `addButtons()` picks the buttons.
                           facts.canWatch = !list.fights.empty();
                           if (const auto frame = menu.lock())
                               addButtons(*frame, kind, cell, facts, list.fights);
                       },
                       {Loading::AtOnce});
}

void CellMenus::addButtons(Image& frame, MenuKind kind, const WorldCell& cell, const CellFacts& facts,
                           const std::vector<Amount>& watchList) {
    for (const auto& shown : buttonsOf(kind, cell, viewer(), facts)) {
        const auto nodes = addMenuButton(frame, shown, tr(shown.caption));
        const auto press = [this, shown, kind, cell, watchList, menu = weakOf(frame)] {
            // The handler hangs on a button inside this frame, so a strong reference would keep
            // the frame alive in a circle. The lock holds it until `run()` returns, even if the
            // action removes the menu.
            if (const auto frame = menu.lock()) run(shown, kind, cell, *frame, watchList);
        };
        onClick(nodes.button, press);
        onClick(nodes.plate, press);
    }
    // The buttons stand at the frame's ends: near an edge, the whole menu moves inward.
    Node* menu = &frame;
    while (menu->tag() != mapPopupTag && menu->parent()) menu = menu->parent();
    // On empty ground `frame` is the inner one, so the climb goes up to the tagged menu and both
    // move together. If no tagged node is met, nothing is moved.
    if (menu->tag() == mapPopupTag) {
        // Between the game's bar at the foot and the map's header with the chat under it.
        constexpr double foot = 130, head = 106;
        const Size room = map_.menuLayer().size();
        // In a layer 800 high the menu is kept between 130 and 694, a band of 564; a layer lower
        // than 236 gives a band of 0 instead of a negative height.
        keepOnScreen(*menu, {0, foot, room.width, std::max(0.0, room.height - foot - head)});
    }
}

} // namespace ember::territory
