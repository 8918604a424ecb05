/*
 * Times the fight screen while it plays a long, made-up replay. The reply is built as JSON text
 * and read into an answer once; the loop then advances the engine and lays out the window, and
 * starts the same answer again whenever the fight is over.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "battle/fight_log.h"
#include "battle/role_data.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "drive/driver.h"

namespace ember {
namespace {

using namespace battle;

/// Ten against ten. Every turn a skill strikes three enemies critically and leaves a buff; nobody falls.
Reply brawl() {
    constexpr int roundCount = 5;
    std::vector<std::string> sides[2], turns;
    for (int i = 0; i < maxRolesOfSide; ++i) {
        for (const int side : {0, 1}) {
            sides[side].push_back(fmt::format(
                R"({{"name":"勇者","job":1,"sex":1,"lv":80,"hp":9999999,"mp":9999,"picindex":{},"horse":{}}})",
                13001 + i % 6, i + 1));
            // Side 0 takes positions from 10 and aims at those from 20; side 1 does the reverse.
            // The targets wrap within the ten: for side 0 and i = 9, role 19 strikes 29, 20 and
            // 21.
            const int self = 10 + 10 * side + i, foes = 20 - 10 * side;
            turns.push_back(fmt::format(
                R"({{"log":["1,{0},30301,{1},2,12345","1,{0},30301,{2},2,12345","1,{0},30301,{3},2,12345","1001,{1},25,2"]}})",
                self, foes + i, foes + (i + 1) % 10, foes + (i + 2) % 10));
        }
    }
    // Five copies of one round, in which each role takes a single turn.
    const std::vector rounds(roundCount, "[" + join(turns, ",") + "]");
    return Reply(Value::parse(fmt::format(R"([1,{{"type":"pvpReplay","log":[1,[[{}],[{}]],[{}]]}}])",
                                          join(sides[0], ","), join(sides[1], ","), join(rounds, ",")))
                     .value());
}

/// All that a frame does before it is drawn: actions, timers and layout.
void fightFrame(benchmark::State& state) {
    drive::Driver driver;
    driver.launch();
    driver.start("late");
    Engine& engine = driver.engine();
    auto& screen = driver.game().services.get<FightService>();
    const auto answer = battle::FightAnswer::read(driver.game().tables, brawl());
    for ([[maybe_unused]] auto each : state) {
        // Restarting is kept out of the measured time, so only the playing frames count.
        if (!screen.isRunning() || screen.hasShowResult()) {
            state.PauseTiming();
            screen.start2({}, BattleType::PvpReplay, 1, answer, {});
            state.ResumeTiming();
        }
        engine.advance(drive::Driver::frameTime);
        engine.stage.window().layoutNow();
    }
}

BENCHMARK(fightFrame)->Name("fight/frame")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ember
