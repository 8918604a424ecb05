/*
 * Lists fights against the world boss in a dialog and replays the one picked. onShow empties the
 * list and refills it from the route's fights, showFight writes one row as coloured runs of text,
 * and the row's button passes that fight's logid to replay, which starts it through FightService.
 * The row layout is loaded once, in the constructor.
 */
#include "features/rankings/boss_fights.h"

#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "engine/widgets/list_view.h"
#include "features/rankings/world_boss.h"
#include "kit/runs.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/user.h"

namespace ember {
namespace {

/// The only kind of list that this game has.
constexpr int worldBossKind = 6;
constexpr double textSize = 21;

} // namespace

BossFightList::BossFightList(GameParts& game) : Dialog(game.kit, "res/ui/boss-fights.json"), game_(game) {
    ui.list("list_fights").setModel(kit.engine.layouts.load("res/ui/boss-fight-row.json"));
}

void BossFightList::onShow(const route::CvcReplay& route) {
    ListView& rows = ui.list("list_fights");
    rows.clear();
    // For another kind the list stays cleared and the empty label hidden; only kind 6 without
    // fights shows the label.
    const bool shown = route.kind == worldBossKind;
    ui.node("lbl_empty").setVisible(shown && route.fights.empty());
    if (!shown) return;
    for (const BossFight& fight : route.fights) showFight(rows.addRow(), fight);
    rows.layoutNow();
    rows.scrollToTop();
}

void BossFightList::showFight(const Ui& row, const BossFight& fight) {
    const std::string boss = worldBossName(fight.id);
    Runs runs{rte(fight.uname, textSize, color::tlOrange3)};
    runs.push_back(rte(tr(" 挑战了"), textSize, color::white));
    runs.push_back(rte(boss.empty() ? "??????" : tr(boss), textSize, color::purple));
    runs.push_back(rte(tr("，造成伤害"), textSize, color::white));
    runs.push_back(rte(toText(fight.score), textSize, color::blue3));
    row.rich("rich_fight").setRuns(runs);
    const double ago = kit.engine.clock.getSystemTime() - static_cast<double>(fight.ts);
    // Without a positive ts there is no age to tell, so the label is emptied.
    row.label("lbl_time").setText(fight.ts > 0 ? timeAgoStr2(tr, ago) : "");
    row.node("btn_watch").setVisible(fight.logid != 0);
    // logid is copied into the handler, since the loop's fight reference is gone by the time of a
    // click.
    onClick(row.node("btn_watch"), [this, logid = fight.logid] { replay(logid); });
}

void BossFightList::replay(Amount logid) {
    game_.services.get<FightService>().start(
        lifetime, {.type = battle::BattleType::PvWbReplay, .mapId = game_.user.mapid, .index = logid},
        {[this] { game_.services.get<FightService>().coverDialog(root()); }, [](const auto&) {}});
}

} // namespace ember
