/*
 * Turns plain values and the fields of a unit record into what the screens show: picture paths, a
 * home state, a line about an outing, and the price and yield of a wish. The functions keep no
 * state, so a result depends on the arguments alone. Both wish functions take the count made
 * before the wish in question, and callers must pass the same count to each for price and amount
 * to belong together.
 */
#include "features/territory/mercenaries/rules.h"

#include <algorithm>

#include "model/colors.h"

namespace ember::territory::mercenary {

// Qualities outside the range take the nearest badge: 0 gives img_36 like quality 1, and 3 gives
// img_38.
std::string qualityBadge(int quality) {
    return "res/ui/images/img_" + std::to_string(35 + std::clamp(quality, 1, ember::mercenary::topQuality)) +
           ".png";
}

std::string portrait(int mainp, bool grey) {
    // An unknown job shows the head of nobody in particular.
    const int job = mainp >= 1 && mainp <= 3 ? mainp : 0;
    return "res/hero/p_1000" + std::to_string(job) + (grey ? "_1" : "") + ".png";
}

// The order decides where flags overlap: a unit with `relive` 1 and `isalive` 0 is Reviving, not
// Dead. Health is compared last, so it counts only for a living unit under no treatment.
HomeState homeStateOf(const ThronePartnerRecord& unit) {
    if (unit.relive == 1) return HomeState::Reviving;
    if (unit.heal == 1) return HomeState::Healing;
    if (unit.isalive == 0) return HomeState::Dead;
    if (unit.temphp >= fullHealth) return HomeState::Normal;
    return HomeState::Injured;
}

namespace look {
const Look dead{{255, 0, 0}, "", true};
const Look reviving{{255, 204, 0}, "res/ui/images2/img_267.png", true};
const Look injured{{95, 209, 230}, "", false};
const Look healing{{36, 255, 0}, "res/ui/images2/img_268.png", false};
const Look normal{{255, 255, 255}, "", false};
} // namespace look

// `movetype` is tested first, and `action` only names the target of a unit still on its way. So
// "paotai" as a move means guarding and can be recalled, while as an action it means heading there
// and cannot. An unmatched action reads as the home, and missing coordinates as 0.
Outing outingOf(const Lang& tr, const ThronePartnerRecord& unit) {
    const int x = unit.tx.value_or(0), y = unit.ty.value_or(0);
    const std::string& move = unit.movetype;
    if (move == "backhome") return {tr("正在赶回家园:"), false};
    if (move == "collecting") return {tr("正在收集材料:"), true};
    if (move == "scout") return {tr("正在侦查X:{1} Y:{2}:", x, y), false};
    if (move == "clubdef") return {tr("正在守卫X:{1} Y:{2}城堡:", x, y), true};
    if (move == "paotai") return {tr("正在守卫X:{1} Y:{2}炮台:", x, y), true};
    if (move == "qizhi") return {tr("正在守卫X:{1} Y:{2}旗帜:", x, y), true};
    const std::string& aim = unit.action;
    const std::string target = aim == "collect"      ? tr("资源")
                               : aim == "attackclub" ? tr("城堡")
                               : aim == "attackboss" ? tr("Boss")
                               : aim == "paotai"     ? tr("炮台")
                               : aim == "qizhi"      ? tr("旗帜")
                                                     : tr("家园");
    return {tr("正在前往X:{1}Y:{2}{3}:", x, y, target), false};
}

// The count of wishes comes from the server: the sums are taken in doubles, which `toWhole` bounds, so that
// no count can overflow them.
Amount wishPrice(int kind, Amount made) {
    const auto count = static_cast<double>(made);
    // The first wish costs 5, the second 10.
    if (kind != fragmentWish) return toWhole((count + 1) * 5);
    // Counts 0 to 2 are free; the fourth wish, at count 3, costs (3 - 2) * 5 = 5.
    return made < freeFragmentWishes ? 0 : toWhole((count - 2) * 5);
}

Amount wishAmount(int kind, Amount made, int level) {
    const auto count = static_cast<double>(made);
    if (kind == fragmentWish) return toWhole(20 + count);
    // At level 10 the first wish brings 10 * 50 * 20 = 10000 and the second 10500; fragments
    // ignore the level.
    return toWhole(static_cast<double>(level) * 50 * (20 + count));
}

} // namespace ember::territory::mercenary
