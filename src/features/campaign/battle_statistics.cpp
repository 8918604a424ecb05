/*
 * Fills the panel of idle figures and colours each by its change since the filling before. The
 * last figures are kept in curStatData_, and setInitData forgets them together with the texts, so
 * figures from before a reset are not compared with those after it.
 */
#include "features/campaign/battle_statistics.h"

#include "contracts/game_parts.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr double secondsPerHour = 3600;
constexpr const char* unknown = "---";

} // namespace

BattleStatistics::BattleStatistics(GameParts& game)
    : View(game.kit, "res/ui/battle-statistics.json"), game_(game) {
    onClick(root(), [this] { root().setVisible(false); });
    setInitData();
}

void BattleStatistics::setBattleStaticData(const IdleFigures& figures) {
    // On the first filling the figures are compared with themselves, so all of them show white.
    const IdleFigures before = curStatData_.value_or(figures);
    // The member pointer reads the same field from the old and the new figures. A win rate of 80
    // after 75 turns green, and 75 after 80 turns red.
    const auto show = [&](std::string_view name, double IdleFigures::*figure, std::string text) {
        const double change = figures.*figure - before.*figure;
        Label& label = ui.label(name);
        label.setText(std::move(text));
        label.setColor(change > 0 ? color::green : change < 0 ? color::red : color::white);
    };
    show("lbl_battle_win_rate", &IdleFigures::winRate, tr("{1}%", figures.winRate));
    show("lbl_battle_time", &IdleFigures::fights, tr("{1}/小时", figures.fights));
    show("lbl_battle_coin", &IdleFigures::coins, tr("{1}/小时", figures.coins));
    show("lbl_battle_exp", &IdleFigures::exp, tr("{1}/小时", figures.exp));
    // The text is taken from the row of the user's map, where a rate of 2500 reads as 25%; only
    // the colour depends on the figures.
    show("lbl_battle_equip_drop", &IdleFigures::dropRate,
         tr("每只怪{1}%", game_.tables.cfgMap.checked(game_.user.mapid)["rate"].number() / 100));
    // The time is derived from the fights per hour and shares their colour, so a shorter time
    // shows green. With 7 fights an hour, 3600 / 7 is cut to 514 seconds; with none, the dashes
    // avoid a division by zero.
    show("lbl_battle_avg_time", &IdleFigures::fights,
         figures.fights > 0 ? timeFormat(tr, std::floor(secondsPerHour / figures.fights)) + tr("/场")
                            : unknown);
    ui.label("lbl_lvup").setText(levelLine(figures.exp));
    curStatData_ = figures;
}

std::string BattleStatistics::levelLine(double expPerHour) const {
    const User& user = game_.user;
    if (user.ulv >= ConfigData::maxLv) return tr("已满级");
    // The new level is known only once the player information has been read again.
    const Amount missing = std::max<Amount>(0, user.ulvExpMax - user.uexp);
    // With 5000 experience missing at 20000 an hour, 5000 * 3600 / 20000 gives 900 seconds. A rate
    // of zero has no finite time and gets its own wording.
    const std::string time =
        expPerHour > 0
            ? tr("约需要{1}", timeFormatMin(tr, static_cast<double>(missing) * secondsPerHour / expPerHour))
            : tr("升级时间遥遥无期");
    return tr("升至 Lv {1} 还需经验 {2},{3}", user.ulv + 1, missing, time);
}

// The colours are reset as well, or the dashes would keep the green or red of the last filling.
void BattleStatistics::setInitData() {
    for (const char* name : {"lbl_battle_win_rate", "lbl_battle_time", "lbl_battle_coin", "lbl_battle_exp",
                             "lbl_battle_equip_drop", "lbl_battle_avg_time"}) {
        ui.label(name).setText(unknown);
        ui.label(name).setColor(color::white);
    }
    ui.label("lbl_lvup").setText("--");
    curStatData_.reset();
}

} // namespace ember
