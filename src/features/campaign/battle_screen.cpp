/*
 * Runs the screen of the idle fights: it ties the buttons to dialogs, screens and services, and
 * turns the signals of the fight loop into labels, hints and pointers. A map choice is written to
 * user.mapid at once but waits in pendingMap_ from the next onShow until the loop rests, so that
 * the scene does not change under a running fight. After a booked fight the figures are drawn from
 * the loop's last record and feed the win rate line, the hint and the statistics panel. They stay
 * in figures_ so that a panel built later can still be filled, until a change of map drops them.
 */
#include "features/campaign/battle_screen.h"

#include "contracts/activities.h"
#include "contracts/bag.h"
#include "contracts/challenges.h"
#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/tutorials.h"
#include "features/campaign/commands.h"
#include "features/campaign/pointer.h"
#include "features/campaign/progress.h"
#include "kit/animation.h"
#include "kit/chat_ticker.h"
#include "kit/kit.h"
#include "model/commands.h"
#include "model/config_data.h"
#include "model/gates.h"
#include "model/item_store.h"
#include "model/partners.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr Color urgent{255, 140, 0};

// The glow stays hidden until readTasks learns that a task can be claimed. It hangs on the button,
// and the screen keeps only a reference to it.
Sprite& addClaimGlow(Node& button) {
    Sprite& glow = addAnimation(button, {"res/effects/claimtask.plist", "missoncp1_%03d.png", 20});
    glow.setName("taskani");
    glow.setScale(1.2);
    glow.setVisible(false);
    return glow;
}

} // namespace

// The members are initialised in the order of their declaration: loop_ is handed scene_, so scene_
// must stay declared before it, and taskButton() needs the layout that the base has loaded.
BattleScreen::BattleScreen(GameParts& game)
    : Screen(game.kit, "res/ui/battle_ui.json"),
      game_(game),
      scene_(game.tables, ui),
      strip_(game, ui, [this](int mapid) { tapMap(mapid); }),
      loop_(game, scene_),
      taskani_(addClaimGlow(taskButton())) {
    ui.node("Label_10").run(act::forever(act::sequence({act::scaleTo(1, 1.2), act::scaleTo(1, 1.0)})));
    bindButtons();
    readTasks();
    resetStatistics();
    game.services.get<ChatStream>().tickerLines.connect(
        lifetime, [this](const ChatTickerLine& line) { showChatLine(line.line); });
    // At entry the map is shown without waiting for a rest. If the tables lack it, shownMap_ stays
    // 0 and the scene is given no map here.
    if (game.tables.cfgMap.has(game.user.mapid)) showMap(game.user.mapid);

    // Zero means that no map is waiting. The exchange clears the field as it reads it, so one
    // choice is applied in one rest only.
    loop_.resting.connect(lifetime, [this] {
        if (pendingMap_ != 0) showMap(std::exchange(pendingMap_, 0));
    });
    loop_.booked.connect(lifetime, [this] { recordStatistics(); });
    // While another screen is in front the count is not redrawn; onShow catches up on what was
    // missed.
    game.items.changed.connect(lifetime, [this] {
        if (isCurrent()) showBagCount();
    });
}

void BattleScreen::bindButtons() {
    onClick("Button_help", [this] { showDialog(route::HelpDialog{"helpMain"}); });
    onClick("Button_leftmap", [this] { strip_.step(-1); });
    onClick("Button_rightmap", [this] { scrollRight(); });
    onClick("ui_chatback", [this] { game_.services.get<ChatService>().toggle(); });
    onClick("Button_battleData", [this] { toggleStatistics(); });
    onClick("Button_battleChat", [this] { openEliteDungeon(); });
    onClick(taskButton(), [this] { openTasks(); });
    onClick(bagButton(), [this] { openBag(); });
    onClick(bossButton(), [this] { challengeBoss(); });
    onClick(quickBattleButton(), [this] { openQuickBattle(); });
}

void BattleScreen::showChatLine(const Runs& line) {
    showTickerLine(ui.node("ui_chatback"), line,
                   ownedBy(lifetime, Callback([this] { game_.services.get<ChatService>().toggle(); })));
}

void BattleScreen::onShow(const route::BattleUI&) {
    const bool points = progress::isPointedAt(game_.user.umid) &&
                        !game_.services.get<TutorialService>().isNewPlayerGuideRunning();
    // The pointer is removed when it is not due, since one from an earlier visit would otherwise
    // remain.
    points ? pointer::show(bossButton()) : pointer::remove(bossButton());
    pendingMap_ = game_.user.mapid;
    strip_.redraw();
    showBagCount();
}

// The next step runs after a refusal too, then with an empty summary, so a caller is not left
// waiting. Both callbacks hold their own copy of show, because they run after this method has
// returned.
void BattleScreen::readTasks(std::function<void(const TaskSummary&)> next) {
    // A refusal empties the summary.
    const auto show = [this, next = std::move(next)](const TaskSummary& tasks) {
        ui.label("Label_BOSSTask").setText(tasks.mainTask);
        // A summary that does not say whether something is claimable leaves the glow as it stands.
        if (tasks.claimable) taskani_.setVisible(*tasks.claimable);
        if (next) next(tasks);
    };
    request<GiftInfo>({}, [show](const GiftInfo& gifts) { show(TaskSummary::from(gifts.list)); },
                      {.onRefused = [show](const Reply&) { show({}); }});
}

// The maps

void BattleScreen::tapMap(int mapid) {
    // Maps beyond umid are still locked. With umid 5, a tap on map 6 opens the boss dialog and
    // leaves user.mapid alone, while a tap on map 3 goes on.
    if (mapid > game_.user.umid) return showDialog(route::ChallengeBOSS{});
    // The exchange stores the new map and compares the old one in a single step; a tap on the map
    // already chosen ends here.
    if (std::exchange(game_.user.mapid, mapid) == mapid) return;
    if (!scene_.isSearching()) toast(tr("地图切换在下一场战斗生效"));
    // The scene is not touched here: onShow is where the choice gets into pendingMap_.
    switchTo(route::BattleUI{});
}

// Besides moving the strip, this takes a player in the guide's stages from map 1 to map 2,
// provided that map 2 is open. With umid 1 only the strip moves.
void BattleScreen::scrollRight() {
    constexpr int secondMap = 2;
    strip_.step(1);
    User& user = game_.user;
    if (user.mapid != 1 || user.umid < secondMap || user.newPlayerGuideStage > TutorialService::maxStage)
        return;
    user.mapid = secondMap;
    switchTo(route::BattleUI{});
}

// The name is written even if the map is unchanged. The figures are dropped only on a real change,
// as they belong to the map before: with map 3 shown, a call for 3 rewrites the label, and a call
// for 4 also resets the statistics and the scene.
void BattleScreen::showMap(int mapid) {
    ui.label("Label_mapName").setText(tr("地图:Lv.{1} {2}", mapid, game_.tables.getMapName(mapid)));
    if (std::exchange(shownMap_, mapid) == mapid) return;
    resetStatistics();
    scene_.showMap(mapid);
}

// The buttons

void BattleScreen::openTasks() {
    request<GiftInfo>({}, [this](const GiftInfo& gifts) { showDialog(route::TaskGrow{gifts.list}); });
}

void BattleScreen::openBag() {
    switchTo(route::BagUI{});
    game_.services.get<BagService>().doOpenNormal();
}

void BattleScreen::challengeBoss() {
    pointer::remove(bossButton());
    showDialog(route::ChallengeBOSS{});
}

void BattleScreen::openQuickBattle() {
    // A closed gate returns before the badge is taken off, so the badge lasts until the dialog can
    // really open.
    if (!game_.passes(gate::pvequick)) return;
    badge::remove(quickBattleButton());
    showDialog(route::QuickBattle{});
}

// The two requests run one after the other, with the gate checked between them. The inner callback
// copies the opening, because the reference is not to be relied on once the outer callback has
// ended.
void BattleScreen::openEliteDungeon() {
    requestAlert<TowerOpening>({}, [this](const TowerOpening& opening) {
        if (!game_.passes(gate::sky)) return;
        requestAlert<TowerProgress>({}, [this, opening](const TowerProgress& record) {
            switchTo(route::SkyTower{opening, record.info});
        });
    });
}

// The statistics and the hints

void BattleScreen::toggleStatistics() {
    // The first press builds the panel and fills it if figures are at hand; later presses only
    // switch its visibility, so it keeps its contents while hidden.
    if (statistics_) return statistics_->root().setVisible(!statistics_->root().isVisible());
    root().attach(share(statistics_.emplace(game_).root()));
    if (figures_) statistics_->setBattleStaticData(*figures_);
}

// The constructor calls this before any panel exists, hence the check.
void BattleScreen::resetStatistics() {
    ui.label("Label_winRate").setText(tr("胜率: (计算中)") + " " + tr("EXP:(计算中)"));
    figures_.reset();
    if (statistics_) statistics_->setInitData();
}

// A record that yields no figures returns before anything is changed, so the last figures remain
// on show.
void BattleScreen::recordStatistics() {
    const auto figures = IdleFigures::from(loop_.lastRecord());
    if (!figures) return;
    figures_ = figures;
    game_.services.get<HomeService>().setBattleRate(figures->winRate);
    ui.label("Label_winRate")
        .setText(tr("胜率: {1}%", figures->winRate) + " " +
                 tr("Exp:{1}(x{2}%)/h", figures->exp100, figures->winRate));
    showBagCount();
    showAdvice(*figures);
    // This must follow showAdvice: both write the same hint label, and the call to fight the boss
    // is to win over the advice.
    if (isBossWithinReach()) showPkBoss();
    if (statistics_) statistics_->setBattleStaticData(*figures);
}

void BattleScreen::showBagCount() {
    ui.label("lbl_num").setText(toText(game_.items.bagNum()) + "/" + toText(game_.user.bag));
}

// The missing wins come first, then the time until the bag is full. Without a gain of pieces the
// hint is emptied, which also keeps the division below from a zero.
void BattleScreen::showAdvice(const IdleFigures& figures) {
    if (const int wins = winsToFullRate(figures.winRate); wins > 0)
        return showHint(tr("100%胜率还需在线胜利{1}场，100%胜率离线战斗效果最佳", wins), urgent);
    if (figures.pieces <= 0) return showHint("", color::white);
    // The pieces count per hour, hence the 60. With 30 free places and 12 pieces an hour, 60 * 30
    // / 12 gives 150 minutes, shown as 2 hours and 30 minutes. An overfull bag counts as no free
    // places.
    const Amount minutes =
        floorWhole(60.0 * std::max(0, game_.user.bag - game_.items.bagNum()) / figures.pieces);
    showHint(
        tr("自动战斗{1}后背包满，在此之前回来换装备吧！", tr("{1}小时{2}分", minutes / 60, minutes % 60)),
        color::white);
}

// The text is tested before it is moved from; an empty one hides the whole panel.
void BattleScreen::showHint(std::string text, Color color) {
    Label& hint = ui.label("lbl_warmpve");
    ui.node("pnl_hint").setVisible(!text.empty());
    hint.setText(std::move(text));
    hint.setColor(color);
}

// Only the newest open map counts, and the comparison with lastBoss comes first so that no row is
// looked up past the last boss. A partner not found in the roster keeps the power last known;
// having no partner clears it. With 900 of one's own and 150 from the partner, a boss of 1000 is
// within reach.
bool BattleScreen::isBossWithinReach() {
    const User& user = game_.user;
    if (user.partnerid == 0) partnerPower_ = 0;
    if (const Partner partner = game_.roster.find(user.partnerid)) partnerPower_ = partner->zhanli;
    return user.umid <= progress::lastBoss && user.mapid == user.umid &&
           user.zhanli + partnerPower_ >= game_.tables.cfgBoss.checked(user.umid)["zhanli"].whole();
}

// Up to lastPointedAt the picture and the hint are left out, and the pointer appears at
// firstPointedAt alone.
void BattleScreen::showPkBoss() {
    if (game_.user.umid == progress::firstPointedAt) pointer::show(bossButton());
    if (game_.user.umid <= progress::lastPointedAt) return;
    ui.node("Image_pkboss").setVisible(true);
    showHint(tr("您的战力已经可能战胜地图BOSS了，赶紧去挑战试试吧！"), urgent);
}

// The hint text is not cleared here; it stands until showHint is called again.
void BattleScreen::hideChallengeBoss() {
    pointer::remove(bossButton());
    ui.node("Image_pkboss").setVisible(false);
}

} // namespace ember
