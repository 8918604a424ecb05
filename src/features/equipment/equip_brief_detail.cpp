#include "features/equipment/equip_brief_detail.h"

namespace ember {

EquipBriefDetail::EquipBriefDetail(Game& game)
    : Dialog(game.kit, "res/ui/shop_equip.json"), game_(game), purchase_(game, ShopPurchase::Counts::One) {
    onClick("btn_buy", [this] {
        if (buys_) purchase_.buy();
        close();
    });
}

void EquipBriefDetail::onShow(const route::EquipBriefDetail& args) {
    const Value& kind = args.kind;
    const int suit = kind["ismain"].integer(), uplv = kind["uplv"].integer();
    const int quality = kind["star"].integer() == star::special ? star::orange : kind["star"].integer();

    buys_ = args.goods && suit == 0;
    if (buys_) purchase_.offer(kind["eid"].whole(), *args.goods);
    ui.button("btn_buy").setTitle(buys_ ? tr("购买") : tr("关闭"));
    ui.button("btn_buy").setPicture(buys_ ? "res/ui/theme/button_green.png" : "res/ui/theme/button_red.png");

    ui.panel("img_equip").setPicture(equipFrame({.star = quality, .ismain = suit}));
    kit.loadExternalTexture(ui.panel("item"), "res/equip/" + kind["picindex"].text() + ".png");
    ui.node("img_glow").setTint(starToColor(quality));
    ui.label("lbl_level").setText("Lv:" + toText(levelBand(kind["lv"].integer())));
    ui.label("lbl_uplv").setText("+" + toText(uplv));
    ui.label("lbl_uplv").setVisible(uplv > 0);
    describe(kind, quality);
}

void EquipBriefDetail::describe(const Value& kind, int quality) {
    const Color ink = starToColor(quality);
    Runs runs{
        rte("LV:" + toText(levelBand(kind["lv"].integer())) + " " + kind["ename"].text() + "\n", 30, ink)};
    if (const int job = kind["ejob"].integer(); job != 0)
        runs.push_back(rte(tr("只有 {1} 可以装备\n", game_.tables.getJobName(job)), 20, color::yellow));
    runs.push_back(rte(mainAttribute(kind) + "\n", 25, color::white));
    runs.push_back(rte(tr("随机{1}个副属性", quality), 20, ink));
    ui.rich("pnl_props").setRuns(std::move(runs));
}

std::string EquipBriefDetail::mainAttribute(const Value& kind) const {
    const auto value = [&kind](const char* field) {
        return getRealPvalue(kind[field].number(), kind["uplv"].integer());
    };
    const int first = kind["p1"].integer();
    if (first == prop::minPhysicDmg && kind["p2"].integer() == prop::maxPhysicDmg)
        return tr("伤害 {1} - {2}", value("p1max"), value("p2min"));
    return game_.tables.getPropStr(first, static_cast<double>(value("p1max")));
}

} // namespace ember
