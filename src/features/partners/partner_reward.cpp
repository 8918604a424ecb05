/*
 * Shows one partner's loyalty and the pearls held, and sends the requests to spend or buy a pearl.
 * The dialog works on its own copy of the record from the route, so a reward has to be written
 * both to the roster and to that copy. Item counts and the ledger change only once a reply has
 * come.
 */
#include "features/partners/partner_reward.h"

#include "features/partners/commands.h"

#include "contracts/game_parts.h"
#include "features/partners/looks.h"
#include "features/partners/partner_screen.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/partners.h"

namespace ember {

PartnerReward::PartnerReward(GameParts& game) : Dialog(game.kit, "res/ui/partner_reward.json"), game_(game) {
    ui.image("img_pearl").setPicture(game.tables.itemPicture(item::pearl));
    onClick("btn_reward", [this] { reward(); });
    onClick("btn_buy", [this] {
        alertYesNo({.title = tr("购买宝珠"),
                    .message = tr("购买宝珠需要花费20钻石,是否继续?"),
                    .onYes = [this] { buyPearl(); }});
    });
}

void PartnerReward::onShow(const route::PartnerReward& args) {
    partner_ = args.partner;
    showPartnerHead(ui.in("img_head"), partner_.mainp, partner_.quality);
    ui.label("lbl_name").setText(partner_.name);
    showLoyalty();
    showPearls(game_.items.getItemCount(item::pearl));
}

void PartnerReward::showLoyalty() {
    ui.label("lbl_loyalty").setText(tr("忠诚度:{1}/{2}", partner_.loyalty, partner_.loyaltyMax));
    // At least 1, so a maximum of 0 doesn't divide by zero. Loyalty 30 of 120 fills 25 percent.
    const auto full = static_cast<double>(std::max<Amount>(partner_.loyaltyMax, 1));
    ui.progress("bar_loyalty").setPercent(100 * static_cast<double>(partner_.loyalty) / full);
}

void PartnerReward::showPearls(Amount count) {
    ui.label("lbl_pearls").setText(tr("我的宝珠：{1}", count));
}

// The reply carries the new loyalty, not the gain, so it is assigned and not added. The pearl is
// taken from the store only then.
void PartnerReward::reward() {
    // The dialog may show another partner by the time the reply comes.
    request<partners::LoyaltyRaised>({partner_.partnerid},
                                     [this, id = partner_.partnerid](const partners::LoyaltyRaised& raised) {
                                         const Amount loyalty = raised.loyalty;
                                         game_.items.reduceItem(item::pearl, 1);
                                         // The partner may have left the roster in the meantime;
                                         // then only the dialog's copy can be updated.
                                         if (const Partner rewarded = game_.roster.find(id))
                                             rewarded->loyalty = loyalty;
                                         if (partner_.partnerid == id) partner_.loyalty = loyalty;
                                         showLoyalty();
                                         showPearls(game_.items.getItemCount(item::pearl));
                                         // The screen draws loyalty from the roster's record, so
                                         // this has to follow the update above.
                                         kit.screens.get<PartnerScreen>().redraw();
                                         toast(tr("打赏成功，当前忠诚度为{1},宝珠减少一个", loyalty));
                                     });
}

void PartnerReward::buyPearl() {
    request<partners::PearlBought>({}, [this](const partners::PearlBought& bought) {
        const Amount pearls = bought.pearls, price = bought.price;
        showPearls(pearls);
        game_.items.addItem(item::pearl, 1);
        // The ledger takes a change, so a price of 20 in the reply is entered as -20. The price
        // comes from the reply, not from the text of the question.
        game_.ledger.addUserUg(-price, SpendReason::Pearl);
        toast(tr("成功花费{1}钻石，购买一个宝珠", price));
    });
}

} // namespace ember
