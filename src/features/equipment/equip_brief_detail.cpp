#include "features/equipment/equip_brief_detail.h"

#include "contracts/game_parts.h"
#include "kit/kind_card.h"
#include "model/config_data.h"

namespace ember {

EquipBriefDetail::EquipBriefDetail(GameParts& game)
    : Dialog(game.kit, "res/ui/shop_equip.json"), game_(game), purchase_(game, ShopPurchase::Counts::One) {
    onClick("btn_buy", [this] {
        if (buys_) purchase_.buy();
        close();
    });
}

void EquipBriefDetail::onShow(const route::EquipBriefDetail& args) {
    const EquipKind& kind = args.kind;
    const int suit = kind.ismain, uplv = kind.uplv;
    const int quality = kind.star == star::special ? star::orange : kind.star;

    buys_ = args.goods && suit == 0;
    if (buys_) purchase_.offer(kind.eid, *args.goods);
    ui.button("btn_buy").setTitle(buys_ ? tr("购买") : tr("关闭"));
    ui.button("btn_buy").setPicture(buys_ ? "res/ui/theme/button_green.png" : "res/ui/theme/button_red.png");

    kit.loadExternalTexture(ui.panel("item"), "res/equip/" + kind.picindex + ".png");
    ui.label("lbl_uplv").setText("+" + toText(uplv));
    ui.label("lbl_uplv").setVisible(uplv > 0);
    drawKindCard(ui, game_.tables, kind, quality);
    ui.rich("pnl_props").append({rte(tr("随机{1}个副属性", quality), 20, starToColor(quality))});
}

} // namespace ember
