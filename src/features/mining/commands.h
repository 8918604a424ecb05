#pragma once

#include "core/command.h"
#include "model/mine.h"

namespace ember::mining {

/// A fresh dig map, after a reset.
struct RefreshGem {
    static constexpr std::string_view name = "refreshGem";
    Value cells;
    static RefreshGem read(const Reply& reply) { return {need(reply, 1)}; }
};

/// What one dug cell held; an item of 0, or a count of 0, is nothing.
struct DigCell {
    static constexpr std::string_view name = "getMineByXY";
    int itemid = 0;
    Amount count = 0;
    static DigCell read(const Reply& reply) {
        const Value& find = need(reply, 1);
        return {find["itemid"].integer(), find["count"].whole()};
    }
};

/// An auto-mining run started.
struct StartRun {
    static constexpr std::string_view name = "autoGem";
    MineState state;
    static StartRun read(const Reply& reply) { return {MineState::from(need(reply, 1))}; }
};

/// A finished run collected.
struct CollectRun {
    static constexpr std::string_view name = "getGemAward";
    MineState state;
    Amount ore = 0;
    static CollectRun read(const Reply& reply) {
        return {MineState::from(need(reply, 1)), need(reply, 2).whole()};
    }
};

struct UpgradeTool {
    static constexpr std::string_view name = "upAutoGemLv";
    Amount ironSandSpent = 0;
    int level = 1;
    static UpgradeTool read(const Reply& reply) { return {need(reply, 1).whole(), need(reply, 2).integer()}; }
};

/// 100 ore made into a gem.
struct MixGem {
    static constexpr std::string_view name = "mixGem";
    int itemid = 0;
    Amount count = 0;
    Amount oreSpent = 0;
    static MixGem read(const Reply& reply) {
        return {need(reply, 1).integer(), need(reply, 2).whole(), need(reply, 3).whole()};
    }
};

// The small mine

/// One deposit dug.
struct DigDeposit {
    static constexpr std::string_view name = "getMine";
    int itemid = 0;
    Amount count = 0;
    Amount coinsSpent = 0;
    static DigDeposit read(const Reply& reply) {
        return {need(reply, 1).integer(), need(reply, 2).whole(), need(reply, 3).whole()};
    }
};

/// All that was left, taken at once.
struct TakeAll {
    static constexpr std::string_view name = "getAllMine";
    int itemid = 0;
    Amount count = 0;
    static TakeAll read(const Reply& reply) { return {need(reply, 1).integer(), need(reply, 2).whole()}; }
};

/// A new small mine.
struct NewMine {
    static constexpr std::string_view name = "refreshMine";
    Amount countdown = 0;
    int poor = 0, rich = 0;
    static NewMine read(const Reply& reply) {
        return {need(reply, 1).whole(), need(reply, 2).integer(), need(reply, 3).integer()};
    }
};

} // namespace ember::mining
