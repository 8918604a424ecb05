/*
 * Lets the player choose one of the furnace's two offers and forge it, ask other players for what
 * is missing, or pay to have the offer replaced. Points and offers stay in the furnace screen and
 * materials in the item store; the dialog keeps just the chosen mode and whether its offer can be
 * afforded. refreshUI derives the second from the first, so whatever changes the mode, an offer or
 * the stock has to call it, or act would follow an outdated answer.
 */
#include "features/furnace/forging.h"

#include "features/furnace/commands.h"

#include "contracts/campaign.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "kit/animation.h"
#include "kit/kit.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/party.h"

namespace ember {
namespace {

// What differs between the two modes. The reroll price is both shown in the question and booked in
// the ledger, so the two amounts cannot drift apart.
struct Terms {
    const char* card;
    const char* forgeFace;
    Amount rerollPrice;
    SpendReason rerollReason;
};

// Takes auto because Mode is private to ForgingDialog and cannot be named here; decltype(mode)
// still reaches its enumerators. The static tables outlive the call, so the returned reference
// stays valid.
const Terms& termsOf(auto mode) {
    static constexpr Terms ordinary{"pnl_ordinary", "res/ui/button/btn_109.png", 50, SpendReason::ForgeCheap};
    static constexpr Terms artifact{"pnl_artifact", "res/ui/button/btn_104.png", 200, SpendReason::ForgeDear};
    return mode == decltype(mode)::Artifact ? artifact : ordinary;
}

constexpr const char* requestFace = "res/ui/button/btn_103.png";

} // namespace

ForgingDialog::ForgingDialog(GameParts& game)
    : Dialog(game.kit, "res/ui/equip-ronglian-dazaonew.json"), game_(game) {
    for (const Mode mode : {Mode::Ordinary, Mode::Artifact}) {
        const Ui card = ui.in(termsOf(mode).card);
        onClick(card.root(), [this, mode] { onOfferTapped(mode); });
        badge::addSparkle(card.node("img_new"));
    }
    onClick("btn_material", [this] { makeMaterial(); });
    // Silent on the tap, because the outcome brings its own sound: "newequip" after forging, the
    // button sound after a refusal.
    onClick(
        "btn_action", [this] { act(); }, sound::none);
    onClick("btn_reroll", [this] { askToReroll(); });
    onClick("btn_requests", [this] {
        showDialog(route::EquipRonglianRequestList{furnace().info().ownMaterial,
                                                   {lifetime, [this] { refreshUI(); }}});
    });
    onClick("btn_record", [this] { showDialog(route::EquipRonglianChangeRecord{}); });
    onClick("btn_help", [this] { showSubDialog(route::HelpDialog{"helpDaZao"}); });
}

void ForgingDialog::onShow(const route::EquipRonglianDazao& args) {
    // Everything below dereferences both offers, so a missing one closes the dialog before
    // anything is drawn.
    if (!furnace().offers().isComplete()) return close();
    mode_ = args.artifactFirst ? Mode::Artifact : Mode::Ordinary;
    refreshUI();
}

// A reference into the furnace's offers, not a copy: after a reroll the same call yields the new
// piece.
const Equip& ForgingDialog::offerOf(Mode mode) const {
    return mode == Mode::Artifact ? furnace().offers().artifact : furnace().offers().ordinary;
}

void ForgingDialog::refreshUI() {
    setHeadInfo();
    drawOffer(Mode::Ordinary);
    drawOffer(Mode::Artifact);
    drawNeeds(*offerOf(mode_));
    // Decides both the look of the button and what act does on the next tap.
    forges_ = forge::canAfford(game_.items, *offerOf(mode_));
    ui.button("btn_action").setTitle(forges_ ? tr("打造") : tr("一键请求"));
    ui.button("btn_action").setPicture(forges_ ? termsOf(mode_).forgeFace : requestFace);
}

void ForgingDialog::setHeadInfo() {
    const forge::Info& info = furnace().info();
    ui.panel("img_own").setPicture(game_.tables.itemPicture(info.ownMaterial));
    ui.label("lbl_own_name").setText(game_.tables.getItemName(info.ownMaterial));
    ui.label("lbl_own_count").setText(toText(game_.items.getItemCount(info.ownMaterial)));
    // Price first, then what the player has: 1200 points read "500/1200".
    ui.label("lbl_points").setText(toText(forge::materialPrice) + "/" + toText(info.forgepoint));
}

void ForgingDialog::drawOffer(Mode mode) {
    const Ui card = ui.in(termsOf(mode).card);
    const Equip& offer = offerOf(mode);
    game_.slots.setEquipImg(card.panel("img_offer"), offer);
    card.label("lbl_offer").setText(getEquipName(game_.tables, *offer));
    card.node("img_new").setVisible(betterSlotOfHero(game_.party, offer).has_value());
    card.node("pnl_shade").setVisible(mode != mode_);
}

// needsOf leaves out materials of which the offer takes none, so rows fill from the top and the
// rest are hidden: two needs leave need_3 invisible. A row's number therefore says nothing about
// which material it shows.
void ForgingDialog::drawNeeds(const EquipRecord& offer) {
    const auto needs = forge::needsOf(offer);
    for (std::size_t place = 0; place < forge::materials.size(); ++place) {
        const Ui row = ui.in("need_" + std::to_string(place + 1));
        row.root().setVisible(place < needs.size());
        if (place >= needs.size()) continue;
        const auto [itemid, count] = needs[place];
        const Amount held = game_.items.getItemCount(itemid);
        row.panel("img_need").setPicture(game_.tables.itemPicture(itemid));
        row.label("lbl_need_name").setText(game_.tables.getItemName(itemid));
        row.label("lbl_need").setText("(" + toText(count) + "/" + toText(held) + ")");
        // Needing 30 and holding 12 gives "(30/12)" in red; holding exactly 30 is enough and stays
        // white.
        row.label("lbl_need").setColor(held < count ? color::red : color::white);
    }
}

// The first tap on a shaded card selects it; a tap on the card already selected opens its details.
void ForgingDialog::onOfferTapped(Mode mode) {
    if (mode == mode_) return showSubDialog(route::EquipRonglianBriefDetail{offerOf(mode)});
    mode_ = mode;
    refreshUI();
}

void ForgingDialog::makeMaterial() {
    // Nothing is booked until the reply arrives. The points go through the furnace screen, which
    // also updates its own label, and the new material can turn a request into a forge, hence the
    // refresh.
    requestAlert<furnace::MaterialMade>({}, [this](const furnace::MaterialMade& made) {
        const int itemid = made.itemid;
        furnace().addPoints(-forge::materialPrice);
        game_.items.addItem(itemid, made.count);
        toast(tr("成功打造") + game_.tables.getItemName(itemid) + "*1");
        toast(tr("消耗500熔炼值"));
        refreshUI();
    });
}

void ForgingDialog::act() {
    const EquipId eid = offerOf(mode_)->eid;
    if (forges_)
        return requestAlert<furnace::Forged>(
            {eid}, [this](const furnace::Forged& forged) { onForged(forged); },
            [this](const Reply& reply) {
                toast(tr("失败： ") + reply.message());
                kit.sounds.playEffect(sound::button);
            });
    // Only a request goes out here, so neither stock nor offer changes and nothing is redrawn.
    requestAlert<furnace::ExchangeAsked>(
        {eid}, [this](const auto&) { toast(tr("请求已发送，请等待其他玩家与你交换")); });
}

void ForgingDialog::onForged(const furnace::Forged& forged) {
    game_.services.get<CampaignService>().refreshtask();
    // Deducts what the reply says was used rather than what needsOf worked out, and does so before
    // refreshUI counts the stock again.
    for (const auto& used : forged.used) game_.items.reduceItem(used.itemid, used.count);
    const Equip& piece = forged.piece;
    game_.items.addEquipToBag(piece);
    refreshUI();
    toast(tr("获得新装备:") + getEquipName(game_.tables, *piece), starToColor(piece->star));
    kit.sounds.playEffect("newequip");
}

void ForgingDialog::askToReroll() {
    // The mode is fixed when the question is asked, so request, price and reason belong together
    // whatever mode_ is by the time of the reply. For the artifact offer that means 2 is sent and
    // 200 diamonds are booked.
    const auto reroll = [this, mode = mode_] {
        requestAlert<furnace::RerolledOffers>(
            {static_cast<int>(mode)}, [this, mode](const furnace::RerolledOffers& rerolled) {
                furnace().offers().take(rerolled.pieces);
                game_.ledger.addUserUg(-termsOf(mode).rerollPrice, termsOf(mode).rerollReason);
                refreshUI();
            });
    };
    alertYesNo({.title = tr("刷新"),
                .message = tr("是否用{1}钻石进行刷新？", termsOf(mode_).rerollPrice),
                .onYes = reroll});
}

} // namespace ember
