#include "kit/kind_card.h"

#include "kit/runs.h"
#include "kit/slots.h"
#include "model/colors.h"

namespace ember {
namespace {

std::string mainAttribute(const ConfigData& tables, const Value& kind) {
    const auto value = [&kind](const char* field) {
        return getRealPvalue(kind[field].number(), kind["uplv"].integer());
    };
    const int first = kind["p1"].integer();
    if (first == prop::minPhysicDmg && kind["p2"].integer() == prop::maxPhysicDmg)
        return tables.tr("伤害 {1} - {2}", value("p1max"), value("p2min"));
    return tables.getPropStr(first, static_cast<double>(value("p1max")));
}

} // namespace

void drawKindCard(const Ui& card, const ConfigData& tables, const Value& kind, int quality) {
    const Color ink = starToColor(quality);
    const std::string level = toText(levelBand(kind["lv"].integer()));
    card.panel("img_equip").setPicture(equipFrame({.star = quality, .ismain = kind["ismain"].integer()}));
    card.node("img_glow").setTint(ink);
    card.label("lbl_level").setText("Lv:" + level);

    Runs runs{rte("LV:" + level + " " + kind["ename"].text() + "\n", 30, ink)};
    if (const int job = kind["ejob"].integer(); job != 0)
        runs.push_back(rte(tables.tr("只有 {1} 可以装备\n", tables.getJobName(job)), 20, color::yellow));
    runs.push_back(rte(mainAttribute(tables, kind) + "\n", 25, color::white));
    card.rich("pnl_props").setRuns(std::move(runs));
}

} // namespace ember
