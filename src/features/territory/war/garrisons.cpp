/*
 * Fills three garrison dialogs from the data that their routes carry. In the first two, onShow
 * stores the kind and the seconds left, and a timer on the root node counts these down and
 * rewrites the label. Their view buttons send a squad's order to the server, and the answer opens
 * the third dialog, which lists that squad's units and asks for nothing itself.
 */
#include "features/territory/war/garrisons.h"

#include <algorithm>
#include <array>

#include "contracts/game_parts.h"
#include "core/scheduler.h"
#include "engine/widgets/list_view.h"
#include "features/territory/war/commands.h"
#include "features/territory/war/garrison_rules.h"
#include "features/territory/war/war_tables.h"
#include "kit/time_format.h"
#include "model/portraits.h"

namespace ember::territory {
namespace {

/// The kinds of the two garrison dialogs whose squads are those of a resource flag.
constexpr int resourceFlagKind = 4;

// A filled owner name is not enough: with castle.cid at 0 the line still reads 无.
std::string ownerLine(const Lang& tr, const GarrisonInfo& garrison) {
    return tr("归属:{1}", garrison.owner.empty() || garrison.castle.cid == 0 ? tr("无") : garrison.owner);
}

// Both commands are answered with the same squad data, so Squad reads either reply and only the
// name sent depends on the kind.
std::string squadCommand(int kind) {
    return kind == resourceFlagKind ? "lookHDTeammate" : "lookTeammate";
}

} // namespace

ThroneCheckClub::ThroneCheckClub(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-check-club.json"), game_(game) {
    ui.list("list_squads").setModel(kit.engine.layouts.load("res/ui/throne-squad-row.json"));
    // The timer starts before onShow has set anything. With kind_ and left_ still 0, a tick
    // returns without touching a label.
    scheduleNode(root(), 1, [this] { tick(); });
}

void ThroneCheckClub::onShow(const route::ThroneCheckClub& route) {
    const GarrisonInfo& garrison = route.garrison;
    // kind_ and level_ must be set before showHead, which chooses the countdown by them through
    // countsCatapult.
    kind_ = route.kind;
    level_ = garrison.level;
    // Only a castle's countdown falls by the step that the route brings: with step 3, 10 seconds
    // left become 7 at the next tick. The other kinds lose 1 each time.
    step_ = kind_ == 1 ? route.step : 1;
    showHead(garrison);
    ui.label("lbl_members").setText(tr("成员{1}", garrison.def.size()));
    ui.label("lbl_mercenaries").setText(tr("佣兵{1}", garrison.mercenaries()));
    ListView& rows = ui.list("list_squads");
    rows.clear();
    for (const GarrisonSquad& squad : garrison.def) {
        const Ui row = rows.addRow();
        row.image("img_head").setPicture(getUserHeadImg(squad.uinfo.ujob, squad.uinfo.sex));
        row.label("lbl_name")
            .setText("Lv." + toText(squad.uinfo.ulv) + " " + squad.uinfo.uname +
                     (squad.npc == 1 ? "[NPC]" : ""));
        row.label("lbl_power").setText(tr("战力:{1}", squad.uinfo.zhanli));
        // ThroneCheckTeam uses the same row layout and fills the loyalty there; a whole squad has
        // none to show, so the label is blanked.
        row.label("lbl_loyalty").setText("");
        row.node("btn_other").setVisible(false);
        // The order is copied into the handler, because the click comes long after the loop's
        // squad reference is gone.
        onClick(row.node("btn_view"), [this, order = squad.order] { lookTeammate(order); });
    }
    rows.layoutNow();
    rows.scrollToTop();
}

void ThroneCheckClub::lookTeammate(Amount order) {
    requestAs<Squad>(squadCommand(kind_), {order},
                     [this](const Squad& found) { showDialog(route::ThroneCheckTeam{found.squad}); },
                     {Loading::AtOnce});
}

// Relies on kind_ and level_ from onShow. Any kind outside 1 to 3 is shown as a resource flag.
void ThroneCheckClub::showHead(const GarrisonInfo& garrison) {
    Image& picture = ui.image("img_build");
    switch (kind_) {
    case 1:
        ui.label("lbl_build").setText(tr("Lv.{1} {2}", garrison.level, tr("城堡")));
        picture.setPicture(castlePicture(garrison.level));
        break;
    case 2:
        ui.label("lbl_build").setText(tr("旗帜"));
        picture.setPicture(objectPicture(27));
        break;
    case 3:
        ui.label("lbl_build").setText(tr("炮台"));
        // The picture goes by castle.level, while the choice of countdown below goes by the
        // garrison's own level, kept in level_.
        picture.setPicture(objectPicture(garrison.castle.level == 0 ? 28 : 29));
        break;
    default: ui.label("lbl_build").setText(tr("资源旗帜")); picture.setPicture(objectPicture(35));
    }
    ui.label("lbl_owner").setText(ownerLine(tr, garrison));
    ui.label("lbl_occupier")
        .setText(garrison.castle.getcid != 0 ? tr("{1}占领中", garrison.castle.getcname) : "");
    // A base with a catapult counts the time to its next attack and keeps its panel visible, since
    // that countdown starts over. Everything else counts the time to a change of owner, and the
    // panel is hidden when none is pending.
    if (countsCatapult()) {
        left_ = garrison.castle.time;
        ui.label("lbl_countdown_caption").setText(tr("等待攻击时间"));
        ui.node("pnl_countdown").setVisible(true);
    } else {
        left_ = garrison.castle.tsleft;
        ui.label("lbl_countdown_caption").setText(tr("等待易主时间"));
        ui.node("pnl_countdown").setVisible(left_ > 0);
    }
    ui.label("lbl_countdown").setText(timeFormatNumber(left_));
}

void ThroneCheckClub::tick() {
    if (countsCatapult()) {
        // At level 5 the label reaches 0, the next tick sets left_ to 40 without redrawing, and
        // the one after shows 39.
        if (catapultTick(left_, level_)) ui.label("lbl_countdown").setText(timeFormatNumber(left_));
        return;
    }
    if (left_ <= 1) return;
    left_ = ownerChangeTick(left_, step_);
    ui.label("lbl_countdown").setText(timeFormatNumber(left_));
}

ThroneScoutBuild::ThroneScoutBuild(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-scout-build.json"), game_(game) {
    ui.list("list_squads").setModel(kit.engine.layouts.load("res/ui/throne-report-row.json"));
    scheduleNode(root(), 1, [this] { tick(); });
}

void ThroneScoutBuild::onShow(const route::ThroneScoutBuild& route) {
    const GarrisonInfo& garrison = route.garrison;
    // The clamp keeps kind - 1 within the four entries of the arrays below: 0 reads as 1, and 7 as
    // 4. The clamped value is also the one that later picks the squad command.
    const int kind = std::clamp(route.kind, 1, 4);
    kind_ = kind;
    // The numbers differ from those of ThroneCheckClub: here 1 is a castle's flag, and 2 and 3 are
    // catapult bases with different pictures. Only 4, the resource flag, means the same in both,
    // which lets squadCommand serve both dialogs.
    const bool flag = kind == 1 || kind == 4;
    ui.label("lbl_title").setText(flag ? tr("查看旗帜") : tr("查看炮台"));
    static constexpr std::array<const char*, 4> captions{"城堡旗帜", "城堡炮台", "城堡炮台", "资源点旗帜"};
    static constexpr std::array<int, 4> pictures{27, 28, 29, 35};
    ui.label("lbl_build").setText(tr(captions.at(static_cast<std::size_t>(kind - 1))));
    ui.image("img_build").setPicture(objectPicture(pictures.at(static_cast<std::size_t>(kind - 1))));
    std::string owner = ownerLine(tr, garrison);
    if (garrison.castle.getcid != 0) owner += tr("({1}占领中)", garrison.castle.getcname);
    ui.label("lbl_owner").setText(owner);
    ui.label("lbl_pos").setText(tr("坐标:X:{1},Y:{2}", garrison.castle.x, garrison.castle.y));
    left_ = garrison.castle.tsleft;
    ui.label("lbl_countdown").setText(tr("等待易主时间：{1}", timeFormatNumber(left_)));
    // Without a pending change of owner the line is hidden, although its text has been set.
    ui.node("lbl_countdown").setVisible(left_ > 0);
    ui.label("lbl_guard").setText(tr("守卫:(成员{1},佣兵{2})", garrison.def.size(), garrison.mercenaries()));
    ListView& rows = ui.list("list_squads");
    rows.clear();
    for (const GarrisonSquad& squad : garrison.def) {
        const Ui row = rows.addRow();
        row.label("lbl_team").setText(toText(squad.count));
        row.label("lbl_name").setText(squad.uinfo.uname + (squad.npc == 1 ? "[NPC]" : ""));
        row.label("lbl_power").setText(toText(squad.uinfo.zhanli));
        row.label("lbl_loyalty").setText("");
        onClick(row.node("btn_check"), [this, order = squad.order] { lookTeammate(order); });
    }
    rows.layoutNow();
    rows.scrollToTop();
}

void ThroneScoutBuild::lookTeammate(Amount order) {
    requestAs<Squad>(squadCommand(kind_), {order},
                     [this](const Squad& found) { showDialog(route::ThroneCheckTeam{found.squad}); },
                     {Loading::AtOnce});
}

void ThroneScoutBuild::tick() {
    if (left_ <= 1) return;
    left_ = ownerChangeTick(left_, 1);
    ui.label("lbl_countdown").setText(tr("等待易主时间：{1}", timeFormatNumber(left_)));
}

ThroneCheckTeam::ThroneCheckTeam(GameParts& game) : Dialog(game.kit, "res/ui/throne-check-team.json") {
    ui.list("list_units").setModel(kit.engine.layouts.load("res/ui/throne-squad-row.json"));
}

void ThroneCheckTeam::onShow(const route::ThroneCheckTeam& route) {
    const SquadInfo& squad = route.squad;
    ui.image("img_head").setPicture(getUserHeadImg(squad.uinfo.ujob, squad.uinfo.sex));
    ui.label("lbl_name").setText(squad.uinfo.uname);
    ui.label("lbl_level").setText("Lv." + toText(squad.uinfo.ulv));
    ui.label("lbl_power").setText(toText(squad.uinfo.zhanli));
    Amount total = 0;
    ListView& rows = ui.list("list_units");
    rows.clear();
    for (const SquadUnit& unit : squad.pinfo) {
        // The total is added up before the skip below, so the squad's own player counts although
        // he gets no row. With him at 500 and two others at 200 and 100, the total is 800 and the
        // size 3, over two rows.
        total += unit.zhanli;
        // The head of the dialog already shows this player. Units with uid 0 are kept, or a squad
        // whose own uid is 0 would lose all of them.
        if (unit.uid != 0 && unit.uid == squad.uinfo.uid) continue;
        const Ui row = rows.addRow();
        // A sex other than 0 means the unit is drawn like a player, with level and user head. With
        // 0 it is drawn by its own name and a hero portrait.
        if (unit.sex != 0) {
            row.label("lbl_name").setText("Lv." + toText(unit.ulv) + " " + unit.uname);
            row.image("img_head").setPicture(getUserHeadImg(unit.ujob, unit.sex));
        } else {
            row.label("lbl_name").setText(unit.name);
            // A mainp of 12 gives res/hero/p_100012.png. When the resources lack that picture, the
            // user head for job 0 and sex 1 stands in.
            const std::string portrait = "res/hero/p_1000" + toText(unit.mainp) + ".png";
            row.image("img_head")
                .setPicture(kit.engine.resources.exists(portrait) ? portrait : getUserHeadImg(0, 1));
        }
        row.label("lbl_power").setText(tr("战力:{1}", unit.zhanli));
        // loyalty is optional and may be read only when it is present; otherwise the label is
        // emptied.
        row.label("lbl_loyalty").setText(unit.loyalty ? tr("忠诚度:{1}", *unit.loyalty) : "");
        row.node("btn_view").setVisible(false);
        row.node("btn_other").setVisible(false);
    }
    ui.label("lbl_size").setText(toText(squad.pinfo.size()));
    ui.label("lbl_total").setText(toText(total));
    rows.layoutNow();
    rows.scrollToTop();
}

} // namespace ember::territory
