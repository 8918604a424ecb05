/*
 * Fills an equipment card for a kind and a quality, which picks the frame and the colour of the
 * glow and of the name. The description is built as runs: level and name, the job if the kind is
 * bound to one, then the main attribute.
 */
#include "kit/kind_card.h"

#include "kit/runs.h"
#include "kit/slots.h"
#include "model/colors.h"

namespace ember {
namespace {

std::string mainAttribute(const ConfigData& tables, const EquipKind& kind) {
    const auto value = [&kind](double bound) { return getRealPvalue(bound, kind.uplv); };
    // A physical damage pair reads as one range, from p1max to p2min. Other kinds show their first
    // attribute alone, at p1max.
    if (kind.p1 == prop::minPhysicDmg && kind.p2 == prop::maxPhysicDmg)
        return tables.tr("伤害 {1} - {2}", value(kind.p1max), value(kind.p2min));
    return tables.getPropStr(kind.p1, static_cast<double>(value(kind.p1max)));
}

} // namespace

void drawKindCard(const Ui& card, const ConfigData& tables, const EquipKind& kind, int quality) {
    const Color ink = starToColor(quality);
    const std::string level = toText(levelBand(kind.lv));
    card.panel("img_equip").setPicture(equipFrame({.star = quality, .ismain = kind.ismain}));
    card.node("img_glow").setTint(ink);
    card.label("lbl_level").setText("Lv:" + level);

    Runs runs{rte("LV:" + level + " " + kind.ename + "\n", 30, ink)};
    if (const int job = kind.ejob; job != 0)
        runs.push_back(rte(tables.tr("只有 {1} 可以装备\n", tables.getJobName(job)), 20, color::yellow));
    runs.push_back(rte(mainAttribute(tables, kind) + "\n", 25, color::white));
    card.rich("pnl_props").setRuns(std::move(runs));
}

} // namespace ember
