/*
 * Shows a march before it leaves and sends it with the chosen units. `onShow` works out the march
 * kind, the units, the distance and, for a field, the yield, and then fills the head, the list and
 * the cost from these fields. Taps on rows change the choice, held in `glist_` for kinds that take
 * many units and in `glistId_` for the others. `send` checks that choice and passes it to
 * `dispatch`, directly or after `sendCollect` has asked about the field. On success the reply
 * books the costs locally and closes the dialog.
 */
#include "features/territory/march/march_dialog.h"

#include <algorithm>
#include <cmath>

#include "contracts/campaign.h"
#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "core/text.h"
#include "features/territory/map/map_state.h"
#include "features/territory/march/commands.h"
#include "features/territory/menus/rules.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember::territory {
namespace {

namespace cell = world::cell;

// Two separate ranges, which rely on the order of the cell constants: ordinary fields and super
// fields.
bool isResource(int type) {
    return (type >= cell::food && type <= cell::iron) || (type >= cell::superFood && type <= cell::superIron);
}

/// The resource's picture and the tool that collects it, by the cell type.
struct ResourcePictures {
    const char* resource;
    const char* tool;
};
ResourcePictures picturesOf(int type) {
    switch (type) {
    case cell::food:
    case cell::superFood: return {"res/ui/icon/icon_09.png", "res/ui/icon/icon_57.png"};
    case cell::wood:
    case cell::superWood: return {"res/ui/icon/icon_10.png", "res/ui/icon/icon_58.png"};
    // Takes both kinds of iron, and would take any other type too, so callers test `isResource`
    // first.
    default: return {"res/ui/icon/icon_11.png", "res/ui/icon/icon_59.png"};
    }
}

/// The castle bonus on a yield: the rate is a fifth and a fifth per castle level, so the sum is exact in
/// fifths.
std::string bonusText(Amount amount, double rate) {
    // At a rate of 0.4 there are 2 fifths: a yield of 1000 gives 2000 / 5, shown as the whole
    // number 400, while 1001 gives 2002 / 5 and is shown as a decimal, 400.4.
    const Amount fifths = toWhole(rate * 5);
    const Amount scaled = amount * fifths;
    return scaled % 5 == 0 ? toText(scaled / 5) : Value(static_cast<double>(scaled) / 5).text();
}

} // namespace

MarchDialog::MarchDialog(GameParts& game) : Dialog(game.kit, "res/ui/throne-expedition.json"), game_(game) {
    ui.list("list_units").setModel(kit.engine.layouts.load("res/ui/throne-march-unit.json"));
    onClick("btn_march", [this] { send(); });
}

// Sets every field anew, as the dialog may have been shown before for another target. The three
// fill methods come last because they read these fields.
void MarchDialog::onShow(const route::ThroneMarch& args) {
    args_ = args;
    // Null when the name is not known. The dialog still opens then, with a time and cost of 0, but
    // taps do nothing and `send` only shows a message.
    kind_ = march::kindNamed(args.kind);
    // A part of a castle is treated as the castle itself. Table lookups and tools go by the
    // unchanged `args.cell.type`.
    cellType_ = args.cell.type == cell::castlePart ? cell::castle : args.cell.type;
    glistId_ = 0;
    estiquantity_ = estitime_ = 0;
    fieldSpeed_ = addspeed_ = 0;
    units_.clear();
    // A mercenary is known by its partner id, the hero by the user's id; these ids are what gets
    // sent.
    for (const auto& mercenary : args.idle.mercenaries)
        units_.push_back({mercenary, mercenary.partnerid, false});
    if (args.idle.heroMayMarch()) units_.push_back({args.idle.hero, game_.user.uid, true});
    // Runs parallel to `units_`: the same index means the same row in both.
    glist_.assign(units_.size(), 0);

    const auto& map = game_.services.get<MapState>();
    distance_ = march::marchDistance(args.targetX, args.targetY, {args.startX, args.startY}, map.myPos);
    if (kind_ && (kind_->name == "collect" || kind_->name == "attackS")) {
        const auto rows = game_.tables.cfgWCollect.find(args.cell.type);
        // A type or level without a row in the table leaves the yield and the speed at 0.
        const Value* row =
            rows == game_.tables.cfgWCollect.end() ? nullptr : rows->second.lookup(args.cell.level);
        if (row) {
            estiquantity_ = (*row)["maxsum"].whole();
            fieldSpeed_ = (*row)["speed"].number();
        }
        // The estimate with no unit chosen yet; `tapRow` works it out again with the collector's
        // speed.
        estitime_ = march::collectMinutes(estiquantity_, fieldSpeed_);
        const auto castle = map.allCastle.find(args.cell.castle);
        addspeed_ =
            castle == map.allCastle.end()
                ? 0
                : march::castleBonusRate(castle->second.level,
                                         castle->second.cid != 0 && castle->second.cid == game_.user.clubid);
    }
    reavealHead();
    reavealList();
    reavealPower();
}

// Uses one set of labels for two purposes: collecting time, yield and tool for a field, or
// position, distance and orders for any other target.
void MarchDialog::reavealHead() {
    const bool resource = isResource(cellType_);
    ui.node("lbl_note").setVisible(resource);
    ui.node("img_res").setVisible(resource);
    // Targets may lie between cells, so they are rounded down for display: 12.5 is shown as 12.
    const int x = static_cast<int>(std::floor(args_.targetX)),
              y = static_cast<int>(std::floor(args_.targetY));
    if (resource) {
        const auto pictures = picturesOf(cellType_);
        ui.label("lbl_caption1").setText(tr("采集时间:"));
        ui.label("lbl_caption2").setText(tr("收获预计:"));
        ui.label("lbl_caption3").setText(tr("消耗工具:"));
        ui.image("img_res").setPicture(pictures.resource);
        ui.image("img_cost").setPicture(pictures.tool);
        // Inside the resource branch, `superFood` and above means a super field, which has neither
        // a time nor a yield to show.
        if (cellType_ >= cell::superFood) {
            ui.label("lbl_value1").setText(tr("无限制"));
            ui.label("lbl_value2").setText(tr("      无上限"));
        } else {
            showCollectTime();
            ui.label("lbl_value2")
                .setText(addspeed_ == 0
                             ? "       " + toText(estiquantity_)
                             : tr("       {1}(+{2})", estiquantity_, bonusText(estiquantity_, addspeed_)));
        }
    } else {
        ui.label("lbl_caption1").setText(tr("目标坐标:"));
        ui.label("lbl_caption2").setText(tr("目标距离:"));
        ui.label("lbl_caption3").setText(tr("消耗军令:"));
        ui.image("img_cost").setPicture("res/ui/icon/icon_25.png");
        if (cellType_ == cell::boss) {
            const Value& boss = game_.tables.cfgWBoss.checked(args_.cell.bossid);
            ui.label("lbl_value1").setText(tr("X:{1} Y:{2} {3}", x, y, boss["name"].text()));
        } else {
            ui.label("lbl_value1").setText(tr("X:{1} Y:{2}", x, y));
        }
        // One unit of distance is shown as 100 m, so 7 reads as 700m.
        ui.label("lbl_value2").setText(tr("{1}m", distance_ * 100));
    }
    // The label gives the time before the saving and, in brackets, the saving in whole seconds,
    // rounded down: 12.9 becomes 12.
    const double base = kind_ ? march::baseTime(*kind_, distance_) : 0;
    const double saved = march::timeSaved(base, args_.idle.speedBonus);
    ui.label("lbl_time").setText(tr("{1}(-{2}秒)", timeFormat(tr, base), toWhole(std::floor(saved))));
}

void MarchDialog::showCollectTime() {
    ui.label("lbl_value1").setText(tr("{1}分钟", estitime_));
}

void MarchDialog::reavealList() {
    ui.node("lbl_empty").setVisible(units_.empty());
    ui.list("list_units").setRows(units_.size(), [this](Node& row, std::size_t index) {
        setItemInfo(row, index);
    });
}

// Fills one row. Both branches set the same pictures, scale and labels, so nothing from the other
// kind of unit can remain in a row.
void MarchDialog::setItemInfo(Node& node, std::size_t index) {
    const Ui row(node);
    const Unit& unit = units_[index];
    if (unit.hero) {
        row.image("img_merc").setPicture("res/ui/images2/img_273.png");
        row.node("img_mecenary").setVisible(true);
        row.image("img_mecenary").setPicture(getUserHeadImg(game_.user.ujob, game_.user.usex));
        row.image("img_mecenary").setScale(1);
        row.label("lbl_name").setText(game_.user.uname);
        row.label("lbl_power").setText(tr("战力：{1}", game_.user.zhanli));
        row.label("lbl_loyalty").setText("");
    } else {
        // The clamp keeps the frame within the six pictures img_36 to img_41, whatever the record
        // says.
        const int quality = std::clamp(unit.record.quality, 1, 6);
        row.image("img_merc").setPicture("res/ui/images/img_" + toText(35 + quality) + ".png");
        // Mercenaries have the portraits of the three jobs.
        const bool known = unit.record.mainp >= 1 && unit.record.mainp <= 3;
        row.node("img_mecenary").setVisible(known);
        if (known)
            row.image("img_mecenary").setPicture("res/hero/p_1000" + toText(unit.record.mainp) + ".png");
        row.image("img_mecenary").setScale(0.85);
        row.label("lbl_name").setText(unit.record.name);
        row.label("lbl_power").setText(tr("战力：{1}", unit.record.zhanli));
        row.label("lbl_loyalty").setText(unit.record.loyalty ? tr("忠诚值：{1}", *unit.record.loyalty) : "");
    }
    // `temphp` counts hundredths of a percent: 7550 fills the bar to 75.5.
    row.progress("pbr_hp").setPercent(static_cast<double>(unit.record.temphp) / 100);
    for (const char* hidden : {"lbl_time", "lbl_mstate", "pnl_goout", "pnl_healing", "pnl_take"})
        row.node(hidden).setVisible(false);
    // The handler remembers the row's index, not the unit, so the rows have to be set again
    // whenever `units_` changes.
    onClick(row.node("pnl_state2"), [this, index] { tapRow(index); });
    markRow(index);
}

// Brings one row's tick in line with the choice, so a tap need not rebuild the list. A row the
// list does not have is ignored.
void MarchDialog::markRow(std::size_t index) {
    auto& list = ui.list("list_units");
    if (index >= list.rowCount()) return;
    const Ui row(list.row(index));
    const Unit& unit = units_[index];
    // The test against 0 matters because 0 means no choice and must not match a unit whose id is
    // 0.
    const bool chosen = kind_ && kind_->many ? glist_[index] != 0 : glistId_ != 0 && glistId_ == unit.id;
    row.check("chk_box").setSelected(chosen);
    row.node("lbl_minus1").setVisible(chosen && !unit.hero);
}

void MarchDialog::tapRow(std::size_t index) {
    if (index >= units_.size() || !kind_) return;
    const Unit& unit = units_[index];
    // Only a notice: the tap still counts.
    if (unit.record.heal == 1) toast(tr("该佣兵出战将会中断他的治疗"));
    if (kind_->many) {
        glist_[index] = glist_[index] != 0 ? 0 : unit.id;
        return markRow(index);
    }
    // For a single choice, a tap on the chosen row lets it go and a tap on another row is ignored
    // until then. With unit 5 chosen, a tap on 8 does nothing; a tap on 5 and then on 8 chooses 8.
    if (glistId_ == unit.id) {
        glistId_ = 0;
    } else if (glistId_ == 0) {
        glistId_ = unit.id;
    } else {
        return;
    }
    markRow(index);
    if (kind_->name == "collect" || kind_->name == "attackS") {
        // Only a chosen mercenary adds speed. With the hero, or after letting go of the choice,
        // the estimate returns to that of the field alone.
        const double collector = glistId_ != 0 && !unit.hero ? unit.record.collectspeed : 0;
        estitime_ = march::collectMinutes(estiquantity_, fieldSpeed_, collector);
        showCollectTime();
    }
}

// Collecting is paid with one tool, so its label shows the number owned and turns red at none. The
// other kinds compare their cost with the user's orders. `costVit_` serves this label only; what
// is deducted later comes from `march::ordersSpent`.
void MarchDialog::reavealPower() {
    const bool treasure = args_.cell.baozang == 1;
    costVit_ = kind_ ? march::costShown(*kind_, treasure) : 0;
    auto& cost = ui.label("lbl_cost");
    if (kind_ && kind_->name == "collect") {
        const Amount tools = game_.items.getItemCount(march::toolOf(args_.cell.type));
        cost.setText(tr("1(拥有{1})", tools));
        cost.setColor(tools < 1 ? color::red : color::white);
        return;
    }
    cost.setText(toText(costVit_));
    cost.setColor(game_.user.thronePower < costVit_ ? color::red : color::white);
}

// Refuses an unknown kind, too many units or no unit, and then builds the parameters, whose number
// and order depend on the kind.
void MarchDialog::send() {
    if (!kind_) return toast(tr("功能尚未开放"));
    std::vector<Amount> chosen;
    // For kinds that take one unit `glist_` holds only zeros, so this list stays empty and
    // `glistId_` counts instead.
    for (const Amount id : glist_)
        if (id != 0) chosen.push_back(id);
    if (kind_->many && std::ssize(chosen) > march::mostUnits) return toast(tr("最多只能派遣佣兵与主角共9个"));
    if ((kind_->many ? chosen.empty() : glistId_ == 0)) return toast(tr("请选择佣兵或人物出发"));

    // Castle marches send whole coordinates, so 12.5 goes out as 12; the others send the target as
    // it was given.
    const bool castle = kind_->name == "attackClub" || kind_->name == "protectClub";
    const Value x = castle ? Value(std::floor(args_.targetX)) : Value(args_.targetX);
    const Value y = castle ? Value(std::floor(args_.targetY)) : Value(args_.targetY);
    if (kind_->many) {
        std::string ids;
        // The ids become one text parameter, such as 3,8,15, with no comma before the first.
        for (const Amount id : chosen) ids += (ids.empty() ? "" : ",") + toText(id);
        return dispatch({x, y, ids});
    }
    if (kind_->name == "collect") return sendCollect(glistId_);
    if (kind_->name == "attackS") return dispatch({x, y, glistId_, 0});
    dispatch({x, y, glistId_});
}

// Asks about the field first and marches only on the answer. A field that is free is marched to at
// once; a contested one needs the player's yes, and without it nothing is sent. Both paths use the
// target, unit and tool captured at the start.
void MarchDialog::sendCollect(Amount unit) {
    const Value x = args_.targetX, y = args_.targetY;
    const int tool = march::toolOf(args_.cell.type);
    requestAlert<march::CollectCheck>({x, y}, [this, x, y, unit, tool](const march::CollectCheck& check) {
        if (!check.contested) return dispatch({x, y, unit, tool});
        alertYesNo({.title = tr("提示"),
                    .message = tr("已经有其他公会的玩家前去采集这片资源，前往采集可能会受到攻击，是否继续？"),
                    .onYes = [this, x, y, unit, tool] {
                        dispatch({x, y, unit, tool});
                    }});
    });
}

// Needs a `kind_` that is not null, which `send` makes sure of. The command's name comes from the
// kind, while the reply is read as `MarchSent` for all of them.
void MarchDialog::dispatch(Params params) {
    // The reply finds the march it answers, whatever the dialog shows by then.
    requestAs<march::MarchSent>(std::string(kind_->command), std::move(params),
                                [this, kind = kind_, treasure = args_.cell.baozang == 1,
                                 tool = march::toolOf(args_.cell.type)](const march::MarchSent&) {
                                    if (endsProtection(kind->name))
                                        game_.services.get<MapState>().protect = 0;
                                    // Takes off the one tool that the cost label showed.
                                    if (kind->name == "collect") game_.items.reduceItem(tool, 1);
                                    game_.user.thronePower -= march::ordersSpent(*kind, treasure);
                                    marched();
                                },
                                {Loading::AtOnce});
}

// Runs after the orders have been lowered in `dispatch`, so the refreshes it calls for come after
// the new count is set.
void MarchDialog::marched() {
    auto& territory = game_.services.get<TerritoryService>();
    territory.refreshPower();
    game_.services.get<CampaignService>().refreshtask();
    territory.toReavealMarch();
    close();
}

} // namespace ember::territory
