/*
 * Plays a fight log on the field by a chain of timers, each tick setting the next. start checks
 * and stores the answer, shows the first roles and sets the first tick; tick plays one step, or
 * moves on to the next fight once the steps run out. The chain ends in finish, which reports the
 * result, or in fail, which halts it, shows the alert and reports no result. Handlers may destroy
 * the object, so code that runs after them must not touch members.
 */
#include "battle/fighting.h"

#include "battle/debug_draw.h"

namespace ember::battle {
namespace {

constexpr double stepTime = 1;
constexpr double pauseBeforeFurtherFight = 2;
constexpr int fieldOutlineTag = 113321;

// A multi log is shown in full whatever type was asked for; otherwise a crowd type comes before
// the team view of a guild replay.
Detail detailOf(const FightLog& log, BattleType shownAs) {
    if (log.isMulti) return Detail::Full;
    return isCrowd(shownAs) ? Detail::Crowd : shownAs == BattleType::GvgReplay ? Detail::Team : Detail::Full;
}

} // namespace

void showFightError(Kit& kit, Owner owner, const std::exception& error, const std::string& answer,
                    Callback onOk) {
    kit.alerts.insist(std::move(owner), kit.tr("很抱歉，战斗错误"), rte(error.what(), 20, color::white),
                      std::move(onOk));
    kit.errors.reportUncaught(error, "battleData\n" + answer);
}

void showFightError(Kit& kit, Owner owner, const std::exception& error, const Reply& reply, Callback onOk) {
    showFightError(kit, std::move(owner), error, reply.dump(), std::move(onOk));
}

Fighting::Fighting(const Context& context, Node& parent, int zOrder)
    : context_(context), field_(context, parent, zOrder) {}

void Fighting::start(const Rect& area, const Reply& reply, Handlers handlers, BattleType shownAs) {
    start(area, FightAnswer::read(context_.tables, reply), std::move(handlers), shownAs);
}

void Fighting::start(const Rect& area, const FightAnswer& answer, Handlers handlers, BattleType shownAs) {
    // Thrown before any member changes, so a refused answer leaves this object as it was.
    if (!answer.log) throw Error(answer.ok ? answer.fault : "serverData is not fighting log");
    log_ = answer.log;
    answer_ = answer.source;
    area_ = area;
    handlers_ = std::move(handlers);
    detail_ = detailOf(*log_, shownAs);

    // Runs once the log is stored, so the handler can already ask for the number of fights or the
    // time.
    if (handlers_.onStart) handlers_.onStart();
    field_.showRoles(log_->fights.front(), area_, detail_);
    if (debug::enableMonsterDebug) context_.debug.showMonsterEditBox(field_.root());
    if (debug::enableDrawBattleFieldRect)
        debug::drawRect(fieldOutlineTag, area_, field_.root(), {255, 255, 0}, 0.5, 2);
    playing_ = true;
    tickAfter(stepTime);
}

void Fighting::finish() {
    // Clearing the flag first makes a second call do nothing, even one from inside the finish
    // handler.
    if (!std::exchange(playing_, false)) return;
    nextTick_.cancel();
    // Copies, as the handler may destroy this.
    if (const auto onFinish = handlers_.onFinish) onFinish(getResultData());
}

void Fighting::doErrorFinish() {
    playing_ = false;
    nextTick_.cancel();
}

const FightLog& Fighting::log() const {
    if (!log_) throw Error("Fighting.maxFightingTime == nil, should call Fighting:analyseBattleData first");
    return *log_;
}

const RoleData* Fighting::getBoss() {
    const Fighter* boss = log_ && log_->type && isVsBoss(*log_->type) ? getEnemy() : nullptr;
    return boss ? &boss->role->data() : nullptr;
}

void Fighting::tickAfter(double seconds) {
    nextTick_ = context_.kit.scheduler.performWithDelayGlobal(lifetime_, seconds, [this] {
        // Held outside the object: tick may run a handler that destroys this, and then the error
        // is passed on, as fail would use dead members.
        const Owner self = lifetime_;
        try {
            tick();
        } catch (const std::exception& error) {
            if (self.expired()) throw;
            fail(error);
        }
    });
}

void Fighting::tick() {
    const auto& steps = log_->fights[fightIndex_].steps;
    if (stepIndex_ == steps.size()) return beginNextFight();
    // Set before the step plays; if the step throws, fail cancels this timer. A fight of three
    // steps plays them at 1, 2 and 3 seconds and ends at 4; the next fight appears then and makes
    // its first move at 6.
    tickAfter(stepTime);
    field_.play(steps[stepIndex_++]);
}

void Fighting::beginNextFight() {
    ++fightIndex_;
    stepIndex_ = 0;
    // hasFinish compares the index just raised with the number of fights, so the increment must
    // come first.
    if (hasFinish()) {
        if (!debug::enableForeverFighting) return finish();
        fightIndex_ = 0;
    }
    tickAfter(pauseBeforeFurtherFight);
    field_.showRoles(log_->fights[fightIndex_], area_, detail_);
    if (handlers_.onProgress) handlers_.onProgress(static_cast<int>(fightIndex_) + 1);
}

void Fighting::fail(const std::exception& error) {
    doErrorFinish();
    // The playback is already halted here. The handler is copied into the button's callback, which
    // therefore needs nothing from this object.
    showFightError(context_.kit, lifetime_, error, answer_, [onFinish = handlers_.onFinish] {
        if (onFinish) onFinish(std::nullopt);
    });
}

} // namespace ember::battle
