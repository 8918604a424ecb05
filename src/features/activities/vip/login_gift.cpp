/*
 * Shows the login reward wrapped, claims it on the button, then turns to the panel that lists what
 * came. The claim books a piece before showRecord runs, because the record looks that piece up in
 * the item store. The callback given by the route is kept until the dialog closes.
 */
#include "features/activities/vip/login_gift.h"

#include "contracts/game_parts.h"
#include "engine/widgets/label.h"
#include "features/activities/vip/commands.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"

namespace ember {

LoginGiftDialog::LoginGiftDialog(GameParts& game) : Dialog(game.kit, "res/ui/dialog-gift.json"), game_(game) {
    onClick("btn_get", [this] { claim(); });
}

void LoginGiftDialog::onShow(const route::LoginGift& args) {
    onClose_ = args.onClose;
    // What the reward holds is known once it has been claimed; till then it shows wrapped.
    ui.node("pnl_wrapped").setVisible(true);
    ui.node("pnl_record").setVisible(false);
}

void LoginGiftDialog::close() {
    Dialog::close();
    // The member is emptied before the call, so the callback runs once per showing, even if it
    // leads back into close.
    if (const auto callback = std::exchange(onClose_, {})) callback();
}

void LoginGiftDialog::claim() {
    requestAlert<vip::LoginGiftClaim>({}, [this](const vip::LoginGiftClaim& claim) {
        const vip::LoginGiftRecord& gift = claim.gift;
        toast(tr("获得金币 *{1} 钻石 *{2}", gift.coin, gift.g));
        // A piece that fails this test is neither announced nor added to the bag.
        if (gift.piece && isBookable(game_.tables, *gift.piece)) {
            toast(tr("意外获得新装备：") + getEquipName(game_.tables, *gift.piece),
                  starToColor(gift.piece->star));
            game_.items.addEquipToBag(gift.piece, true);
        }
        showRecord(gift);
        game_.ledger.loadUinfo();
    });
}

void LoginGiftDialog::showRecord(const vip::LoginGiftRecord& gift) {
    ui.node("pnl_wrapped").setVisible(false);
    ui.node("pnl_record").setVisible(true);
    ui.label("lbl_days").setText(tr("累计登录游戏满7天奖励（已登录{1}天）：", gift.day));
    ui.label("lbl_coin").setText(tr("金币 *{1}", gift.coin));
    ui.label("lbl_g").setText(tr("钻石 *{1}", gift.g));
    // Having a piece in the reply is not enough: it must also be found in the store, or the
    // equipment panel stays hidden.
    const bool hasPiece = gift.piece && game_.items.find(gift.piece->eid);
    ui.node("pnl_equip").setVisible(hasPiece);
    if (!hasPiece) return;
    game_.slots.setEquipImg(ui.panel("img_equip"), gift.piece);
    Label& name = ui.label("lbl_equip");
    name.setText(getEquipName(game_.tables, *gift.piece));
    name.setColor(starToColor(gift.piece->star));
}

} // namespace ember
