/*
 * Lists the war log and leads from each entry to its report, replay or place on the map. Opening
 * it sorts the entries and builds the rows; logLookOf sorts each entry into a kind, which decides
 * title, picture, button and, on a tap, the branch taken in act. Kinds whose button is hidden have
 * nothing to open there. Deleting asks first and closes the log once the server has agreed.
 */
#include "features/territory/war/battle_log.h"

#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "engine/widgets/list_view.h"
#include "features/territory/commands.h"
#include "features/territory/war/commands.h"
#include "features/territory/war/log_lines.h"
#include "features/territory/war/replay.h"
#include "features/territory/war/war_tables.h"
#include "kit/runs.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember::territory {
namespace {

constexpr std::size_t shownEntries = 15;
// Event numbers of a treasure dig: 5 brought food, so the stores are read again, and 3 has
// equipment to claim, so the button says so.
constexpr int digForFood = 5, digForEquipment = 3;

bool hidesButton(const ThroneLogEntry& entry, LogKind kind) {
    // A returned mercenary has no report to show.
    return (kind == LogKind::Prison && entry.result == 1) || kind == LogKind::HomeHit ||
           kind == LogKind::Returned || kind == LogKind::Worship || kind == LogKind::TreasureMap;
}

std::string buttonTitle(const Lang& tr, const ThroneLogEntry& entry, LogKind kind) {
    // The reveal type is tested before the kind, so these two entries get the "go to" title
    // whatever their kind.
    if (entry.reavealType == "hdqizhi0" || entry.reavealType == "hdqizhi1") return tr("前往");
    if (kind == LogKind::Treasure && entry.eventid.number() == digForEquipment) return tr("领取");
    return tr("查看");
}

} // namespace

ThroneBattleLog::ThroneBattleLog(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-battlelog.json"), game_(game) {
    ui.list("list_log").setModel(kit.engine.layouts.load("res/ui/throne-battlelog-row.json"));
    onClick("btn_close", [this] {
        close();
        game_.services.get<TerritoryService>().hideNewLog();
    });
    onClick("btn_delete", [this] { askDelete(); });
}

void ThroneBattleLog::onShow(const route::ThroneBattleLog& route) {
    reavealAllListInfo(route.entries);
}

void ThroneBattleLog::reavealAllListInfo(std::vector<ThroneLogEntry> entries) {
    // Sorting comes before the cut: of 40 entries the first 15 in sorted order are shown, of 6 all
    // 6. The vector is taken by value, so the route's own order stays as it was.
    sortThroneLog(entries);
    ListView& rows = ui.list("list_log");
    rows.clear();
    for (std::size_t shown = 0; shown < std::min(entries.size(), shownEntries); ++shown)
        setItemInfo(rows.addRow(), entries[shown]);
    // The new rows are laid out before the scroll, so that the top is found for their final
    // positions.
    rows.layoutNow();
    rows.scrollToTop();
}

void ThroneBattleLog::setItemInfo(const Ui& row, const ThroneLogEntry& entry) {
    const LogLook look = logLookOf(entry);
    std::string title = tr(look.title);
    // A boss entry's title is put together from two facts: hited 1 means the player defended,
    // result 0 means a loss. Together they read "防御怪物失败".
    if (look.kind == LogKind::Boss)
        title = tr(entry.result == 0 ? "{1}失败" : "{1}成功", tr(entry.hited == 1 ? "防御怪物" : "挑战怪物"));
    row.label("lbl_title").setText(title);
    row.rich("rich_line").setRuns(logLine(tr, game_.tables, entry));
    row.label("lbl_time").setText(entry.time);
    Button& button = row.button("btn_view");
    button.setTitle(buttonTitle(tr, entry, look.kind));
    button.setVisible(!hidesButton(entry, look.kind));
    row.image("img_kind").setPicture(look.picture);
    // The entry is captured by value because the vector it sits in is gone once the list has been
    // built.
    onClick(button, [this, entry] { act(entry); });
}

void ThroneBattleLog::act(const ThroneLogEntry& entry) {
    const LogKind kind = logLookOf(entry).kind;
    auto& territory = game_.services.get<TerritoryService>();
    switch (kind) {
    case LogKind::Attack:
    case LogKind::Scout:
    case LogKind::Warning:
    case LogKind::Collect:
        // The kind's numeric value travels as the report's mode, so renumbering LogKind changes
        // what the report receives. The report also gets a callback that closes this log, tied to
        // the log's lifetime.
        return showDialog(route::ThroneReport{
            .entry = entry, .mode = static_cast<int>(kind), .closeParent = {lifetime, [this] { close(); }}});
    case LogKind::Boss: return showDialog(route::ThroneReportBoss{entry});
    case LogKind::Guild:
        // Being hit in a guild fight opens the replay directly; otherwise the report opens, here
        // without the callback to close the log.
        if (entry.hited == 1)
            return playThroneReplay(game_, lifetime, root(), battle::BattleType::CvcReplay, entry.logid);
        return showDialog(route::ThroneReport{.entry = entry, .mode = static_cast<int>(kind)});
    case LogKind::Prison:
        // Only result 2 has released prisoners to fetch; the details open when the answer arrives.
        if (entry.result != 2) return;
        return request<ReleasedPrisoners>({entry.order}, [this](const ReleasedPrisoners& released) {
            showDialog(route::ThroneReportDetail{released.prisoners});
        });
    case LogKind::BeScouted:
    case LogKind::Lost:
    case LogKind::Refused:
    case LogKind::Object: territory.goMoveToPos({entry.x, entry.y}); return close();
    case LogKind::Treasure: return openTreasure(entry);
    case LogKind::HomeHit:
    case LogKind::Returned:
    case LogKind::Worship:
    case LogKind::TreasureMap: return;
    case LogKind::Defence:
    case LogKind::Other: return showDialog(route::ThroneDefenseReport{entry});
    }
}

void ThroneBattleLog::openTreasure(const ThroneLogEntry& entry) {
    if (entry.eventid.number() == digForFood) {
        // The report opens at once; the stores follow when they come, also after the log has closed.
        requestAlert<MyManor>({}, [this](const MyManor& read) {
            // A manor that is not built has no stores to take over, so the player's resources and
            // the header stay untouched.
            if (!read.home.isBuilt()) return;
            game_.user.throneRes = storesOf(read.home.manor);
            game_.services.get<TerritoryService>().refreshHeadInfo();
        });
    }
    showDialog(route::ThroneTreasureReport{entry});
    close();
}

void ThroneBattleLog::askDelete() {
    alertYesNo({.title = tr("清空日志"),
                .message = rte(tr("确定清空日志?"), 25, color::white),
                .onYes = [this] { requestAlert<DeleteLog>({}, [this](const DeleteLog&) { close(); }); }});
}

} // namespace ember::territory
