#pragma once

#include <array>
#include <optional>

#include "core/command.h"
#include "core/text.h"

namespace ember {

// The two towers: what their openers read and hand to the screens.

/// The player's progress in the elite dungeon ("getMyPvtInfo").
struct PvtInfo {
    static constexpr int difficulties = 3;
    /// By difficulty from 0: the tid of the floor that may be fought next; floor 0 means not open.
    std::array<Amount, difficulties> maxtid{};
    /// Free sweeps left, and sweeps bought today.
    Amount pvtquick = 0, saodang = 0;
    static PvtInfo from(const Value& record) {
        PvtInfo info{.pvtquick = record["pvtquick"].whole(), .saodang = record["saodang"].whole()};
        for (int difficulty = 1; difficulty <= difficulties; ++difficulty)
            info.maxtid[static_cast<std::size_t>(difficulty - 1)] =
                record["maxtid" + toText(difficulty)].whole();
        return info;
    }
    Amount frontier(int difficulty) const { return maxtid.at(static_cast<std::size_t>(difficulty - 1)); }
};

/// Which difficulties the server has opened ("getSysPvtOpen").
struct TowerOpening {
    static constexpr std::string_view name = "getSysPvtOpen";
    /// 1 to 3.
    int difficulties = 0;
    /// Shown when a difficulty beyond them is tapped.
    std::string lockedText;
    static TowerOpening read(const Reply& reply) { return {need(reply, 1).integer(), need(reply, 2).text()}; }
};

struct TowerProgress {
    static constexpr std::string_view name = "getMyPvtInfo";
    PvtInfo info;
    static TowerProgress read(const Reply& reply) { return {PvtInfo::from(need(reply, 1))}; }
};

/// The Dark Tower as the server keeps it for the player.
struct DarkTowerState {
    enum Event { Enemies = 1, Merchant = 2, Chest = 3, Victory = 4 };
    static constexpr int slots = 3;

    int type = Enemies;
    bool won = false;
    Amount power = 0, buypower = 0, keys = 0, buytimes = 0;
    /// By slot from 0.
    std::array<Amount, slots> enemy{};
    std::array<bool, slots> shown{};
    bool isopen = false;
    Amount searchid = 0;
    /// The slot from 1 of the beaten enemy; 0 when the server names none.
    int place = 0;

    /// What the screen shows: a won fight shows its victory whatever the type says.
    int event() const { return won ? Victory : type; }

    static DarkTowerState from(const Value& state) {
        DarkTowerState read{
            .type = state["type"].integer(),
            .won = state["iswin"].number() > 0,
            .power = state["power"].whole(),
            .buypower = state["buypower"].whole(),
            .keys = state["keys"].whole(),
            .buytimes = state["buytimes"].whole(),
            .enemy = {state["leftid"].whole(), state["middleid"].whole(), state["rightid"].whole()},
            .isopen = state["isopen"].number() >= 1,
            .searchid = state["searchid"].whole(),
            .place = state["place"].integer()};
        for (int slot = 1; slot <= slots; ++slot)
            read.shown[static_cast<std::size_t>(slot - 1)] = state["show" + toText(slot)].integer() == 1;
        return read;
    }
};

/// The Dark Tower, or none when the player has never entered it (result 2).
struct DarkTowerInfo {
    static constexpr std::string_view name = "getDarkTowerInfo";
    static constexpr std::array success{1, 2};
    std::optional<DarkTowerState> tower;
    /// What the server says with a result 2, for a screen to which it is a refusal.
    std::string message;
    static DarkTowerInfo read(const Reply& reply) {
        if (!reply.ok()) return {.message = reply.message()};
        return {DarkTowerState::from(need(reply, 1))};
    }
};

} // namespace ember
