/*
 * Sends a typed or pasted code by one of two requests and books what the reply gives. onShow has
 * to run before confirm, because it sets the mode by which confirm picks the request. A gift is
 * announced and its items go into the item store, while a test code changes the player's VIP level
 * and diamonds directly.
 */
#include "features/activities/vip/cdkey.h"

#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/label.h"
#include "features/activities/vip/commands.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {

CdKeyDialog::CdKeyDialog(GameParts& game) : Dialog(game.kit, "res/ui/cdkey.json"), game_(game) {
    onClick("btn_paste", [this] { ui.edit("edit_code").setText(game_.client.platform.utils.getClipText()); });
    onClick("btn_ok", [this] { confirm(); });
}

void CdKeyDialog::onShow(const route::CDkey& args) {
    testMode_ = args.mode == 2;
    ui.label("lbl_title").setText(testMode_ ? tr("删档测试CDKEY兑换") : tr("CDKEY兑换"));
    // The layout is shared with the friends' recruitment code.
    ui.edit("edit_code").setPlaceholder(tr("请输入CDKEY兑换码"));
}

void CdKeyDialog::confirm() {
    const std::string code = ui.edit("edit_code").text();
    testMode_ ? redeemTest(code) : redeem(code);
}

void CdKeyDialog::redeem(const std::string& code) {
    requestAlert<vip::CdKeyGift>({kit.session.platformName, code}, [this](const vip::CdKeyGift& gift) {
        close();
        announce(gift);
        // announce only names the coins and diamonds and adds them to no balance, so the ledger
        // loads after it.
        game_.ledger.loadUinfo();
    });
}

void CdKeyDialog::announce(const vip::CdKeyGift& gift) {
    // The text so far goes back in as {1}: 100 coins and 5 of s1 give "获得金币+100 强化石+5", and a zero
    // amount leaves no trace.
    if (gift.coin != 0 || gift.ug != 0 || gift.s1 != 0) {
        std::string text = tr("获得");
        if (gift.coin != 0) text = tr("{1}金币+{2}", text, gift.coin);
        if (gift.ug != 0) text = tr("{1} 钻石+{2}", text, gift.ug);
        if (gift.s1 != 0) {
            text = tr("{1} 强化石+{2}", text, gift.s1);
            game_.items.setNeedRefresh();
        }
        toast(text);
    }
    // Unset when the reply gave no items; the currencies have been announced by then.
    if (!gift.items) return;
    for (const RewardItem& item : *gift.items) {
        toast(game_.tables.getItemName(item.itemid) + "*" + toText(item.count));
        game_.items.addItem(item);
    }
    game_.items.setNeedRefresh();
}

void CdKeyDialog::redeemTest(const std::string& code) {
    requestAlert<vip::TestCdKey>({code}, [this](const vip::TestCdKey& key) {
        toast(tr("获得钻石*{1}", key.diamonds));
        toast(tr("VIP等级提升到VIP{1}", key.vip));
        game_.user.vip = key.vip;
        game_.ledger.addUserUg(key.diamonds, SpendReason::Gain);
    });
}

} // namespace ember
