/*
 * Works out how far the charged diamonds reach between two VIP levels, and writes that into the
 * widgets. vipProgress needs only the tables and two numbers, and drawVipProgress only its result,
 * so the numbers can be had without a screen.
 */
#include "features/activities/vip_progress.h"

#include <algorithm>

#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "kit/runs.h"
#include "model/colors.h"
#include "model/config_data.h"

namespace ember {

VipProgress vipProgress(const ConfigData& tables, ServerKey vip, Amount vippay) {
    const Amount level = vip.number();
    // Returning here keeps the lookup of level + 1 within cfgVipMax; toNext stays 0 and percent
    // 100, which draws a full bar.
    if (level >= tables.cfgVipMax) return {.level = level, .atTop = true};
    const Amount from = tables.cfgVip.checked(vip)["pay"].whole();
    const Amount to = tables.cfgVip.checked(ServerKey(level + 1))["pay"].whole();
    // Two levels at the same price leave nothing to go: the bar stands full.
    const double percent =
        to > from ? static_cast<double>(vippay - from) * 100 / static_cast<double>(to - from) : 100;
    // With pay 100 and 300 and 150 charged, toNext is 150 and percent 25; a charge of 350 gives 0
    // and 100.
    return {.level = level,
            .toNext = std::max<Amount>(to - vippay, 0),
            .percent = std::clamp(percent, 0.0, 100.0)};
}

void drawVipProgress(const Lang& tr, const Ui& ui, const VipProgress& progress, Color nextColor) {
    constexpr double size = 20;
    const std::string now = "V" + toText(progress.level);
    if (progress.atTop) {
        ui.rich("rich_vip").setRuns({rte(tr("您已经是最高等级VIP了"), size, color::white)});
        ui.label("lbl_vip_next").setText(now);
    } else {
        ui.rich("rich_vip")
            .setRuns({rte(tr("再充值"), size, color::white),
                      rte(tr("{1}钻石", progress.toNext), size, color::gold),
                      rte(tr("即可成为"), size, color::white),
                      rte("VIP" + toText(progress.level + 1), size, nextColor)});
        ui.label("lbl_vip_next").setText("V" + toText(progress.level + 1));
    }
    ui.progress("bar_vip").setPercent(progress.percent);
    ui.label("lbl_vip_now").setText(now);
}

} // namespace ember
