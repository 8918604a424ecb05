/*
 * Joins the roster keeper, the wearing of gear and the pages into one screen. Their signals come
 * together here: a change of fighter, gear or current partner leads to `redraw`, and a fetched
 * roster leads to `showRoster`, which rebuilds the pages first. What is drawn comes from the
 * roster's current partner, and without one the screen shows its closed state. The buttons also
 * look that partner up at the moment of the click.
 */
#include "features/partners/partner_screen.h"

#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "features/partners/looks.h"
#include "features/partners/partner_detail.h"
#include "features/partners/partner_reward.h"
#include "features/partners/partner_upgrade.h"
#include "features/partners/quality.h"
#include "kit/notices.h"
#include "model/gates.h"
#include "model/partners.h"
#include "model/party.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {

PartnerScreen::PartnerScreen(GameParts& game)
    : Screen(game.kit, "res/ui/partner.json"),
      game_(game),
      keeper_(game),
      wearing_(game),
      pages_(game, ui),
      gear_(game.kit, game.party, ui.node("pnl_gear"), [this](int slot) {
          // During a move the roster's current partner is still the one being left, so a slot
          // opened now would belong to the wrong partner.
          if (!pages_.isMoving()) wearing_.openSlot(slot);
      }) {
    for (Signal<>* change : {&keeper_.fighterChanged, &wearing_.changed, &pages_.switched})
        change->connect(lifetime, [this] { redraw(); });
    keeper_.reloaded.connect(lifetime, [this] { showRoster(); });
    pages_.touched.connect(lifetime, [this] { ui.node("pnl_tip").setVisible(false); });
    bindButtons();
    // Nobody is drawn until the first show or fetch fills the screen in.
    drawNobody();
}

void PartnerScreen::bindButtons() {
    onPartnerClick(
        "btn_skill", [this](const auto& partner) { showDialog(route::PartnerSkill{partner}); },
        "请退出界面,重新刷新");
    onPartnerClick(
        "btn_dismiss", [this](const auto& partner) { keeper_.offerDismissal(partner); },
        "请选择需要解雇的佣兵");
    onPartnerClick(
        "btn_detail", [this](const auto&) { showDialog(route::PartnerDetail{}); }, "该佣兵尚未开启,请稍候");
    onPartnerClick("btn_advance", [this](const auto& partner) { openAdvance(partner); });
    onPartnerClick("btn_loyalty", [this](const auto& partner) { showDialog(route::PartnerReward{partner}); });
    onPartnerClick("btn_rename", [this](const auto& partner) { rename(partner); });
    onPartnerClick("btn_fight", [this](const auto& partner) { keeper_.toggleFighting(partner.partnerid); });
    // The tip is held weakly, so a click does nothing once the node is gone.
    onClick("btn_info", [weak = weakOf(ui.node("pnl_tip"))] {
        if (const auto tip = weak.lock()) tip->setVisible(!tip->isVisible());
    });
}

void PartnerScreen::onPartnerClick(std::string_view button, std::function<void(const PartnerRecord&)> action,
                                   const char* refusal) {
    // The partner is looked up at each click, so one binding serves whoever is current then. With
    // neither a partner nor a refusal text, the click does nothing.
    onClick(button, [this, action = std::move(action), refusal] {
        if (const Partner partner = game_.roster.curPartner) return action(*partner);
        if (refusal) toast(tr(refusal));
    });
}

void PartnerScreen::openAdvance(const PartnerRecord& partner) {
    // The top quality is turned away before its gate is asked for, as there is no further step to
    // advance to.
    if (partner.quality >= topQuality) return toast(tr("已达到最高阶"));
    if (game_.passes(qualityOf(partner.quality).advanceGate())) showDialog(route::PartnerUpgrade{partner});
}

void PartnerScreen::rename(const PartnerRecord& partner) {
    // The callback is tied to the screen's lifetime, and its redraw brings the new name into view.
    showDialog(route::PlayerRename{partner.name, partner.partnerid, {lifetime, [this] { redraw(); }}});
}

void PartnerScreen::onShow(const route::PartnerUI& args) {
    // Loyalty goes into the roster before the choice below, so a plain redraw already shows it. A
    // forced or stale roster is fetched instead, and its `reloaded` signal does the drawing.
    keeper_.updateLoyalty(args.loyalty);
    args.force || keeper_.isStale() ? keeper_.reload() : redraw();
}

void PartnerScreen::showRoster() {
    // With the map empty, the first redraw of each partner after a fetch passes 0 as the old
    // power.
    shownPower_.clear();
    pages_.rebuild();
    game_.roster.curPartner ? redraw() : drawNobody();
}

void PartnerScreen::redraw() {
    const Partner partner = game_.roster.curPartner;
    if (!partner) return;
    const PartnerId id = partner->partnerid;
    pages_.redraw();
    // Brings back what `drawNobody` hid. The fighting sign is decided further down, and the tip is
    // left to its own button.
    for (const char* part : {"pnl_gear", "pnl_standing", "img_job"}) ui.node(part).setVisible(true);
    ui.node("lbl_closed").setVisible(false);

    ui.label("lbl_name").setText(partner->name);
    ui.label("lbl_level").setText("Lv." + toText(game_.user.ulv));
    ui.image("img_job").setPicture(getUserJobIcon(partner->mainp));
    ui.label("lbl_loyalty").setText(toText(partner->loyalty));
    drawTalents(partner->quality);
    showAttributes(ui, partnerAttributes(game_.party, *partner));
    ui.label("lbl_zhanli").setText(toText(partner->zhanli));
    // `exchange` stores the new power and returns the one shown before: a rise from 1200 to 1500
    // passes 1200 and 1500, and the next redraw passes 1500 twice, so a change is reported once.
    showPowerChange(kit.messages, tr, std::exchange(shownPower_[id], partner->zhanli), partner->zhanli);
    gear_.draw(id);
    gear_.showMarks(partner->newSlots);

    // The button offers the opposite of the present state: rest for the partner who fights, fight
    // for the others.
    const bool fights = id == game_.user.partnerid;
    ui.node("img_fighting").setVisible(fights);
    fights ? drawState("btn_13", "img_28", tr("休息")) : drawState("btn_11_1", "img_29", tr("出战"));
}

// Covers each part that `redraw` fills with a partner's data by hiding it or showing dashes, so
// nothing of an earlier partner stays on view.
void PartnerScreen::drawNobody() {
    for (const char* part : {"pnl_gear", "pnl_standing", "img_job", "img_fighting", "pnl_tip"})
        ui.node(part).setVisible(false);
    ui.label("lbl_name").setText("-- --");
    ui.label("lbl_level").setText("Lv.--");
    for (const char* value : {"lbl_hp", "lbl_mp", "lbl_physic_dmg", "lbl_magic_dmg", "lbl_physic_def",
                              "lbl_magic_def", "lbl_crit", "lbl_dodge", "lbl_zhanli"})
        ui.label(value).setText("--");
    Label& closed = ui.label("lbl_closed");
    closed.setText(tr("{1}级开放", RosterKeeper::firstLevel));
    closed.setVisible(true);
    drawState("btn_11", "img_30", tr("未开放"));
}

void PartnerScreen::drawTalents(int quality) {
    showQuality(ui.label("lbl_quality"), tr, quality);
    ui.label("lbl_tip_damage").setText(tr("最终伤害+{1}%", qualityOf(quality).damage));
    ui.label("lbl_tip_gathering").setText(tr("资源采集速度+{1}%", qualityOf(quality).gathering));
    // The number of skills named is the quality itself: quality 3 reads as 3 skills.
    ui.label("lbl_tip_skills").setText(tr("拥有{1}个技能", quality));
}

void PartnerScreen::drawState(const char* look, const char* sign, const std::string& title) {
    ui.button("btn_fight").setPicture("res/ui/button2/" + std::string(look) + ".png");
    ui.image("img_state").setPicture("res/ui/images2/" + std::string(sign) + ".png");
    ui.label("lbl_state").setText(title);
}

} // namespace ember
