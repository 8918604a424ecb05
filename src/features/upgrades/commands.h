#pragma once

#include "model/commands.h"
#include "model/item_store.h"

namespace ember::upgrades {

using Enhanced = EquipReply<"upEquip">;
using GemSet = EquipReply<"onGem">;
using GemTakenOut = EquipReply<"offGem">;

/// An artifact's level handed from one piece to another: both pieces as they are now.
struct Inherited {
    static constexpr std::string_view name = "transAdvp";
    Equip source, target;
    static Inherited read(const Reply& reply) {
        return {readEquip(need(reply, 1)), readEquip(need(reply, 2))};
    }
};

/// Pieces fed to an artifact: the artifact, the coins spent and what the materials gave back.
struct Devoured {
    static constexpr std::string_view name = "upAdvp";
    Equip artifact;
    Amount coinsSpent, stones, red, yellow, blue, oil;
    static Devoured read(const Reply& reply) {
        return {readEquip(need(reply, 1)), need(reply, 2).whole(), need(reply, 3).whole(),
                need(reply, 4).whole(),    need(reply, 5).whole(), need(reply, 6).whole(),
                need(reply, 7).whole()};
    }
};

using Refined = Redrawn<"jinglianEquip">;

/// A socket opened: the socket's state, and what it cost when it cost an item.
struct SocketOpened {
    static constexpr std::string_view name = "openSock";
    int sock = 0, sock1 = 0;
    RewardItem paid;
    static SocketOpened read(const Reply& reply) {
        return {need(reply, 1).integer(), need(reply, 2).integer(),
                RewardItem::from(need(need(reply, 3), 0))};
    }
};

/// A gem merged into the next one.
struct GemUpgraded {
    static constexpr std::string_view name = "upGemRW";
    int made = 0;
    static GemUpgraded read(const Reply& reply) { return {need(reply, 1).integer()}; }
};

/// A blessing's outcome: 1 success, 2 failure without loss, 3 failure losing one luck; only 0 is a refusal.
/// The advanced blessing is sent under its own name.
struct Blessing {
    static constexpr std::string_view name = "upLuck";
    static constexpr std::array<std::string_view, 1> sentAs{"upLuckH"};
    static bool accepts(int result) { return result != 0; }
    int outcome = 0;
    static Blessing read(const Reply& reply) { return {reply.result()}; }
};

} // namespace ember::upgrades
