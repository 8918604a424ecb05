#pragma once

#include "core/command.h"
#include "model/equipment.h"
#include "model/towers.h"

namespace ember {

// Commands that several features send.

/// Whatever the server answers, the game goes on in the new language.
using ChangeLanguage = Answered<"changeLanguage">;

/// The gifts and activities that are on, for the banners and the red dots.
struct GiftInfo {
    static constexpr std::string_view name = "getGiftInfoNew";
    Value entries;
    Reply reply;
    static GiftInfo read(const Reply& reply) { return {need(reply, 1), reply}; }
};

/// One more boss sweep bought; the reply holds the player's new figures.
struct BuySweep {
    static constexpr std::string_view name = "buyPvb";
    Value uinfo;
    static BuySweep read(const Reply& reply) { return {need(reply, 1)}; }
};

/// The average level of the server's players, and the bonuses that it gives.
struct ServerLevel {
    static constexpr std::string_view name = "getAverLv";
    int level = 0;
    /// 1 changes nothing.
    double experienceFactor = 1, dropFactor = 1;
    static ServerLevel read(const Reply& reply) {
        return {need(reply, 1).integer(), reply[2].number(), reply[3].number()};
    }
};

/// The skills learnt, as rows of the server's.
struct SkillsLearned {
    static constexpr std::string_view name = "getskill";
    Value rows;
    static SkillsLearned read(const Reply& reply) { return {need(reply, 1)}; }
};

/// The shop's offers, for its screen.
using ShopOffers = Kept<"getShopZK">;

/// The wishes of the territory, for its dialog.
struct Wishes {
    static constexpr std::string_view name = "getWishInfo";
    Value wishes;
    static Wishes read(const Reply& reply) { return {need(reply, 1)}; }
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
    static Redrawn read(const Reply& reply) { return {readEquip(need(reply, 1)), reply[2].whole()}; }
};
using Rerolled = Redrawn<"resetEquip">;

} // namespace ember
