/*
 * One dialog that serves six kinds of report. onShow hides every area and hands the entry or
 * garrison to the method for the route's mode, which shows just the areas it fills. Scouted
 * defenders and guild squads share one list, filled by showDefenders or showSquads. The replay and
 * go buttons act later on members that the latest report has set, so each report must set or reset
 * what its buttons read.
 */
#include "features/territory/war/report.h"

#include <algorithm>
#include <array>

#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "engine/widgets/list_view.h"
#include "features/territory/war/commands.h"
#include "features/territory/war/replay.h"
#include "features/territory/war/reports.h"
#include "features/territory/war/war_tables.h"
#include "kit/list_fit.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/portraits.h"

namespace ember::territory {
namespace {

constexpr double resourceScale = 0.7, castleScale = 0.4;
/// Five rows of 40 points, and the well's padding.
constexpr double listMost = 5 * 40 + 12;

// Values of the route's mode, so they must agree with whoever opens the dialog. A number outside 2
// to 7 leaves an empty report without a title.
enum Mode { Attack = 2, Scout = 3, Warning = 4, Collect = 5, GuildCastle = 6, GuildAttack = 7 };

// Everything that only some reports show. An area missing from this list would stay visible from
// the report before; btn_goto is absent because onShow sets it for every mode.
constexpr std::array<const char*, 9> areas{"pnl_res",  "pnl_amounts", "pnl_rate",   "pnl_spoils", "pnl_fight",
                                           "pnl_warn", "pnl_defend",  "btn_replay", "lbl_target"};

/// Food, wood and iron fields: their pictures and names.
struct Field {
    int picture;
    const char* name;
};
constexpr std::array<Field, 3> fields{{{21, "农场"}, {22, "伐木场"}, {24, "铁矿"}}};

// Kinds count from 1 and are clamped to the three entries: 0 gives the farm and 9 the iron mine.
const Field& fieldOf(int kind) {
    return fields.at(static_cast<std::size_t>(std::clamp(kind, 1, 3) - 1));
}

} // namespace

ThroneReport::ThroneReport(GameParts& game) : Dialog(game.kit, "res/ui/throne-report.json"), game_(game) {
    const auto survivor = kit.engine.layouts.load("res/ui/throne-defense-report-row.json");
    ui.list("list_attackers").setModel(survivor);
    ui.list("list_defenders").setModel(survivor);
    ui.list("list_defend").setModel(kit.engine.layouts.load("res/ui/throne-report-row.json"));
    // The handler reads the replay's type and index at the click, so connecting it once is enough
    // for all later reports.
    onClick("btn_replay", [this] { playThroneReplay(game_, lifetime, root(), replayType_, replayIndex_); });
    onClick("btn_goto", [this] { goTo(); });
}

void ThroneReport::onShow(const route::ThroneReport& route) {
    hideAreas();
    // The button needs both a scout report and a closeParent from the caller; an empty function
    // hides it.
    ui.node("btn_goto").setVisible(route.mode == Scout && static_cast<bool>(route.closeParent));
    // Clears the cell of an earlier scout report, so that goTo cannot move to it from a report of
    // another kind.
    pos_.reset();
    closeParent_ = route.closeParent;
    // reavealSpyClub shrinks this picture for the castle, so the usual scale has to be restored at
    // each showing.
    ui.image("img_res").setScale(resourceScale);
    const ThroneLogEntry& entry = route.entry;
    switch (route.mode) {
    case Attack: return reavealAttack(entry, battle::BattleType::WorldReplay);
    case Scout:
        // The entry type "Scout" is a scouted home; other types in this mode are resource fields.
        if (entry.type == "Scout")
            reavealSpyOn(entry);
        else
            reavealSpyRes(entry);
        // Scout reports are the only ones that give goTo a target.
        pos_ = CellPos{entry.x, entry.y};
        return;
    case Warning: return reavealWarn(entry);
    case Collect: return reavealCollect(entry);
    case GuildCastle: return reavealSpyClub(route.garrison);
    case GuildAttack: return reavealAttack(entry, battle::BattleType::CvcReplay);
    default: return;
    }
}

void ThroneReport::hideAreas() {
    for (const char* area : areas) ui.node(area).setVisible(false);
    ui.label("lbl_title").setText("");
}

void ThroneReport::showTitle(const std::string& title, const std::string& target) {
    ui.label("lbl_title").setText(title);
    ui.label("lbl_target").setText(target);
    // An empty target hides its label, which is how reports without a place in the heading leave
    // it out.
    ui.node("lbl_target").setVisible(!target.empty());
}

void ThroneReport::showResourceCard(const std::string& picture, int level, const std::string& caption,
                                    const std::string& first, const std::string& second) {
    ui.node("pnl_res").setVisible(true);
    ui.image("img_res").setPicture(picture);
    ui.label("lbl_level").setText(toText(level));
    ui.label("lbl_caption").setText(caption);
    ui.label("lbl_line1").setText(first);
    ui.label("lbl_line1").setColor(color::white);
    ui.label("lbl_line2").setText(second);
    // Both colours are set each time, because reavealSpyClub paints the second line white and a
    // bounty shown afterwards needs red again.
    ui.label("lbl_line2").setColor(color::red);
    ui.node("lbl_line2").setVisible(!second.empty());
}

void ThroneReport::showSpoils(Amount food, Amount wood, Amount iron) {
    ui.node("pnl_spoils").setVisible(true);
    ui.label("lbl_spoil_food").setText(toText(food));
    ui.label("lbl_spoil_wood").setText(toText(wood));
    ui.label("lbl_spoil_iron").setText(toText(iron));
}

void ThroneReport::reavealAttack(const ThroneLogEntry& entry, battle::BattleType replay) {
    // The replay type also tells a guild attack from a player's: it changes the heading, and a
    // guild attack shows no spoils.
    const bool guild = replay == battle::BattleType::CvcReplay;
    showTitle(guild ? tr("进攻公会报告") : tr("进攻报告"),
              guild ? tr("X:{1} Y:{2} {3}的城堡", entry.x, entry.y, entry.cname)
                    : tr("X:{1} Y:{2} {3}的领地", entry.x, entry.y, entry.uname));
    if (!guild) showSpoils(entry.food, entry.wood, entry.iron);
    ui.node("pnl_fight").setVisible(true);
    const auto attackers = parseAliveList(entry.alive1), defenders = parseAliveList(entry.alive2);
    showSurvivors(tr, ui.list("list_attackers"), attackers, "lbl_state", survivorGreen, color::red);
    showSurvivors(tr, ui.list("list_defenders"), defenders, "lbl_state", survivorGreen, color::red);
    for (const auto& [list, side] : {std::pair{"attackers", &attackers}, {"defenders", &defenders}}) {
        // The side's name completes the node names, as in lbl_attackers, box_attackers and
        // list_attackers, so the layout must keep this pattern for both sides.
        const std::string name(list);
        ui.node("lbl_" + name).setVisible(!side->empty());
        ui.node("box_" + name).setVisible(!side->empty());
        // A side without survivors to list has its label and box hidden, and nothing is fitted.
        if (!side->empty()) fitToRows(ui.node("box_" + name), ui.list("list_" + name), listMost);
    }
    // Side by side, the two boxes end together too.
    Node &attacking = ui.node("box_attackers"), &defending = ui.node("box_defenders");
    // The heights have to be read after the fitting above: boxes of 92 and 172 both end up at 172.
    const double tallest = std::max(attacking.size().height, defending.size().height);
    attacking.setHeight(tallest);
    defending.setHeight(tallest);
    replayType_ = replay;
    // Kept for btn_replay, which passes the log id on to the fight service.
    replayIndex_ = entry.logid;
    ui.node("btn_replay").setVisible(true);
}

void ThroneReport::reavealSpyOn(const ThroneLogEntry& entry) {
    showTitle(tr("侦查报告"), "");
    char picture[32];
    // Only the picture's number is clamped: level 3 gives 03.png and level 9 gives 05.png, while
    // the card still writes 9.
    std::snprintf(picture, sizeof picture, "res/ui/world/%02d.png", std::clamp(entry.level, 1, 5));
    // With prison at 0 the second text is empty, and showResourceCard then hides that line.
    showResourceCard(picture, entry.level, tr("Lv.{1} {2}的家园", entry.level, entry.uname),
                     tr("坐标:X:{1},Y:{2}", entry.x, entry.y),
                     entry.prison == 0 ? "" : tr("赏金:碎片*{1}", entry.prison));
    ui.node("pnl_amounts").setVisible(true);
    ui.label("lbl_amount_food").setText(toText(entry.food));
    ui.label("lbl_amount_wood").setText(toText(entry.wood));
    ui.label("lbl_amount_iron").setText(toText(entry.iron));
    showDefenders(entry.def);
}

void ThroneReport::reavealSpyRes(const ThroneLogEntry& entry) {
    showTitle(tr("侦查报告"), "");
    // The kind follows from the first amount above 0: with food 0 and wood 120 it is 2, so the
    // lumber camp and 120 are shown. With no amount at all it falls back to the farm and 0.
    const int kind = entry.food > 0 ? 1 : entry.wood > 0 ? 2 : entry.iron > 0 ? 3 : 1;
    const Amount amount = kind == 1 ? entry.food : kind == 2 ? entry.wood : entry.iron;
    const Field& field = fieldOf(kind);
    showResourceCard(objectPicture(field.picture), entry.level,
                     "Lv." + toText(entry.level) + " " + tr(field.name),
                     tr("坐标:X:{1},Y:{2}", entry.x, entry.y), "");
    ui.node("pnl_rate").setVisible(true);
    const int type = std::clamp(entry.typeNumber(), 1, 3);
    // The icon goes by the entry's type instead of the amounts: types 1 to 3 give icons 9 to 11.
    ui.image("img_rate_icon").setPicture(iconPicture(8 + type));
    // The rate grows by 10 with each level: level 3 gives 50/m.
    ui.label("lbl_rate").setText(toText((entry.level + 2) * 10) + "/m");
    ui.label("lbl_current").setText(toText(amount));
    showDefenders(entry.def);
}

void ThroneReport::reavealWarn(const ThroneLogEntry& entry) {
    // A warning takes its place from tx and ty, where the other reports use x and y.
    showTitle(tr("预警"), tr("X:{1} Y:{2} {3}的领地", entry.tx, entry.ty, entry.uname));
    ui.node("pnl_warn").setVisible(true);
    const std::string head = getUserHeadImg(entry.ujob, entry.sex);
    ui.image("img_warn_head")
        .setPicture(head.empty() || !kit.engine.resources.exists(head) ? "res/ui/images/img_36.png" : head);
    ui.label("lbl_warn_line").setText(tr("{1}进入您的预警范围", entry.uname));
    ui.label("lbl_warn_time").setText(timeFormatNumber(entry.tsleft));
    showDefenders(entry.def);
}

void ThroneReport::reavealCollect(const ThroneLogEntry& entry) {
    showTitle(tr("采集报告"), "");
    const int kind = std::clamp(entry.typeNumber(), 1, 3);
    // The same net as in the log's collect line: 500 gathered, less 80, plus 30, is 450. Only the
    // entry's own kind receives it, so for wood the spoils read 0, 450 and 0.
    const Amount net = entry.count - entry.brob + entry.rob;
    showSpoils(kind == 1 ? net : 0, kind == 2 ? net : 0, kind == 3 ? net : 0);
    const Field& field = fieldOf(kind);
    // The level comes from lv here, where the scout reports read level. The absolute difference
    // gives the duration whichever of the two times is larger.
    showResourceCard(objectPicture(field.picture), entry.lv, "Lv." + toText(entry.lv) + " " + tr(field.name),
                     tr("采集资源点共计{1}", timeFormat(tr, std::abs(entry.endts - entry.startts))), "");
}

void ThroneReport::reavealSpyClub(const GarrisonInfo& garrison) {
    showTitle(tr("查看公会"), "");
    std::string owner =
        tr("归属:{1}", garrison.owner.empty() || garrison.castle.cid == 0 ? tr("无") : garrison.owner);
    if (garrison.castle.getcid != 0) owner += tr("({1}占领中)", garrison.castle.getcname);
    // A garrison without an address shows the coordinates of a default CellPos.
    const CellPos at = garrison.addr.value_or(CellPos{});
    showResourceCard(castlePicture(garrison.level), garrison.level,
                     "Lv." + toText(garrison.level) + " " + tr("公会城堡"), owner, "");
    // These changes must follow showResourceCard, which has just hidden the empty second line and
    // coloured it red; called later, it would undo the coordinates.
    ui.image("img_res").setScale(castleScale);
    ui.label("lbl_line2").setText(tr("坐标:X:{1},Y:{2}", at.x, at.y));
    ui.label("lbl_line2").setColor(color::white);
    ui.node("lbl_line2").setVisible(true);
    showSquads(garrison.def);
}

// Shares list_defend with showSquads, so both set every column, the header and the button anew;
// whatever one left out would keep the other's state. Scouted defenders have a loyalty but no team
// count and no squad to look into.
void ThroneReport::showDefenders(const std::vector<ScoutDefender>& defenders) {
    ListView& rows = ui.list("list_defend");
    rows.clear();
    for (const ScoutDefender& defender : defenders) {
        const Ui row = rows.addRow();
        row.label("lbl_team").setText("");
        row.label("lbl_name").setText(defender.pname);
        row.label("lbl_power").setText(toText(defender.zhanli));
        row.label("lbl_loyalty").setText(defender.loyalty);
        row.node("btn_check").setVisible(false);
    }
    rows.layoutNow();
    ui.node("pnl_defend").setVisible(!defenders.empty());
    ui.label("lbl_defend_header").setText(tr("防守"));
    ui.node("row_cols_loyalty").setVisible(true);
    ui.node("row_cols_team").setVisible(false);
    // The box is fitted only when there are rows; otherwise the whole panel is hidden.
    if (!defenders.empty()) fitToRows(ui.node("box_defend"), rows, listMost);
}

void ThroneReport::showSquads(const std::vector<GarrisonSquad>& squads) {
    ListView& rows = ui.list("list_defend");
    rows.clear();
    Amount mercenaries = 0;
    for (const GarrisonSquad& squad : squads) {
        const Ui row = rows.addRow();
        row.label("lbl_team").setText(toText(squad.count));
        row.label("lbl_name").setText(squad.uinfo.uname + (squad.npc == 1 ? "[NPC]" : ""));
        row.label("lbl_power").setText(toText(squad.uinfo.zhanli));
        row.label("lbl_loyalty").setText("");
        row.node("btn_check").setVisible(true);
        onClick(row.node("btn_check"), [this, order = squad.order] { lookTeammate(order); });
        // Members are the squads and mercenaries the sum of their counts: two squads of 3 and 5
        // give 2 members and 8 mercenaries.
        mercenaries += squad.count;
    }
    rows.layoutNow();
    ui.node("pnl_defend").setVisible(!squads.empty());
    ui.label("lbl_defend_header").setText(tr("守卫:(成员{1},佣兵{2})", squads.size(), mercenaries));
    ui.node("row_cols_loyalty").setVisible(false);
    ui.node("row_cols_team").setVisible(true);
    if (!squads.empty()) fitToRows(ui.node("box_defend"), rows, listMost);
}

void ThroneReport::lookTeammate(Amount order) {
    // The squads listed here belong to a castle, so the command name in Squad fits and no choice
    // by kind is needed as in the garrison dialogs.
    requestAlert<Squad>({order},
                        [this](const Squad& found) { showDialog(route::ThroneCheckTeam{found.squad}); });
}

void ThroneReport::goTo() {
    // Without a scouted cell the click does nothing and the dialog stays open.
    if (!pos_) return;
    game_.services.get<TerritoryService>().goMoveToPos(*pos_);
    close();
    if (closeParent_) closeParent_();
}

} // namespace ember::territory
