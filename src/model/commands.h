#pragma once

#include "core/command.h"
#include "model/equipment.h"
#include "model/gift_list.h"
#include "model/level_rewards.h"
#include "model/towers.h"
#include "model/uinfo.h"

namespace ember {

// Commands that several features send.

/// The furnace's points and counters, which the home screen's mark counts too.
struct ForgeInfo {
    static constexpr std::string_view name = "getForgeInfonew";
    Amount forgepoint = 0;
    /// When it was made, in seconds since 1970.
    double forgets = 0;
    /// The one material that the player can make.
    int ownMaterial = 0;
    static ForgeInfo read(const Reply& reply) {
        const Value& record = need(reply, 1);
        return {need(record, "forgepoint").whole(), record["forgets"].number(), record["itemid"].integer()};
    }
};

/// Whatever the server answers, the game goes on in the new language.
using ChangeLanguage = Answered<"changeLanguage">;

/// The gifts and activities that are on, for the banners and the red dots.
struct GiftInfo {
    static constexpr std::string_view name = "getGiftInfoNew";
    Value entries;
    GiftList list;
    static GiftInfo read(const Reply& reply) { return {need(reply, 1), GiftList::from(reply)}; }
};

/// One more boss sweep bought; the reply holds the player's new figures.
struct BuySweep {
    static constexpr std::string_view name = "buyPvb";
    Uinfo uinfo;
    static BuySweep read(const Reply& reply) { return {Uinfo::from(need(reply, 1))}; }
};

/// The average level of the server's players, and the bonuses that it gives.
struct ServerLevel {
    static constexpr std::string_view name = "getAverLv";
    int level = 0;
    /// 1 changes nothing.
    double experienceFactor = 1, dropFactor = 1;
    static ServerLevel read(const Reply& reply) {
        return {need(reply, 1).integer(), need(reply, 2).number(), need(reply, 3).number()};
    }
};

/// The skills learnt, as rows of the server's.
struct SkillsLearned {
    static constexpr std::string_view name = "getskill";
    Value rows;
    static SkillsLearned read(const Reply& reply) { return {need(reply, 1)}; }
};

/// The medal hunt: the seconds until the next may begin.
struct MedalHunt {
    static constexpr std::string_view name = "getpetHtime";
    double secondsLeft = 0;
    static MedalHunt read(const Reply& reply) { return {need(reply, 1).number()}; }
};

/// The wishes of each kind made today in the territory's wish pool.
struct WishCounts {
    Amount food = 0, wood = 0, iron = 0, suipian = 0;
    static WishCounts from(const Value& record) {
        return {record["food"].whole(), record["wood"].whole(), record["iron"].whole(),
                record["suipian"].whole()};
    }
};

/// The wishes of the territory, for its dialog.
struct Wishes {
    static constexpr std::string_view name = "getWishInfo";
    WishCounts counts;
    static Wishes read(const Reply& reply) { return {WishCounts::from(need(reply, 1))}; }
};

/// The counts of the item stacks; a refusal brings none.
struct ItemCounts {
    static constexpr std::string_view name = "getAllItem";
    static bool accepts(int) { return true; }
    std::vector<std::pair<int, Amount>> counts;
    static ItemCounts read(const Reply& reply) {
        ItemCounts read;
        if (!reply.ok()) return read;
        for (const auto& stack : need(reply, 1).items())
            read.counts.emplace_back(stack["itemid"].integer(), stack["count"].whole());
        return read;
    }
};

/// Whatever the server answers, the game ends.
using Logout = Answered<"logout">;

/// Whether the war log holds entries not yet read.
struct LogNews {
    static constexpr std::string_view name = "getNewinfo";
    bool unread = false;
    static LogNews read(const Reply& reply) { return {need(reply, 1).integer() == 1}; }
};

/// The days left on the two month cards, for their dialog.
struct MonthCards {
    static constexpr std::string_view name = "getMcardInfo";
    std::array<int, 2> daysLeft{};
    static MonthCards read(const Reply& reply) {
        return {{need(reply, 1).integer(), need(reply, 2).integer()}};
    }
};

/// The player's signature; empty while none is set.
struct Signature {
    static constexpr std::string_view name = "getUserSig";
    std::string text;
    static Signature read(const Reply& reply) { return {need(reply, 1).text()}; }
};

/// A command whose reply is one piece of equipment, new or changed: [1, its record].
template <CommandName Name>
struct EquipReply {
    static constexpr std::string_view name = Name;
    Equip equip;
    static EquipReply read(const Reply& reply) { return {readEquip(need(reply, 1))}; }
};

/// A piece's attributes drawn anew, with the points gained beyond them.
template <CommandName Name>
struct Redrawn {
    static constexpr std::string_view name = Name;
    Equip piece;
    Amount extraPoints = 0;
    static Redrawn read(const Reply& reply) { return {readEquip(need(reply, 1)), need(reply, 2).whole()}; }
};
using Rerolled = Redrawn<"resetEquip">;

} // namespace ember
