/*
 * Carries out what a press on a menu button asks for. `run()` first settles the actions that do
 * not depend on a method of their own kind, then hands the rest to the method for that kind of
 * menu, which opens a dialog, launches a march or sends a request. Replies come later, so their
 * callbacks hold copies of the cell, and what they show or change waits for them. An action that
 * the chosen method does not list is ignored.
 */
#include <variant>

#include "contracts/bag.h"
#include "contracts/game_parts.h"
#include "contracts/throne_home.h"
#include "contracts/throne_war.h"
#include "contracts/throne_world.h"
#include "contracts/tutorials.h"
#include "features/territory/commands.h"
#include "features/territory/map/world_map.h"
#include "features/territory/menus/cell_menus.h"
#include "features/territory/menus/commands.h"
#include "model/user.h"

namespace ember::territory {
namespace {

/// The dialog of a scouted flag, base or resource flag: the guild's own garrison, or an enemy's.
std::variant<route::ThroneCheckClub, route::ThroneScoutBuild> scoutedBy(MenuKind kind, const WorldCell& cell,
                                                                        bool enemy,
                                                                        const GarrisonInfo& garrison) {
    // The resource flag is settled first because it passes 4 on both sides, while the other kinds
    // pass different numbers for friend and enemy.
    if (kind == MenuKind::ResourceFlag) {
        if (enemy) return route::ThroneScoutBuild{garrison, 4};
        return route::ThroneCheckClub{garrison, 4};
    }
    const bool flag = kind == MenuKind::Flag;
    if (!enemy) return route::ThroneCheckClub{garrison, flag ? 2 : 3};
    // An enemy flag gives 1 whatever its level; an enemy base gives 2 at level 0 and 3 at any
    // other level, such as 5.
    return route::ThroneScoutBuild{garrison, flag ? 1 : cell.level == 0 ? 2 : 3};
}

} // namespace

void CellMenus::run(const MenuButton& button, MenuKind kind, const WorldCell& cell, Image& frame,
                    const std::vector<Amount>& watchList) {
    // These actions return before the kind of menu picks a method. `frame` is used by the move
    // alone, and `watchList` by the watch alone.
    switch (button.action) {
    case MenuAction::Help:
        if (kind == MenuKind::SuperPoint)
            return showDialog(
                route::HelpDialog{.kind = button.helpKind, .cellType = cell.type, .cellLevel = cell.level});
        return showDialog(route::HelpDialog{.kind = button.helpKind});
    case MenuAction::Watch: return launcher_.watch(watchList);
    case MenuAction::MoveHome: return askMove(frame, cell);
    default: break;
    }
    if (kind == MenuKind::Statue) return runOnStatue(button.action, cell);
    if (kind == MenuKind::Castle) return runOnCastle(button.action, cell);
    if (kind == MenuKind::Flag || kind == MenuKind::CatapultBase || kind == MenuKind::ResourceFlag)
        return runOnObject(button, kind, cell);
    runOnCell(button.action, cell);
}

void CellMenus::runOnObject(const MenuButton& button, MenuKind kind, const WorldCell& cell) {
    const bool resourceFlag = kind == MenuKind::ResourceFlag;
    switch (button.action) {
    // The menu chose "侦查" for an enemy's object and "查看" for the guild's own.
    case MenuAction::Scout: return scoutObject(kind, cell, button.caption == "侦查");
    // Attacks on objects go through `occupy()`, which turns away a player without a club; guarding
    // launches directly.
    case MenuAction::Occupy: return occupy(cell, resourceFlag ? "attackSFlag" : "attackClub");
    case MenuAction::Guard: return launcher_.launch(cell, resourceFlag ? "protectSFlag" : "protectClub");
    case MenuAction::KillLog:
        return requestAlert<CatapultKills>({cell.x, cell.y}, [this](const CatapultKills& kills) {
            showDialog(route::ThroneKillLog{kills.kills});
        });
    case MenuAction::PlaceCatapult: return placeCatapult(cell);
    default: return;
    }
}

void CellMenus::runOnStatue(MenuAction action, const WorldCell& cell) {
    switch (action) {
    case MenuAction::WorshipLog:
        return requestAlert<WorshipLog>({cell.x, cell.y},
                                        [this](const WorshipLog& log) { showDialog(log.shown); });
    case MenuAction::MoveStatue: {
        // The blank is drawn at the anchor of the statue's block, while the old position handed
        // over is the tapped cell itself.
        const CellPos anchor = statueBlockAnchor(cell.pos());
        removeMenu();
        map_.drawSculptureBlank(anchor.x, anchor.y);
        return map_.sculptureOldPos(cell.x, cell.y);
    }
    case MenuAction::Worship:
        // Any count but 0 stops here, before a march dialog opens.
        if (state_.pray != 0) return toast(tr("您已经膜拜过雕像"));
        return launcher_.launch(cell, "worship");
    case MenuAction::RemoveStatue:
        return alertYesNo(
            {.title = tr("拆除雕像"), .message = tr("确定拆除其他公会的该雕像吗?"), .onYes = [this, cell] {
                 // The menu and the map stay as they are until the reply arrives, so a removal
                 // that fails changes neither.
                 requestAlert<RemoveStatue>({cell.x, cell.y}, [this](const RemoveStatue&) {
                     removeMenu();
                     map_.refreshMapInfo();
                 });
             }});
    default: return;
    }
}

void CellMenus::runOnCastle(MenuAction action, const WorldCell& cell) {
    switch (action) {
    case MenuAction::CastleScout: return scoutCastle(cell);
    case MenuAction::CastleMarch:
        // A castle that the guild has taken but another still owns shows "驻守" yet is attacked.
        if (viewer().isOwnClub(cell.cid)) return launcher_.launch(cell, "protectClub");
        // The castle's `cid` is not the player's club here, so the march is an attack, and
        // `occupy()` first asks for membership of a club.
        return occupy(cell, "attackClub");
    case MenuAction::Privilege:
        return showDialog(route::ThroneClubPrivilege{cell.level, state_.freemoveleft});
    default: return;
    }
}

void CellMenus::runOnCell(MenuAction action, const WorldCell& cell) {
    switch (action) {
    case MenuAction::Dig: return launcher_.launch(cell, "baozang");
    case MenuAction::HomeState: return showState();
    case MenuAction::Science:
        return requestAlert<MyScience>({}, [this](const MyScience& science) { showDialog(science.shown); });
    case MenuAction::ActivateGateway: return activateGateway(cell);
    case MenuAction::CollectState:
        return request<CollectingAt>(
            {cell.x, cell.y}, [this](const CollectingAt& collecting) { showDialog(collecting.shown); });
    case MenuAction::CollectSuper: return collect(cell, "collectSuper");
    case MenuAction::Collect: return collect(cell, "collect");
    case MenuAction::ViewOwn:
        return requestAlert<ViewOwnCell>({cell.x, cell.y}, [this](const ViewOwnCell& report) {
            showDialog(route::ThroneReport{.entry = report.report, .mode = 3});
        });
    case MenuAction::Recall:
        return requestAlert<Recall>({cell.x, cell.y, 0}, [this](const Recall&) {
            toast(tr("召回成功"));
            map_.refreshMapInfo();
            removeMenu();
        });
    case MenuAction::ScoutEnemy: return scoutEnemy(cell);
    case MenuAction::AttackHome:
        // This is the protection the cell had when the menu was opened, as the button holds a copy
        // of the cell.
        if (cell.protect == 1) return toast(tr("当前敌方家园处于安全状态"));
        return launcher_.launch(cell, "attackM");
    // Unlike an attack on a club's object or castle, taking a field does not ask for a club.
    case MenuAction::OccupyField: return launcher_.launch(cell, "attackS");
    default: return;
    }
}

void CellMenus::scoutObject(MenuKind kind, const WorldCell& cell, bool enemy) {
    // Flags and catapult bases share one command; the resource flag has its own. The reply has the
    // same form for both.
    requestAs<ScoutObject>(kind == MenuKind::ResourceFlag ? "scoutHDQiZhi" : "scoutPaoTai", {cell.x, cell.y},
                           [this, kind, cell, enemy](const ScoutObject& found) {
                               // The two dialogs are different types, so the generic lambda lets
                               // the compiler pick the `showDialog()` for whichever the variant
                               // holds.
                               std::visit([this](const auto& route) { showDialog(route); },
                                          scoutedBy(kind, cell, enemy, found.garrison));
                           },
                           {Loading::AtOnce});
}

void CellMenus::scoutCastle(const WorldCell& cell) {
    // Whichever cell of the castle was tapped, the request and the report name its anchor.
    const CellPos anchor = cell.castleAnchor();
    const Viewer who = viewer();
    requestAlert<ScoutCastle>({anchor.x, anchor.y}, [this, cell, who, anchor](const ScoutCastle& found) {
        const Amount holder = found.garrison.castle.getcid;
        // The guild sees its own garrison if it is either the owner on the map or the holder in
        // the reply: with `cid` 7 and `getcid` 9, both club 7 and club 9 do. `inClub()` comes
        // first so that a player without a club is not matched by id.
        if (who.inClub() && (cell.cid == who.clubid || holder == who.clubid))
            return showDialog(route::ThroneCheckClub{found.garrison, 1, found.step});
        // The reply is const, so the garrison is copied before its address is set to the anchor.
        GarrisonInfo shown = found.garrison;
        shown.addr = anchor;
        showDialog(route::ThroneReport{.garrison = shown, .mode = 6});
    });
}

void CellMenus::scoutEnemy(const WorldCell& cell) {
    // The price follows from the scouts already counted in `state_.scout`, so it is worked out
    // anew at every press.
    const Amount price = scoutPrice(state_.scout);
    auto scout = [this, cell] {
        requestAlert<ScoutCell>({cell.x, cell.y}, [this](const ScoutCell& found) {
            // Counted in the reply, so a scout that fails does not move the next price.
            ++state_.scout;
            // The food taken off is the amount in the reply, not the price shown in the question.
            // It must be taken off before `refreshHeadInfo()`, which would otherwise run on the
            // old stock.
            game_.user.throneRes.food -= found.food;
            if (found.food > 0) toast(tr("粮食-{1}", found.food));
            map_.refreshHeadInfo();
            showDialog(route::ThroneReport{.entry = found.report, .mode = 3});
        });
    };
    // A free scout skips the question; a priced one runs the same lambda when the player agrees.
    if (price == 0) return scout();
    alertYesNo({.title = tr("侦查"),
                .message = tr("确定消耗{1}粮食侦查X:{2} Y:{3}", price, cell.x, cell.y),
                .onYes = scout});
}

void CellMenus::showState() {
    requestAlert<territory::MyManor>({}, [this](const territory::MyManor& read) {
        // A home not yet built has no state to show, so the player is taken to the home's own
        // screen instead.
        if (!read.home.isBuilt()) return switchTo(route::ThroneMy{read.home});
        removeMenu();
        showDialog(territory::stateOf(read));
    });
}

void CellMenus::collect(const WorldCell& cell, std::string kind) {
    // The march dialog counts the items held, so they are fetched anew first.
    game_.services.get<BagService>().doOpenNormal();
    // The launch runs from a timer, after this method's arguments may be gone, so the lambda owns
    // its cell and its `kind`.
    after(0, [this, cell, kind = std::move(kind)] { launcher_.launch(cell, kind); });
}

void CellMenus::occupy(const WorldCell& cell, std::string_view kind) {
    // Checked before the launcher is called, so a player without a club gets the message and no
    // march starts.
    if (!viewer().inClub()) return toast(tr("只有先加入公会才能攻打"));
    launcher_.launch(cell, kind);
}

void CellMenus::placeCatapult(const WorldCell& cell) {
    // The stock is fetched before the dialog opens, as the dialog is built from it. The level
    // picked there comes back through the callback, which rebuilds at the cell and then closes the
    // menu.
    requestAlert<ClubCatapults>({}, [this, cell](const ClubCatapults& cars) {
        showDialog(route::ThroneSetMangonel{cars.stock, cell.pos(), {lifetime, [this, cell](int level) {
                                                                         rebuildAt(cell, level);
                                                                         removeMenu();
                                                                     }}});
    });
}

} // namespace ember::territory
