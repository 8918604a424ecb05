#pragma once

#include "model/item_store.h"

/// The commands of the draw pools, the lucky wheel and the festival events.
namespace ember::festival {

/// One draw of a pool: "getAct10one" or "getAct10oneH". A free draw spends 0.
struct DrawOne {
    static constexpr std::string_view name = "getAct10one";
    static constexpr std::array<std::string_view, 1> sentAs{"getAct10oneH"};
    Amount spent = 0;
    Equip piece;
    static DrawOne read(const Reply& reply) { return {need(reply, 1).whole(), readEquip(need(reply, 2))}; }
};

/// Ten draws of a pool: "getAct10Ten" or "getAct10TenH".
struct DrawTen {
    static constexpr std::string_view name = "getAct10Ten";
    static constexpr std::array<std::string_view, 1> sentAs{"getAct10TenH"};
    Amount spent = 0;
    std::vector<Equip> pieces;
    static DrawTen read(const Reply& reply) {
        DrawTen read{need(reply, 1).whole(), {}};
        for (const Value& record : need(reply, 2).items()) read.pieces.push_back(readEquip(record));
        return read;
    }
};

/// The rice dumplings that were ready, collected.
struct CollectDumplings {
    static constexpr std::string_view name = "getAct12award";
    Amount collected = 0;
    static CollectDumplings read(const Reply& reply) { return {need(reply, 1).whole()}; }
};

/// A turn of the wheel: the prize's item.
struct TurnWheel {
    static constexpr std::string_view name = "Act12Rand";
    int itemid = 0;
    static TurnWheel read(const Reply& reply) { return {need(reply, 1).integer()}; }
};

/// The reward of the next stage of the magpies.
struct ClaimMagpieStage {
    static constexpr std::string_view name = "getAct14award";
    RewardItem reward;
    static ClaimMagpieStage read(const Reply& reply) { return {RewardItem::from(need(reply, 1))}; }
};

/// One magpie released: the count of all and the stages reached after it.
struct ReleaseMagpie {
    static constexpr std::string_view name = "Act14Fly";
    Amount allfly = 0;
    int gift = 0;
    static ReleaseMagpie read(const Reply& reply) {
        const Value& record = need(reply, 1);
        return {need(record, "allfly").whole(), need(record, "gift").integer()};
    }
};

/// The spirit boss's state, which the festival of 16 keeps under the name of 15.
struct SpiritState {
    static constexpr std::string_view name = "getAct15Info";
    Amount summons = 0, candies = 0, reputation = 0;
    std::string note;
    static SpiritState read(const Reply& reply) {
        const Value& counts = need(reply, 1);
        return {need(counts, 2).whole(), need(counts, 3).whole(), need(counts, 4).whole(),
                need(reply, 2).text()};
    }
};

/// A summons: what the fallen spirit will leave, which the server has granted already.
struct SummonSpirit {
    static constexpr std::string_view name = "Act15BossReward";
    std::vector<RewardItem> first, second;
    static SummonSpirit read(const Reply& reply) {
        return {need(reply, 1).listOf<RewardItem>(), need(reply, 2).listOf<RewardItem>()};
    }
};

/// The hits of a fight, in order ("fuck boss": strike the boss). The reply is only the list: whatever it
/// holds is taken, and what is not a number strikes for 0.
struct SpiritHits {
    static constexpr std::string_view name = "Act15fuckboss";
    static bool accepts(int) { return true; }
    std::vector<double> hits;
    static SpiritHits read(const Reply& reply) {
        SpiritHits read;
        for (const Value& hit : reply.items()) read.hits.push_back(hit.number());
        return read;
    }
};

/// The choice game's state.
struct SuitorState {
    static constexpr std::string_view name = "act17info";
    Amount currency = 0, points = 0;
    std::string note;
    static SuitorState read(const Reply& reply) {
        return {need(reply, 1).whole(), need(reply, 2).whole(), need(reply, 3).text()};
    }
};

/// A suitor chosen: rewards at once, the heart points, and perhaps a veiled visitor with rewards of their
/// own.
struct ChooseSuitor {
    static constexpr std::string_view name = "Act17Reward";
    std::vector<RewardItem> rewards;
    Amount points = 0, currency = 0;
    std::optional<std::vector<RewardItem>> veiled;
    int visitor = 0;
    static ChooseSuitor read(const Reply& reply) {
        ChooseSuitor read{
            need(reply, 1).listOf<RewardItem>(), need(reply, 2).whole(), need(reply, 3).whole(), {}, 0};
        // The veiled rewards may be left out; when they are given, so is the visitor.
        if (reply[4].isList() || reply[4].isMap()) {
            read.veiled = reply[4].listOf<RewardItem>();
            read.visitor = need(reply, 5).integer();
        }
        return read;
    }
};

} // namespace ember::festival
