/*
 * Runs one fight at a time on a hidden layer that is built once and then reused. A request leads
 * to an answer, the answer to a new shown fight, and the end of play to the result panel, whose
 * tap books the prize and tells the requester. The shown fight owns its alerts and timers, so
 * dropping it cancels them. The stage's time scale, the bottom bar and a covered dialog are
 * borrowed for the fight, and closing gives them back.
 */
#include "features/fight/global_fighting.h"

#include "battle/context.h"
#include "contracts/chat.h"
#include "contracts/shell.h"
#include "kit/z_order.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {
namespace {

using namespace battle;

constexpr int topSpeed = 3;
constexpr int watchingSpeed = 2;
/// The bosses to kill for the speed button, its top speed and the skip button.
constexpr int bossesForSpeed = 20, bossesForTopSpeed = 35, bossesForSkip = 50;
// These levels raise the speed by themselves when the hero reaches them, whatever the count of
// bosses.
constexpr int levelForDoubleSpeed = 15, levelForTopSpeed = 40;

} // namespace

// The time scale belongs to the whole stage and the layer to the scene, so both would outlast this
// object if they were not undone here.
GlobalFighting::~GlobalFighting() {
    if (shown_) kit.stage.setTimeScale(1);
    if (layer_) layer_->removeFromParent();
}

// May be called again at any time; only the first call builds the layer.
void GlobalFighting::create() {
    if (layer_) return;
    layer_ = share(kit.stage.scene().add());
    layer_->setName("fighting");
    layer_->setSize(kit.stage.scene().size());
    layer_->setZOrder(zorder::layerFighting);
    layer_->setOverlay(true);
    layer_->setVisible(false);

    view_.emplace(
        kit, game_.tables,
        FightView::Taps{[this] { nextSpeed(); }, [this] { toggleChat(); }, [this] { askToSkip(); }});
    result_.emplace(kit, game_.tables, [this] { dismissResult(); });
    layer_->attach(share(view_->root()));
    layer_->attach(share(result_->root()));
}

// Playing

void GlobalFighting::start(Owner owner, const FightRequest& request, FightCallbacks callbacks) {
    // Only this entry insists on onFinish; start2 also takes callbacks without one.
    if (!callbacks.onFinish) throw Error("fighting callBack [onFinish] shouldn't be nil!");
    // A trial's picture number would name a campaign map; its zone names the trial's own.
    const int place = request.type == BattleType::Pet ? request.zoneId : request.mapId;
    requireBattleData(
        kit, lifetime, request,
        {.onData =
             [=, this](const Reply& reply) {
                 start2(owner, request.type, place, FightAnswer::read(game_.tables, reply), callbacks);
             },
         .onBadReply = [this](const std::string&) { toast(tr("请求战斗数据错误，请稍后再试。。。")); }});
}

// A fight still on the screen gives way even if the new answer turns out to be bad. Its prize is
// booked first, but its requester is not told.
void GlobalFighting::start2(Owner owner, BattleType type, int mapId, const FightAnswer& answer,
                            FightCallbacks callbacks) {
    create();
    // hasEnded is set when the requester is being told, and by then the prize has been booked. A
    // requester that starts its next fight from onFinish would otherwise get the prize twice.
    if (shown_ && !shown_->hasEnded) bookShownPrize();
    if (shown_) close();
    const FinishHandler onFinish = ownedBy(owner, std::move(callbacks.onFinish));
    if (!answer.ok) {
        if (answer.message.empty()) return toast(tr("发生了战斗错误"));
        // A failed PvStealReplay with a message shows no toast; its requester is told that there
        // is no result.
        if (type != BattleType::PvStealReplay) return toast(answer.message);
        if (onFinish) onFinish(std::nullopt);
        return;
    }

    const Ptr<ShownFight> fight(new ShownFight{{game_.battleContext, view_->root()}, type, onFinish});
    // Set before play, because the callbacks given to the fight reach it through shown_.
    shown_ = fight;
    try {
        play(*fight, mapId, answer, ownedBy(owner, std::move(callbacks.onStart)));
    } catch (const std::exception& error) {
        // A fight that throws while starting is stopped, and the screen closes through end()
        // without a result or a prize.
        fight->fighting.doErrorFinish();
        showFightError(kit, fight, error, answer.source, [this] { end(std::nullopt); });
    }
}

void GlobalFighting::play(ShownFight& fight, int mapId, const FightAnswer& answer, const Callback& onStart) {
    // The layer stays hidden until the fighting reports its start, so the chosen speed applies
    // only from then on.
    const auto appear = [this, onStart] {
        if (onStart) onStart();
        game_.services.get<ShellService>().setBottomBarVisible(false);
        layer_->setVisible(true);
        kit.stage.setTimeScale(speed_);
    };
    view_->setScene(fight.type, mapId);
    fight.fighting.start(view_->fieldArea(), answer,
                         {.onStart = appear,
                          .onFinish = [this](const auto& data) { onPlayed(data); },
                          .onProgress = [this](int number) { onFurtherFight(number); }},
                         fight.type);

    const bool watches = fight.type == BattleType::WorldWatch;
    const int bosses = game_.user.bossesKilled();
    // With 20 bosses killed the speed button appears, with 50 the skip button too. Someone who
    // watches can skip at once, but gets neither speed nor chat.
    view_->setButtons({.speed = !watches && bosses >= bossesForSpeed,
                       .chat = !watches,
                       .skip = watches || bosses >= bossesForSkip});
    if (watches) setSpeed(watchingSpeed);
    view_->setCaptions(fight.type, mapId, fight.fighting.log(), fight.fighting.getBoss());
}

void GlobalFighting::onPlayed(const std::optional<ResultData>& data) {
    // Without data, or when only watching, there is nothing to present, so the result panel is
    // passed over.
    if (!data || shown_->type == BattleType::WorldWatch) return end(data);
    if (data->result == BattleResult::Draw) shown_->fighting.hideAllAliveEnemy();
    result_->present(shown_->type, *data);
}

void GlobalFighting::onFurtherFight(int number) {
    kit.messages.show(tr("第{1}轮", number), color::white, 1.2);
    view_->setRound(number, shown_->fighting.getMaxFightingNum());
}

// The dialog is held weakly: closing the fight shows it again if it still exists.
void GlobalFighting::coverDialog(Node& dialog) {
    setLocalZOrder(zorder::dialog + 1);
    dialog.setVisible(false);
    coveredDialog_ = share(dialog);
}

void GlobalFighting::raiseAboveDialogs() {
    setLocalZOrder(zorder::dialog + 1);
}

void GlobalFighting::setLocalZOrder(int zOrder) {
    if (layer_) layer_->setZOrder(zOrder);
}

// The buttons

void GlobalFighting::setSpeed(int speed) {
    // Before create() there is no button to update, and the requested speed is not kept.
    if (!view_) return;
    speed_ = std::clamp(speed, 1, topSpeed);
    view_->setSpeed(speed_);
    if (shown_) kit.stage.setTimeScale(speed_);
}

void GlobalFighting::nextSpeed() {
    // Cycles 1, 2, 3, 1. With 20 to 34 bosses killed the step from 2 to 3 is refused, and the
    // speed falls back to 1 with two toasts.
    const int next = speed_ % topSpeed + 1;
    if (next < topSpeed || game_.user.bossesKilled() >= bossesForTopSpeed) return setSpeed(next);
    toast(tr("击杀第{1}个BOSS", bossesForTopSpeed));
    toast(tr("开启3倍加速功能"));
    setSpeed(1);
}

void GlobalFighting::onLvChange(int from, int to) {
    const auto reaches = [=](int level) { return from < level && to >= level; };
    // Going from level 14 to 15 gives at least speed 2, from 39 to 40 speed 3. A jump over both
    // takes the higher, and a speed already chosen is never lowered.
    setSpeed(std::max(speed_, reaches(levelForTopSpeed) ? topSpeed : reaches(levelForDoubleSpeed) ? 2 : 1));
}

void GlobalFighting::toggleChat() {
    // One above the fight layer's present order, so the chat stays on top even when the layer has
    // been raised over the dialogs.
    game_.services.get<ChatService>().setLocalZOrder(layer_->zOrder() + 1);
    game_.services.get<ChatService>().toggle();
}

void GlobalFighting::askToSkip() {
    if (!shown_ || !shown_->fighting.isPlaying()) return;
    if (isReplay(shown_->type)) return skip();
    if (shown_->type == BattleType::WorldWatch) return close();
    // The fight owns the question, which therefore cannot outlive it and act on the next one.
    kit.alerts.yesno(shown_, {tr("提示"), tr("是否花费5钻石立即查看战斗结果？"), [this] { payToSkip(); }});
}

void GlobalFighting::payToSkip() {
    if (!shown_->fighting.isPlaying()) return; // it ended while the question stood
    using PayToSkip = Done<"pay5">;
    request<PayToSkip>({}, ownedBy(shown_, std::function([this](const PayToSkip&) {
                                       // The fight may also have ended while the payment was on
                                       // its way.
                                       if (!shown_->fighting.isPlaying()) return;
                                       toast(tr("钻石-5"));
                                       skip();
                                   })));
}

void GlobalFighting::skip() {
    shown_->fighting.setVisible(false);
    shown_->fighting.finish();
}

// The end

void GlobalFighting::dismissResult() {
    // A second tap's timer goes with the fight, which the first one ends.
    kit.scheduler.performWithDelayGlobal(shown_, 0, [this] {
        // Booked before the requester is told, since onFinish may start another fight and replace
        // shown_.
        bookShownPrize();
        end(shown_->fighting.getResultData());
    });
}

void GlobalFighting::bookShownPrize() {
    if (isReplay(shown_->type) || shown_->type == BattleType::WorldWatch) return;
    const Prize prize = shown_->fighting.getResultData().prize;
    // Pieces won during the guide are marked before they enter the bag.
    for (const Drop& drop : prize.equip) {
        if (drop.piece && game_.user.isGuiding) drop.piece->isguiding = true;
    }
    // Whatever goes wrong in it is reported, and the screen still closes.
    kit.engine.dispatcher.run([&] { bookPrize(prize); });
}

void GlobalFighting::bookPrize(const Prize& prize) {
    game_.ledger.addUserExp(prize.exp);
    game_.ledger.addUserCoin(prize.coin);
    game_.ledger.addUserJinghua(prize.jinghua);
    game_.user.ug += prize.diamond;
    for (const Drop& drop : prize.equip) {
        if (drop.piece) game_.items.addEquipToBag(drop.piece);
    }
    for (const RewardItem& reward : prize.items) game_.items.addItem(reward);
    game_.ledger.loadUinfo();
}

void GlobalFighting::end(const std::optional<ResultData>& data) {
    // Tells afterwards whether onFinish has replaced this fight; closing then would shut the new
    // one.
    const Weak<ShownFight> ended = shown_;
    shown_->hasEnded = true;
    // The handler is copied out, because a new fight started inside it destroys the shown fight
    // that holds the original.
    if (const auto onFinish = shown_->onFinish) kit.engine.dispatcher.run([&] { onFinish(data); });
    if (!ended.expired()) close(); // else the requester has begun another fight
}

void GlobalFighting::close() {
    // Goes first, so that isRunning() is already false and the fight's alerts and timers are gone
    // while the screen is put back.
    shown_.reset();
    view_->clearScene();
    result_->hide();
    layer_->setVisible(false);
    layer_->setZOrder(zorder::layerFighting);
    if (const auto dialog = std::exchange(coveredDialog_, {}).lock()) dialog->setVisible(true);
    kit.stage.setTimeScale(1);
    game_.services.get<ShellService>().setBottomBarVisible(true);
}

} // namespace ember
