/*
 * Keeps the idle fights going in a circle: request, play, book the prize, rest, request again.
 * battleState_ guards the circle: a request starts only from Idle or Resting, and the countdown
 * runs only in Resting. Finished fights, reports, refusals and errors come together in
 * doRestAndFight, which ends whatever belonged to the old fight and sets the countdown. When that
 * runs out, tick asks for the next fight.
 */
#include "features/campaign/idle_loop.h"

#include <cmath>

#include "battle/context.h"
#include "battle/fight_request.h"
#include "contracts/client.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "contracts/login.h"
#include "features/campaign/battle_report.h"
#include "model/item_store.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr int restAfterReport = 5, restAfterRefusal = 10, restAfterError = 30;
constexpr double startEffectTime = 0.5, lastPoseTime = 1, afterStartError = 0.5, resumeDelay = 0.1;

/// A Windows desktop reports every gain of focus as a return, although the game never stood still.
#ifdef _WIN32
constexpr bool heedsResume = false;
#else
constexpr bool heedsResume = true;
#endif

} // namespace

// The time already spent is taken off: 20 seconds with 12 gone leave 20 - 12 + 1 = 9. A fight
// watched for longer than it counts still gets 3 seconds, and a very long one at most 60.
int restAfterFight(double battleTime, double spent) {
    constexpr Amount shortest = 3, longest = 60;
    return static_cast<int>(std::clamp(toWhole(battleTime - spent + 1), shortest, longest));
}

IdleLoop::IdleLoop(GameParts& game, BattleScene& scene) : Component(game.kit), game_(game), scene_(scene) {
    // The timer beats in every state, so the check keeps the countdown still while a fight is
    // requested or played.
    every(1, [this] {
        if (battleState_ == State::Resting) guarded([this] { tick(); });
    });
}

void IdleLoop::startNextBattle(bool needShowNotice) {
    if (battle::debug::disablePve) return;
    if (battleState_ != State::Idle && battleState_ != State::Resting) return;
    // Set before the request goes out, so that a second call in the meantime returns at the check
    // above.
    battleState_ = State::Requesting;
    const auto onData = [this, needShowNotice](const Reply& reply) {
        guarded([&] { battleHandler(reply, needShowNotice); });
    };
    const auto onBadReply = [this](const std::string&) { doRestAndFight(restAfterRefusal, failureText()); };
    const auto onNetError = [this](CommandError, const std::string&) {
        doRestAndFight(restAfterError, tr("网络错误, 休息一下再试"));
    };
    // Acts only if the state is still Requesting, so a rest that another handler has begun is not
    // started over.
    const auto onUnanswered = [this] {
        if (battleState_ == State::Requesting) doRestAndFight(restAfterError, failureText());
    };
    battle::requireBattleData(kit, lifetime, {.type = battle::BattleType::Pve, .mapId = game_.user.mapid},
                              {onData, onBadReply, onNetError, onUnanswered});
}

// A fight still playing is finished at once with its result as it stands. The wait is cut after
// that, because finishBattle sets a full rest of its own. With a count of 1 the next fight is
// requested on the second tick.
void IdleLoop::onDeviceActive() {
    if (!heedsResume) return;
    after(resumeDelay, [this] {
        if (battleState_ == State::Playing) guarded([this] { finishBattle(fighting_->getResultData()); });
        waitCount_ = 1;
    });
}

// The rest is set up before the toast and the error report, so the loop can already go on when
// they run.
void IdleLoop::guarded(const Callback& step) {
    try {
        step();
    } catch (const std::exception& error) {
        doRestAndFight(restAfterError, failureText());
        toast(tr("战斗错误"));
        kit.errors.reportUncaught(error);
    }
}

// The step gets its own guard, because by the time it runs the guard around the caller has long
// returned.
void IdleLoop::later(double seconds, Callback step) {
    kit.scheduler.performWithDelayGlobal(fight_, seconds, [this, step = std::move(step)] { guarded(step); });
}

// battleData_ changes only on a good reply, so lastRecord keeps the last good record through a
// refusal. A report of offline fights has nothing to play and leads straight to a rest. The news
// is asked for before the refusal is handled, so a refused request still fetches it.
void IdleLoop::battleHandler(const Reply& reply, bool showNotice) {
    if (reply.ok()) battleData_ = reply;
    if (reply.ok() && battle::getBattleType(reply) == battle::BattleType::Offline) {
        showDialog(
            route::BattleReport{.report = OfflineReport::from(reply[1]["log"]), .showNotice = showNotice});
        return doRestAndFight(restAfterReport, searchingText());
    }
    if (showNotice) game_.client.services.get<LoginService>().getNews(true);
    if (!reply.ok()) return doRestAndFight(restAfterRefusal, reply.message());

    // Time and sales are noted before the start effect, so the effect counts as time spent and a
    // sale during it is noticed. The state stays Requesting until playFight succeeds, which keeps
    // a second request out.
    fightStartTime_ = wallClock();
    salesBeforeFight_ = game_.items.salesSoFar();
    scene_.announceFight();
    later(startEffectTime, [this] { playFight(); });
}

void IdleLoop::playFight() {
    const auto onFinish = [this](const std::optional<battle::ResultData>& result) {
        later(lastPoseTime, [this, result] { finishBattle(result); });
    };
    // Caught here and not left to guarded, because showFightError needs the battle data and the
    // loop should go on only after it calls back.
    try {
        fighting_ = std::make_unique<battle::Fighting>(game_.battleContext, scene_.root());
        fighting_->start(scene_.fightArea(), battleData_, {.onFinish = onFinish});
        maxFightingTime_ = fighting_->getMaxFightingTime();
        // Set last, so that Playing implies a started fight in fighting_, which onDeviceActive
        // relies on.
        battleState_ = State::Playing;
    } catch (const std::exception& error) {
        fighting_.reset();
        battle::showFightError(kit, fight_, error, battleData_,
                               [this] { later(afterStartError, [this] { finishBattle(std::nullopt); }); });
    }
}

// Without a result nothing is booked. After a failed start maxFightingTime_ is still 0, which
// normally gives the shortest rest.
void IdleLoop::finishBattle(const std::optional<battle::ResultData>& result) {
    battleState_ = State::Finishing;
    if (result) {
        // Booked first, so that a prize that cannot be drawn is not lost. The server has already put the
        // drops into the bag, and a sale while the fight played may have taken them out again.
        battle::Prize kept = result->prize;
        std::erase_if(kept.equip, [this](const battle::Drop& drop) {
            return drop.piece && game_.items.soldSince(salesBeforeFight_, *drop.piece);
        });
        game_.services.get<FightService>().bookPrize(kept);
        scene_.showResult(*result);
        booked();
    } else {
        scene_.hideResult();
    }
    // The rest is worked out before the call, which sets maxFightingTime_ back to 0.
    doRestAndFight(restAfterFight(maxFightingTime_, wallClock() - fightStartTime_),
                   result ? searchingText() : failureText());
}

// Renewing fight_ drops the old fight's pending timers, so a finish that was already scheduled
// cannot book the prize a second time.
void IdleLoop::doRestAndFight(int seconds, std::string message) {
    fight_.renew();
    fighting_.reset();
    maxFightingTime_ = 0;
    battleState_ = State::Resting;
    waitCount_ = seconds;
    waitMessage_ = std::move(message);
    showWait();
}

void IdleLoop::tick() {
    resting();
    showWait();
    // Compares before counting down: a rest of 3 shows 3, 2, 1, 0 on its ticks and requests on the
    // fourth.
    if (waitCount_-- <= 0) startNextBattle(false);
}

void IdleLoop::showWait() {
    scene_.showSearching(waitMessage_ + " " + toText(std::max(0, waitCount_)));
}

// Cut to whole seconds, so the time spent is a difference of whole seconds too.
double IdleLoop::wallClock() const {
    return std::floor(kit.engine.clock.getSystemTime());
}

} // namespace ember
