#include "features/activities/exchange/coin_purchase.h"

#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "engine/widgets/label.h"
#include "features/activities/exchange/commands.h"
#include "features/activities/exchange/rules.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember {

ShopBuyCoin::ShopBuyCoin(GameParts& game) : Dialog(game.kit, "res/ui/shop_buycoin.json"), game_(game) {
    onClick(
        "btn_buy", [this] { buy("buyCoin"); }, "coin");
    onClick(
        "btn_buyall",
        [this] {
            alertYesNo({tr("提示"), tr("是否购买全部金币?\n"), [this] { buy("buyCoinAll"); }});
        },
        "coin");
}

void ShopBuyCoin::onShow(const route::ShopBuyCoin& args) {
    showParentHeader_ = args.showParentHeader;
    redraw();
}

void ShopBuyCoin::redraw() {
    // A payment or a purchase elsewhere may have changed the means since the parent last showed them.
    if (showParentHeader_) showParentHeader_();
    const User& user = game_.user;
    // A VIP level without a row leaves its two lines out.
    const Value* vip = game_.tables.cfgVip.lookup(user.vip);
    const Amount allowed = vip ? (*vip)["buycoin"].whole() : 0;
    ui.label("lbl_vip").setText(vip ? tr("您当前等级为VIP{1}，每天可以购买{2}次", user.vip, allowed) : "");
    ui.label("lbl_left").setText(vip ? tr("剩余购买次数：") + toText(allowed - user.buycoin) : "");
    // Without a row for the next purchase the labels keep what they showed.
    const Value* row = exchange::coinPriceRow(game_.tables.cfgBuyCoin, user.buycoin + 1);
    if (!row) return;
    ui.label("lbl_coin").setText(tr("金币：") + toText(exchange::coinsOffered(*row, user.ulv)));
    ui.label("lbl_price").setText(tr("售价：{1}钻石", (*row)["price"].whole()));
}

void ShopBuyCoin::buy(std::string_view command) {
    requestAs<exchange::CoinPurchase>(std::string(command), {},
                                      [this](const exchange::CoinPurchase& bought) {
                                          toast(tr("金币 +") + toText(bought.coins));
                                          game_.services.get<ShellService>().onLoadUinfo(bought.uinfo);
                                          redraw();
                                      },
                                      {Loading::AtOnce});
}

} // namespace ember
