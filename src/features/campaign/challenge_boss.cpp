/*
 * Lets the player look through the bosses reached, fight the next one and sweep those already
 * beaten. onShow starts at the furthest boss, and refreshUI draws either the single card or the
 * pair, again after paging. doPkBoss starts the fight and closes the dialog; the outcome comes
 * back to onFought, which may move the user on to a new map before it returns to the battle
 * screen. The row of the guild's blessings is filled separately by its own requests.
 */
#include "features/campaign/challenge_boss.h"

#include "battle/battle_type.h"
#include "battle/role_pictures.h"
#include "contracts/equipment.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "contracts/home.h"
#include "contracts/shell.h"
#include "features/campaign/commands.h"
#include "features/campaign/offer.h"
#include "features/campaign/pointer.h"
#include "features/campaign/progress.h"
#include "kit/animation.h"
#include "model/config_data.h"
#include "model/gates.h"
#include "model/user.h"

namespace ember {
namespace {

// Paging moves by a whole pair: from bosses 6 and 7, a page to the left shows 4 and 5.
constexpr int bossesOfPage = 2;

} // namespace

ChallengeBoss::ChallengeBoss(GameParts& game)
    : Dialog(game.kit, "res/ui/battle_challengeBoss.json"), game_(game) {
    onClick(challengeButton(), [this] {
        pointer::remove(challengeButton());
        doPkBoss();
    });
    onClick(sweepButton(), [this] {
        // This button sweeps the left boss of the pair, and with boss 1 on the right there is
        // none.
        if (shownBoss_ <= 1) return toast(tr("没有BOSS可以扫荡"));
        if (showsUnbeatenBoss() && game_.user.isGuiding) close();
        sweep(shownBoss_ - 1);
    });
    // The choice rests on the same test that gives the button its face in drawPair, so what it
    // says and what it does agree.
    onClick("btn_right_boss", [this] { showsUnbeatenBoss() ? doPkBoss() : sweep(shownBoss_); });
    onClick("btn_left", [this] { pageLeft(); });
    onClick("btn_right", [this] { pageRight(); });
    onClick("btn_clubF", [this] { openBlessings(); });
}

void ChallengeBoss::onShow(const route::ChallengeBOSS&) {
    // The cap matters once umid has passed the last map: with 100 maps and umid 101, boss 100 is
    // shown.
    shownBoss_ = currentBoss_ = std::min(game_.user.umid, game_.tables.getMaxPveMapId());
    refreshUI();
    showBlessings();
}

// The views

void ChallengeBoss::refreshUI() {
    const bool paired = gate::saodang.isOpen(game_.user);
    ui.node("pnl_single").setVisible(!paired);
    ui.node("pnl_pair").setVisible(paired);
    // The roles of the last drawing are dropped first; otherwise they would pile up with each
    // redraw.
    avatars_.clear();
    paired ? drawPair() : drawSingle();
}

void ChallengeBoss::drawSingle() {
    drawBoss(ui.in("card_single"), shownBoss_, true);
    const int umid = game_.user.umid;
    Button& button = challengeButton();
    // Both marks are cleared before the one that is due is set, as umid may have risen since the
    // last drawing.
    pointer::remove(button);
    badge::remove(button);
    if (progress::isPointedAt(umid)) pointer::show(button);
    if (umid > progress::lastPointedAt && umid <= progress::lastBadged) badge::show(button);
}

void ChallengeBoss::drawPair() {
    const bool hasLeft = shownBoss_ > 1;
    ui.in("card_left").node("pnl_boss").setVisible(hasLeft);
    // With boss 1 on the right the left card is hidden and not drawn, which also avoids looking up
    // a boss 0.
    if (hasLeft) drawBoss(ui.in("card_left"), shownBoss_ - 1, false);

    const bool unbeaten = showsUnbeatenBoss();
    const Ui right = ui.in("card_right");
    // The figure stands only if its boss is the user's umid. With umid 8 and boss 6 on the right,
    // boss 6 lies dead and the button offers a sweep.
    drawBoss(right, shownBoss_, shownBoss_ == game_.user.umid);
    right.image("img_state")
        .setPicture(unbeaten ? "res/ui/images2/img_260.png" : "res/ui/images2/img_259.png");
    dress(ui.button("btn_right_boss"), unbeaten ? face::gold : face::blue,
          unbeaten ? tr("挑战") : tr("扫荡"));
    // Nothing lies beyond the unbeaten boss, so there is no way further right.
    ui.node("btn_right").setVisible(!unbeaten);
}

void ChallengeBoss::drawBoss(const Ui& card, int boss, bool alive) {
    constexpr double avatarScale = 0.9;
    constexpr Rect skyAndGround{0, 70, 640, 450};
    const Value& row = game_.tables.cfgBoss.checked(boss);
    card.panel("img_land").setPicture(battle::getBattleBGImgPath(boss), skyAndGround);
    card.label("lbl_map").setText(game_.tables.getMapName(boss));
    card.label("lbl_name").setText("Lv." + row["lv"].text() + " " + row["name"].text());
    card.label("lbl_zhanli").setText(row["zhanli"].text());

    const int picture = row["picindex"].integer();
    if (!battle::hasPicture(picture)) return; // a boss that the tables lack shows without its figure
    // The vector owns the role, and the reference stays valid when the vector grows, since only
    // the pointers move.
    auto& avatar = *avatars_.emplace_back(std::make_unique<battle::Role>(
        kit.stage, battle::Side::Player, battle::RoleData{.name = row["name"].text(), .picIndex = picture}));
    avatar.addToScene(card.node("pnl_feet"));
    avatar.setFigureScale(avatarScale);
    alive ? avatar.showIdleAnimation() : avatar.showDeadFrame();
}

// Once the last boss is beaten, the cap in onShow still makes it the current one; only a umid
// above lastBoss tells that it has fallen.
bool ChallengeBoss::showsUnbeatenBoss() const {
    return shownBoss_ == currentBoss_ && game_.user.umid <= progress::lastBoss;
}

void ChallengeBoss::pageLeft() {
    // From 3 the page goes to 1, which then stands alone on the right. From 2 or 1 the view stays
    // and a message follows.
    const bool atEnd = shownBoss_ <= bossesOfPage;
    if (!atEnd) shownBoss_ -= bossesOfPage;
    refreshUI();
    if (atEnd) toast(tr("左边没有BOSS了"));
}

void ChallengeBoss::pageRight() {
    // A step past the end lands on the last boss instead. With 8 as the current boss, 6 goes to 8
    // without a message, while 7 would reach 9 and so goes to 8 with one.
    const bool atEnd = shownBoss_ + bossesOfPage > currentBoss_;
    shownBoss_ = atEnd ? currentBoss_ : shownBoss_ + bossesOfPage;
    refreshUI();
    if (atEnd) toast(tr("右边没有BOSS了"));
}

// The fight

void ChallengeBoss::doPkBoss() {
    constexpr int furnaceGuide = 2;
    User& user = game_.user;
    // Assigned anew for each fight, so a flag left from an earlier fight is cleared when the
    // conditions no longer hold.
    user.isGuiding = user.guideIndex == furnaceGuide && user.umid >= gate::ronglian.value;
    // The boss is copied into the callback, because shownBoss_ may have changed by the time the
    // fight reports back.
    game_.services.get<FightService>().start(
        lifetime, {.type = battle::BattleType::Pvb, .mapId = shownBoss_},
        {[&user] { user.spendSweep(); },
         [this, boss = shownBoss_](const auto& data) { onFought(boss, data); }});
    close();
}

void ChallengeBoss::sweep(int boss) {
    showDialog(route::SweepBoss{.mapid = boss});
}

void ChallengeBoss::onFought(int boss, const std::optional<battle::ResultData>& data) {
    // The call to fight is taken down whatever the outcome, even when no result came.
    game_.services.get<CampaignService>().hideChallengeBoss();
    if (!data || data->result != battle::BattleResult::Win) return;
    // A win moves the user on only if it names a later map: after boss 7, a new map of 8 advances
    // and one of 7 does not.
    if (data->newMapId > boss) advanceTo(data->newMapId);
    switchTo(route::BattleUI{});
}

void ChallengeBoss::advanceTo(int umid) {
    game_.user.umid = umid;
    game_.services.get<ShellService>().activityGuide();
    // Only the map to play is capped. umid keeps its full value, since showsUnbeatenBoss needs it
    // to recognise the last boss as beaten.
    game_.user.mapid = std::min(umid, game_.tables.getMaxPveMapId());
    game_.services.get<CampaignService>().refreshtask(true);
    markOpenedFeatures();
    game_.services.get<HomeService>().setFuncLock();
}

void ChallengeBoss::markOpenedFeatures() {
    const int beaten = game_.user.bossesKilled();
    // Equality, not a minimum: the icon is set by the win that reaches the gate and not again by
    // later ones.
    if (beaten == gate::pvequick.value) game_.services.get<CampaignService>().setGuideIcon("quickbattle");
    if (beaten != gate::horse.value) return;
    // The role icon is left alone if it is already set or new equipment is being shown; the two
    // icons below are set in either case.
    if (!game_.services.get<ShellService>().checkGuideIcon("role") &&
        !game_.services.get<ShellService>().showsNewEquip())
        game_.services.get<ShellService>().setGuideIcon("role");
    game_.services.get<EquipmentService>().setGuideIcon("horse");
    game_.services.get<EquipmentService>().setGuideIcon("riding");
}

// The guild's blessings

void ChallengeBoss::showBlessings() {
    // A clubid of 0 means no guild: the row is hidden and nothing is requested.
    const bool inGuild = game_.user.clubid != 0;
    ui.node("row_clubF").setVisible(inGuild);
    if (!inGuild) return;
    request<campaign::Blessings>(
        {}, [this](const auto& blessings) { showBlessingCount(blessings.held, blessings.most); },
        {.onRefused = unmentioned});
}

void ChallengeBoss::showBlessingCount(int held, int most) {
    ui.label("lbl_clubF").setText(tr("{1}/{2}", held, most));
}

void ChallengeBoss::openBlessings() {
    requestAlert<campaign::Blessings>({}, [this](const auto& blessings) {
        // Handed to the help dialog so that a changed count can be written into the row here.
        const std::function onBlessings = [this](int held, int most) { showBlessingCount(held, most); };
        showDialog(route::ClubHelp{blessings, {lifetime, onBlessings}});
    });
}

} // namespace ember
