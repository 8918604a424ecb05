/*
 * Turns a battle command's reply into fights that can be played, with their result and prize.
 * FightAnswer::read is the tolerant entry: it keeps a refusal's message, or catches what
 * FightLog::read throws and stores it as the fault. FightLog::read brings single and multi logs to
 * one shape, a list of fights, and takes the outcome from the last of them.
 */
#include "battle/fight_log.h"

#include "engine/base/error.h"

namespace ember::battle {
namespace {

/// The positions of a fight's log. Those of a multi log end with the rounds.
namespace at {
constexpr int result = 0, roles = 1, rounds = 2, exp = 3, coin = 4, equip = 5, jinghua = 6, diamond = 7,
              items = 10;
}

// The size is checked before the records are read, so an oversized side ends the whole read.
std::vector<RoleData> readSide(const Value& records) {
    if (records.size() > maxRolesOfSide) throw Error("a side of " + toText(records.size()) + " roles");
    return records.listOf<RoleData>();
}

Fight readFight(const ConfigData& tables, const Value& log) {
    if (!log[at::roles].isList()) throw Error("a fight without roles");
    return {readSide(log[at::roles][0]), readSide(log[at::roles][1]),
            createActionList(tables, log[at::rounds])};
}

} // namespace

std::vector<Drop> readDrops(const Value& entries) {
    // Entries with another first number are skipped. [2, 3, 500, 4] becomes a drop without a
    // piece: star 3, sold for 500 coins and 4 stones.
    constexpr int kept = 1, sold = 2;
    std::vector<Drop> drops;
    for (const auto& entry : entries.items()) {
        if (entry[0].integer() == kept) drops.push_back({.piece = readEquip(entry[1])});
        if (entry[0].integer() == sold)
            drops.push_back(
                {.star = entry[1].integer(), .soldFor = entry[2].whole(), .stones = entry[3].whole()});
    }
    return drops;
}

// Expects the single form, where the log itself holds the prize by position. The keys come from
// reply[2], outside the fight's record.
Prize readSinglePrize(const Reply& reply) {
    const Value& log = reply[1]["log"];
    return {.exp = log[at::exp].whole(),
            .coin = log[at::coin].whole(),
            .equip = readDrops(log[at::equip]),
            .jinghua = log[at::jinghua].whole(),
            .diamond = log[at::diamond].whole(),
            .items = log[at::items].listOf<RewardItem>(),
            .darkKey = reply[2].whole()};
}

FightLog FightLog::read(const ConfigData& tables, const Reply& reply) {
    if (!reply.ok()) throw Error("serverData is not fighting log");
    const Value& record = reply[1];
    if (record.isAbsent()) throw Error("serverData[2]不应为nil! \n");

    FightLog read{.type = getBattleType(reply),
                  .isMulti = record["logtype"].text() == "multi",
                  .battleTime = record["battletime"].number()};
    // A single log is wrapped in a list of one, so the code below need not tell the forms apart.
    const Value::List logs = read.isMulti ? record["log"].items() : Value::List{record["log"]};
    if (logs.empty()) throw Error("a log without fights");
    for (const auto& log : logs) read.fights.push_back(readFight(tables, log));

    // The last fight decides the result of a multi log, whose prize holds only items; the other
    // amounts stay 0.
    read.resultData = {
        static_cast<BattleResult>(logs.back()[at::result].integer()),
        read.isMulti ? Prize{.items = record["prize"]["item"].listOf<RewardItem>()} : readSinglePrize(reply),
        record["nowmid"].integer(), record["stat"]};
    return read;
}

FightAnswer FightAnswer::read(const ConfigData& tables, const Reply& reply) {
    FightAnswer answer{.ok = reply.ok(), .source = reply.dump()};
    if (!answer.ok) {
        answer.message = reply.message();
        return answer;
    }
    try {
        answer.log = FightLog::read(tables, reply);
    } catch (const std::exception& error) {
        // The log was not assigned when the read threw, so it stays empty beside a fault, while ok
        // remains true.
        answer.fault = error.what();
    }
    return answer;
}

} // namespace ember::battle
