#pragma once

#include <array>
#include <optional>

#include "core/command.h"

/// The player's mine: the dig map's counters, and the commands by which every opener reaches it.
namespace ember {

namespace item {
constexpr int ore = 56, ironSand = 57;
} // namespace item

/// The runs of auto-mining: 2, 4 and 8 hours.
constexpr int autoRunCount = 3;

/// The counters of the dig map and of auto-mining, as the server keeps them.
struct MineState {
    Amount shovels = 0;
    /// Until the map may be reset; 0 or less: it may.
    Amount timeleft = 0;
    /// The auto-mining tool, 1 to 12.
    int autolv = 1;
    /// Per run: started and not collected yet.
    std::array<bool, autoRunCount> started{};
    /// Per run: seconds left; below 0 once it has finished.
    std::array<Amount, autoRunCount> secondsLeft{};

    static MineState from(const Value& state) {
        MineState read{state["n"].whole(), state["timeleft"].whole(), state["autolv"].integer()};
        for (int run = 0; run < autoRunCount; ++run) {
            const std::string hours = std::to_string(2 << run);
            read.started[run] = state["hour" + hours].number() != 0;
            read.secondsLeft[run] = state["hts" + hours].whole();
        }
        return read;
    }
    bool anyStarted() const { return started[0] || started[1] || started[2]; }
    bool waitsToBeCollected(int run) const { return started[run] && secondsLeft[run] < 0; }
};

/// The dig map's counters, with the ore and iron sand that the server counts; those may be missing.
struct GemInfo {
    static constexpr std::string_view name = "getGemInfo";
    MineState state;
    std::optional<Amount> ore, ironSand;
    static GemInfo read(const Reply& reply) {
        const auto count = [&](int at) {
            return reply[at].strictNumber() ? std::optional(reply[at].whole()) : std::nullopt;
        };
        return {MineState::from(need(reply, 1)), count(2), count(3)};
    }
};

/// The codes of the dig map's cells, by column.
struct MineCells {
    static constexpr std::string_view name = "getGemInfo2";
    Value cells;
    static MineCells read(const Reply& reply) { return {need(reply, 1)}; }
};

/// One deposit of the small mine that has been touched.
struct Deposit {
    int mineid = 0;
    bool dug = false;
    /// 0 poor ore, 1 rich ore, 2 the gem.
    int rich = 0;
    static Deposit from(const Value& entry) {
        return {entry["mineid"].integer(), entry["isget"].integer() == 1, entry["rich"].integer()};
    }
};

/// The small mine, as "getMineInfo" gives it.
struct SmallMine {
    static constexpr std::string_view name = "getMineInfo";
    std::vector<Deposit> deposits;
    Amount countdown = 0;
    int freeDigs = 0;
    int rich = 0, poor = 0, gems = 0;
    static SmallMine read(const Reply& reply) {
        // An empty list of deposits may come as null.
        return {reply[1].listOf<Deposit>(), need(reply, 2).whole(),   need(reply, 3).integer(),
                need(reply, 4).integer(),   need(reply, 5).integer(), need(reply, 6).integer()};
    }
};

} // namespace ember
