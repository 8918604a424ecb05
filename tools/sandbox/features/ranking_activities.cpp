#include <algorithm>
#include <cmath>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/treasure_maps.h"

// The two ranking activities, the best equipment scores that are worshipped and the partners' power, and the
// way to the treasure of a treasure map.
namespace sandbox {
namespace {

constexpr std::size_t worshipped = 3, partnersRanked = 10;

/// Both rankings run in rounds of a week that end on Sunday at 22:00, server time.
Amount secondsToRoundEnd(double now) {
    constexpr double hour = 3600, week = 7 * 24 * hour;
    // 1970-01-01 was a Thursday: Sunday 22:00 lies 3 days and 22 hours after the week's start.
    constexpr double endInWeek = (3 * 24 + 22) * hour;
    const double local = now + Realm::timeZone * hour;
    const double inWeek = local - std::floor(local / week) * week;
    return static_cast<Amount>(inWeek < endInWeek ? endInWeek - inWeek : week - inWeek + endInWeek);
}

/// What the worn pieces of the hero score together, and the best of them.
std::pair<Amount, const Piece*> equipmentScore(const Player& player) {
    Amount total = 0;
    const Piece* best = nullptr;
    for (const Piece* piece : wornBy(player, 0)) {
        total += piece->score;
        if (!best || piece->score > best->score) best = piece;
    }
    return {total, best};
}

/// The gift of each place: coins by the thousand and enhancement stones.
Json placeRewards() {
    Json places = Json::array();
    for (const Amount place : {1, 2, 3})
        places.push_back(Json::array({{{"itemid", item::coins}, {"count", 300000 / place}},
                                      {{"itemid", item::stones}, {"count", 60 / place}}}));
    return places;
}

Json scoreRanking(Call& call) {
    std::vector<std::tuple<Amount, const Player*, const Piece*>> ranked;
    for (const auto& [uid, player] : call.realm.world.players) {
        const auto [score, best] = equipmentScore(player);
        if (player.ujob != 0 && best) ranked.emplace_back(score, &player, best);
    }
    std::ranges::stable_sort(ranked, std::greater{}, [](const auto& each) { return std::get<0>(each); });
    Json top = Json::array();
    for (const auto& [score, player, best] : ranked) {
        if (top.size() == worshipped) break;
        top.push_back(
            {{"equip", Json(*best)}, {"score", score}, {"ulv", player->ulv}, {"uname", player->uname}});
    }
    return success(top, secondsToRoundEnd(call.realm.now()), call.player.today["act11pray"] > 0 ? 1 : 0,
                   placeRewards());
}

Json worship(Call& call) {
    require(call.player.today["act11pray"] == 0, "今日您已经膜拜");
    const Amount coins = Amount{1000} * call.player.ulv;
    grant(call.realm, call.player, {{item::coins, coins}});
    ++call.player.today["act11pray"];
    return success(item::coins, coins);
}

Json partnerRanking(Call& call) {
    std::vector<std::pair<Amount, Json>> ranked;
    for (const auto& [uid, player] : call.realm.world.players)
        for (const Partner& partner : player.partners) {
            const Amount strength = power(call.realm, player, partner.partnerid);
            ranked.emplace_back(strength, Json{{"name", partner.name},
                                               {"zhanli", strength},
                                               {"pzhanli", strength},
                                               {"ujob", std::clamp(partner.mainp, 1, 3)}});
        }
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<Amount, Json>::first);
    Json list = Json::array();
    for (const auto& [strength, entry] : ranked) {
        if (list.size() == partnersRanked) break;
        list.push_back(entry);
    }
    return success(list, secondsToRoundEnd(call.realm.now()));
}

} // namespace

void addRankingActivities(Handlers& handlers) {
    handlers.player["Act11Info"] = scoreRanking;
    handlers.player["Act11pray"] = worship;
    handlers.player["Act7Info"] = partnerRanking;
    handlers.player["findBaoZang"] = [](Call& call) {
        const Cell spot = revealTreasure(call.realm, call.player, call.args.integer(0));
        return success(spot.x, spot.y);
    };
}

} // namespace sandbox
