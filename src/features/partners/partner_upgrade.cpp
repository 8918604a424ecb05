/*
 * Compares a partner's present quality with the next one and advances it for fragments. The one
 * button either sends the advance or opens the wish pool, depending on the fragments held. The
 * server's reply supplies the new partner record and the fragments spent, after which the roster
 * is fetched again and the dialog redraws, or closes at the top quality.
 */
#include "features/partners/partner_upgrade.h"

#include "features/partners/commands.h"

#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "features/partners/looks.h"
#include "features/partners/partner_screen.h"
#include "features/partners/quality.h"
#include "kit/faces.h"
#include "model/item_store.h"

namespace ember {

PartnerUpgrade::PartnerUpgrade(GameParts& game)
    : Dialog(game.kit, "res/ui/partner_upgrade.json"), game_(game) {
    // The count is checked at the tap, so fragments gained since the last redraw count too.
    onClick("btn_upgrade", [this] { hasFragments() ? advance() : findFragments(); });
}

void PartnerUpgrade::onShow(const route::PartnerUpgrade& args) {
    partner_ = args.partner;
    redraw();
}

bool PartnerUpgrade::hasFragments() const {
    return game_.items.getItemCount(item::partnerFragment) >= qualityOf(partner_.quality).advanceFragments;
}

void PartnerUpgrade::redraw() {
    drawStep(ui.in("pnl_now"), partner_.quality);
    // At quality 6 the next step is capped, so both panels show quality 6. From quality 3, they
    // show damage +5% and +10%.
    drawStep(ui.in("pnl_next"), std::min(partner_.quality + 1, topQuality));
    refreshFragmentNum();
    hasFragments() ? dress(ui.button("btn_upgrade"), face::blue, tr("进阶"))
                   : dress(ui.button("btn_upgrade"), face::gold, tr("获得碎片"));
}

void PartnerUpgrade::drawStep(const Ui& step, int quality) {
    showPartnerHead(step.in("img_head"), partner_.mainp, quality);
    showQuality(step.label("lbl_quality"), tr, quality);
    step.label("lbl_damage").setText("+" + toText(qualityOf(quality).damage) + "%");
    step.label("lbl_gathering").setText("+" + toText(qualityOf(quality).gathering) + "%");
    step.label("lbl_skills").setText(toText(quality));
}

void PartnerUpgrade::refreshFragmentNum() {
    ui.label("lbl_fragments")
        .setText(toText(game_.items.getItemCount(item::partnerFragment)) + "/" +
                 toText(qualityOf(partner_.quality).advanceFragments));
}

void PartnerUpgrade::advance() {
    requestAlert<partners::Advanced>({partner_.partnerid}, [this](const partners::Advanced& advanced) {
        // The reply tells how many fragments were spent, so the local store follows the server and
        // not the price table.
        game_.items.reduceItem(item::partnerFragment, advanced.fragments);
        partner_ = advanced.partner;
        // The roster still holds the old record. reload() empties it, which does not disturb this
        // dialog, as it draws from its own copy.
        kit.screens.get<PartnerScreen>().keeper().reload();
        if (partner_.quality < topQuality) {
            redraw();
        } else {
            close();
            toast(tr("已达到最高阶"));
        }
        toast(tr("进阶成功"));
    });
}

void PartnerUpgrade::findFragments() {
    game_.services.get<TerritoryService>().openWishPool({lifetime, [this] { refreshFragmentNum(); }});
}

} // namespace ember
