#pragma once

#include "core/command.h"
#include "model/item_store.h"

namespace ember {

/// One of the three best equipment scores, and the piece that it shows.
struct ScoreRank {
    Equip equip;
    Amount score = 0;
    int ulv = 0;
    std::string uname;
    static ScoreRank from(const Value& record) {
        return {readEquip(record["equip"]), record["score"].whole(), record["ulv"].integer(),
                record["uname"].text()};
    }
};

/// A partner of the power ranking.
struct PartnerRank {
    std::string name;
    /// The power now, and that of the final ranking.
    Amount zhanli = 0, pzhanli = 0;
    int ujob = 0;
    static PartnerRank from(const Value& record) {
        return {record["name"].text(), record["zhanli"].whole(), record["pzhanli"].whole(),
                record["ujob"].integer()};
    }
};

/// A treasure map: where the treasure lies once both coordinates are known (0 before), and where the clue to
/// each is found.
struct TreasureMap {
    int bid = 0;
    bool isover = false;
    int x = 0, y = 0;
    int getx1 = 0, gety1 = 0, getx2 = 0, gety2 = 0;
    static TreasureMap from(const Value& record) {
        return {record["bid"].integer(),   record["isover"].integer() == 1, record["x"].integer(),
                record["y"].integer(),     record["getx1"].integer(),       record["gety1"].integer(),
                record["getx2"].integer(), record["gety2"].integer()};
    }
    bool isFound() const { return x != 0 && y != 0; }
};

namespace route {

/// The worship of the three best equipment scores.
struct Activity11 {
    static constexpr std::string_view name = "Activity11";
    std::vector<ScoreRank> top;
    double secondsLeft = 0;
    bool worshipped = false;
    /// The rewards of places 1 to 3.
    std::vector<std::vector<RewardItem>> rewards;

    static Activity11 from(const Reply& reply) {
        Activity11 read{
            need(reply, 1).listOf<ScoreRank>(), need(reply, 2).number(), need(reply, 3).integer() == 1, {}};
        for (const Value& place : need(reply, 4).items()) read.rewards.push_back(place.listOf<RewardItem>());
        return read;
    }
};

/// The partners' power ranking.
struct Activity7 {
    static constexpr std::string_view name = "Activity7";
    std::vector<PartnerRank> ranking;
    double secondsLeft = 0;
    static Activity7 from(const Reply& reply) {
        return {need(reply, 1).listOf<PartnerRank>(), need(reply, 2).number()};
    }
};

/// The player's treasure maps.
struct Activity4 {
    static constexpr std::string_view name = "Activity4";
    std::vector<TreasureMap> maps;
    double secondsLeft = 0;
    static Activity4 from(const Reply& reply) {
        return {need(reply, 1).listOf<TreasureMap>(), need(reply, 2).number()};
    }
};

} // namespace route

namespace rankings {

/// The worship of the day: the item and count gained.
struct Worship {
    static constexpr std::string_view name = "Act11pray";
    RewardItem gained;
    static Worship read(const Reply& reply) { return {{need(reply, 1).integer(), need(reply, 2).whole()}}; }
};

/// Where the treasure of a map lies.
struct TreasureSpot {
    static constexpr std::string_view name = "findBaoZang";
    int x = 0, y = 0;
    static TreasureSpot read(const Reply& reply) {
        return {need(reply, 1).integer(), need(reply, 2).integer()};
    }
};

/// Which of the ranking's rows carry the best-of-job badge: the first of each job, in order.
std::vector<bool> bestOfJobs(const std::vector<PartnerRank>& ranking);
/// The maps not dug by number from high to low, then the dug ones from low to high.
std::vector<TreasureMap> sortedMaps(std::vector<TreasureMap> maps);

} // namespace rankings

} // namespace ember
