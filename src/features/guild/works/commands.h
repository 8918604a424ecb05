/*
 * Describes the server commands of the guild's works as types: each carries the command's name
 * and, where the answer matters, a read() that turns the reply into typed fields. Callers name the
 * type in a request and get the filled struct in their callback. Values are taken by position,
 * counted from 1 here, so the numbers in each read() must follow the server's order. Commands with
 * nothing to read back are aliases of Done. Elements of lists have a from() that reads them by key
 * instead.
 */
#pragma once

#include "core/command.h"
#include "model/guild.h"
#include "model/guild_works.h"
#include "model/item_store.h"
#include "model/manor_commands.h"
#include "model/marches.h"
#include "model/world_cell.h"

namespace ember::works {

// Skills and the shop

/// A skill learnt or raised. The server's word is shown whatever the result.
struct LearnSkill {
    static constexpr std::string_view name = "clubskill";
    // Accepting every result code brings a refusal to read() as well, so its message reaches the
    // caller like that of a success.
    static bool accepts(int) { return true; }
    std::string message;
    // Only the text is kept: a caller cannot tell from this struct whether the skill was learnt.
    static LearnSkill read(const Reply& reply) { return {reply.message()}; }
};

/// Goods of the contribution shop bought. The server's word is shown whatever the result.
struct ExchangeGoods {
    static constexpr std::string_view name = "clubexchange";
    static bool accepts(int) { return true; }
    // Must be checked before goods is used, which stays empty after a refusal.
    bool bought = false;
    std::string message;
    RewardItem goods;
    static ExchangeGoods read(const Reply& reply) {
        // Leaves before position 5 is touched, since a refused purchase has no goods to read.
        if (!reply.ok()) return {false, reply.message(), {}};
        return {true, reply.message(), RewardItem::from(need(reply, 5))};
    }
};

// Buildings

/// A donation to a statue, the hall or the catapult: what it took, the building's new state, the cooldown
/// and the contribution gained.
template <class Building>
struct Donation {
    // The structs below fill these fields by position, so their order is part of the contract: a
    // field put in between would shift each value after it.
    Amount taken = 0;
    Building building;
    double cooldown = 0;
    Amount contribution = 0;
    /// The catapult's: it is finished.
    bool finished = false;
};

// The building here is the list of statues, not a single record.
struct DonateStatue : Donation<std::vector<ClubStatueEntry>> {
    static constexpr std::string_view name = "donateClubStatue";
    static DonateStatue read(const Reply& reply) {
        // The outer braces make the derived struct, the inner ones its Donation base. With four
        // values given, finished keeps its default of false.
        return {{need(reply, 1).whole(), need(reply, 2).listOf<ClubStatueEntry>(), need(reply, 3).number(),
                 need(reply, 4).whole()}};
    }
};

struct DonateHall : Donation<ClubHallRecord> {
    static constexpr std::string_view name = "donateClubbuild";
    static DonateHall read(const Reply& reply) {
        // Same positions as for a statue, but the second holds one record, hence from() instead of
        // listOf().
        return {{need(reply, 1).whole(), ClubHallRecord::from(need(reply, 2)), need(reply, 3).number(),
                 need(reply, 4).whole()}};
    }
};

struct DonateCatapult : Donation<ClubCatapultRecord> {
    static constexpr std::string_view name = "donateClubCar";
    static DonateCatapult read(const Reply& reply) {
        // The one donation with a fifth value: 0 means still unfinished, any other number
        // finished.
        return {{need(reply, 1).whole(), ClubCatapultRecord::from(need(reply, 2)), need(reply, 3).number(),
                 need(reply, 4).whole(), need(reply, 5).integer() != 0}};
    }
};

struct StartStatue {
    static constexpr std::string_view name = "startStatue";
    std::vector<ClubStatueEntry> statues;
    double cooldown = 0;
    static StartStatue read(const Reply& reply) {
        // Nothing is donated here, so the list and the cooldown stand at 1 and 2, not at 2 and 3
        // as in DonateStatue.
        return {need(reply, 1).listOf<ClubStatueEntry>(), need(reply, 2).number()};
    }
};

using BuildCatapult = Done<"bulidStoneCar">;

struct UpgradeStatue {
    static constexpr std::string_view name = "upStatueLv";
    std::vector<ClubStatueEntry> statues;
    // The reply brings a list even though a single statue is raised, so the result is a set of
    // entries and not one to merge in.
    static UpgradeStatue read(const Reply& reply) { return {need(reply, 1).listOf<ClubStatueEntry>()}; }
};

struct UpgradeHall {
    static constexpr std::string_view name = "upBuildLv";
    ClubHallRecord hall;
    // The hall's record is at 1 here but at 2 in DonateHall, where the amount taken comes first.
    static UpgradeHall read(const Reply& reply) { return {ClubHallRecord::from(need(reply, 1))}; }
};

using CancelCooldown = Done<"cancelDonateCD">;

// Worship and blessings

struct Worship {
    static constexpr std::string_view name = "prayGod";
    Amount exp = 0;
    // Starts at 1, the factor that changes nothing, until read() puts in the server's number.
    int multiplier = 1;
    Amount diamonds = 0;
    static Worship read(const Reply& reply) {
        return {need(reply, 1).whole(), need(reply, 2).integer(), need(reply, 3).whole()};
    }
};

using AskForHelp = Done<"askForHelp">;
/// A blessing given; its row goes whatever the answer.
struct HelpMember {
    static constexpr std::string_view name = "helpClubMember";
    // As the row goes either way, a refusal has to arrive like an answer; given then tells the two
    // apart.
    static bool accepts(int) { return true; }
    bool given = false;
    std::string message;
    static HelpMember read(const Reply& reply) { return {reply.ok(), reply.message()}; }
};
using HelpEveryone = Done<"helpClubALL">;

struct HelpLogEntry {
    std::string time, uname;
    // Reads one element of the log's list by key, so the order of the keys in the reply does not
    // matter.
    static HelpLogEntry from(const Value& entry) { return {entry["time"].text(), entry["uname"].text()}; }
};
struct HelpLog {
    static constexpr std::string_view name = "getHelpLog";
    std::vector<HelpLogEntry> entries;
    static HelpLog read(const Reply& reply) { return {need(reply, 1).listOf<HelpLogEntry>()}; }
};

// Caravans

using StartCaravan = Done<"clubCar">;

// count belongs to itemid; coins and guildExp come without an id, and ClubEscort::collect() books
// them under fixed ones.
struct CaravanReward {
    static constexpr std::string_view name = "getCarReward";
    Amount coins = 0;
    int itemid = 0;
    Amount count = 0;
    Amount guildExp = 0;
    static CaravanReward read(const Reply& reply) {
        return {need(reply, 1).whole(), need(reply, 2).integer(), need(reply, 3).whole(),
                need(reply, 4).whole()};
    }
};

struct BuyRaids {
    static constexpr std::string_view name = "buyRobTimes";
    // The cost as a positive number, which the buyer's code negates for the ledger. With 10 and 4
    // in the reply, 10 diamonds go and the counter shows 4.
    Amount diamonds = 0;
    int left = 0;
    static BuyRaids read(const Reply& reply) { return {need(reply, 1).whole(), need(reply, 2).integer()}; }
};

/// One interception of the player's caravans.
struct ClubCaravanRaidEntry {
    // The key by which a replay is started or deleted.
    Amount logid = 0;
    /// 0: the interceptor won.
    int result = 0;
    std::string time;
    // What was taken; the log shows these only when result is 0.
    Amount coin = 0, count = 0, clubexp = 0;
    int ujob = 0, sex = 0;
    std::string uname;
    static ClubCaravanRaidEntry from(const Value& entry) {
        // The interceptor's details sit in a nested object, while the fight's own are at the top
        // level.
        const Value& who = entry["uinfo"];
        // Follows the order of the fields above. coin, count and clubexp share a type, so swapping
        // two of them would still compile and show wrong amounts.
        return {entry["logid"].whole(), entry["result"].integer(), entry["time"].text(),
                entry["coin"].whole(),  entry["count"].whole(),    entry["clubexp"].whole(),
                who["ujob"].integer(),  who["sex"].integer(),      who["uname"].text()};
    }
};

// Read both when the log is opened and again after an entry is deleted.
struct RaidHistory {
    static constexpr std::string_view name = "getRobcarHistoryList";
    std::vector<ClubCaravanRaidEntry> entries;
    static RaidHistory read(const Reply& reply) { return {need(reply, 1).listOf<ClubCaravanRaidEntry>()}; }
};

using DeleteRaidReplay = Done<"delRobcarReplay">;

} // namespace ember::works
