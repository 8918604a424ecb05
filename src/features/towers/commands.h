/*
 * Describes the Dark Tower's commands and the elite dungeon's list of first kills, one struct for
 * each shape of answer. Each struct carries the command's name and a static read that builds it
 * from the reply, taking values by their position. The results are plain values that keep no tie
 * to the reply. Most are built by listing values in the order of the fields, so fields and reads
 * have to change together.
 */
#pragma once

#include "model/commands.h"
#include "model/item_store.h"

namespace ember::towers {

/// A state of the Dark Tower, as the entry and each exploration answer.
template <CommandName Name>
struct TowerState {
    // The name is a template argument, so two commands with the same answer stay separate types
    // and share one read.
    static constexpr std::string_view name = Name;
    DarkTowerState state;
    static TowerState read(const Reply& reply) { return {DarkTowerState::from(need(reply, 1))}; }
};
using CreateTower = TowerState<"createMyTower">;
using RefreshTower = TowerState<"refreshTower">;

/// Another player met in the tower, and the keys that they carry.
struct PlayerById {
    static constexpr std::string_view name = "getInfoById";
    int ulv = 0, sex = 0, ujob = 0;
    std::string uname;
    Amount zhanli = 0, keys = 0;
    // The player's own fields come from the object at position 1, but the keys are a separate
    // value at position 2.
    static PlayerById read(const Reply& reply) {
        const Value& player = need(reply, 1);
        return {player["ulv"].integer(), player["sex"].integer(),  player["ujob"].integer(),
                player["uname"].text(),  player["zhanli"].whole(), need(reply, 2).whole()};
    }
};

struct KeyBought {
    static constexpr std::string_view name = "buyKeys";
    Amount coins = 0;
    /// From this merchant, this one included.
    Amount bought = 0;
    static KeyBought read(const Reply& reply) { return {need(reply, 1).whole(), need(reply, 2).whole()}; }
};

struct ChestOpened {
    static constexpr std::string_view name = "openBox";
    std::vector<RewardItem> rewards;
    static ChestOpened read(const Reply& reply) { return {need(reply, 1).listOf<RewardItem>()}; }
};

struct Searched {
    static constexpr std::string_view name = "searchKeys";
    Amount keys = 0;
    std::vector<RewardItem> things;
    // The keys come first and the list of things second; the reply gives them as two values, and
    // keys aren't counted among the things.
    static Searched read(const Reply& reply) {
        return {need(reply, 1).whole(), need(reply, 2).listOf<RewardItem>()};
    }
};

/// Someone who took keys from the player.
struct AvengeEntry {
    Amount puid = 0;
    int ujob = 0, sex = 0, ulv = 0;
    std::string uname;
    Amount zhanli = 0, keys = 0, count = 0, buff = 0;
    /// Seconds since the robbery.
    double ts = 0;

    // The values must follow the order of the fields. Several neighbours have the same type, so
    // two swapped ones, such as ujob and sex, would compile and show wrong data. In the revenge
    // list, count is what this robber once took from the player, keys is what they carry now, and
    // buff is a percentage added to attack.
    static AvengeEntry from(const Value& entry) {
        return {entry["puid"].whole(),  entry["ujob"].integer(), entry["sex"].integer(),
                entry["ulv"].integer(), entry["uname"].text(),   entry["zhanli"].whole(),
                entry["keys"].whole(),  entry["count"].whole(),  entry["buff"].whole(),
                entry["ts"].number()};
    }
};

struct AvengeList {
    static constexpr std::string_view name = "getAvengeInfo";
    std::vector<AvengeEntry> robbers;
    static AvengeList read(const Reply& reply) { return {need(reply, 1).listOf<AvengeEntry>()}; }
};

struct PowerBought {
    static constexpr std::string_view name = "buyPower";
    /// Points bought today, these included.
    Amount bought = 0;
    Amount coins = 0, diamonds = 0;
    // Position 2 of the reply isn't read: the total is at 1, the coins at 3 and the diamonds at 4.
    static PowerBought read(const Reply& reply) {
        return {need(reply, 1).whole(), need(reply, 3).whole(), need(reply, 4).whole()};
    }
};

/// Who beat each floor of the elite dungeon first.
struct FirstKills {
    static constexpr std::string_view name = "getPvtRank";
    std::map<Amount, std::string> names;
    // Keyed by tid, so the names come out in floor order whatever the order of the records. If a
    // tid comes twice, the later record stays; a floor without a record has no key.
    static FirstKills read(const Reply& reply) {
        FirstKills read;
        for (const Value& record : need(reply, 1).items())
            read.names[record["tid"].whole()] = record["uname"].text();
        return read;
    }
};

} // namespace ember::towers
