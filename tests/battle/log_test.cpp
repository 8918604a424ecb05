/*
 * Feeds hand-written server logs to FightLog::read and compares the resulting steps, roles and
 * prize with values built by hand. The Logs fixture supplies skill tables just large enough for
 * the grouping rules. The remaining tests call the picture, background and formation functions
 * directly, with neither a stage nor a client running.
 */
#include "battle/fight_test.h"
#include "battle/role_pictures.h"

namespace ember::battle {
namespace {

constexpr int single = 1, multi = 2, twice = 3, aimless = 4;

class Logs : public testing::Test {
protected:
    Logs() {
        // The targets are text here and plain numbers in the playback tests, so the reader has to
        // accept both forms.
        for (const auto& [skill, target] :
             {std::pair{single, "21"}, {multi, "22"}, {twice, "23"}, {aimless, "30"}})
            tables.cfgSkill.put(skill, Value::map({{"starget", target}}));
    }

    FightLog read(const Script& script) { return FightLog::read(tables, replyOf(script.payload())); }

    // The expected attack of role 10. The hits stay in the given order, which the comparison of
    // steps depends on.
    static Attack blow(int skill, std::vector<std::pair<int, Amount>> hits, bool mpFree = false) {
        Attack attack{10, skill, {}, mpFree};
        for (const auto& [target, value] : hits) attack.hits.push_back({target, DamageType::Normal, value});
        return attack;
    }

    // Must stay above `tables`, which is initialised from it.
    Lang tr;
    ConfigData tables{tr};
};

TEST_F(Logs, TurnsAreGroupedIntoSteps) {
    struct Case {
        const char* what;
        std::vector<Texts> turns;
        std::vector<ActionStep> steps;
    };
    // "1001,20,1,3" and "2,10,26,10,1,100" as read; the fifth field of the latter, 1, is not kept.
    const BuffState stunned{20, 1, 3};
    const BuffEffect drain{10, 26, 10, 100};
    // In the first case the hits on 20 and 21 become one attack, with the stun in the same step.
    // The two drains follow as 100 + 100 = 200, and effect 27 keeps a step of its own because its
    // kind and source differ.
    const Case cases[] = {
        {"the hits of a multi-target skill come together, and its drains are summed",
         {{"1,10,2,20,1,1681", "1001,20,1,3", "2,10,26,10,1,100", "1,10,2,21,1,1645", "2,10,26,10,1,100",
           "2,10,27,20,1,5"}},
         {{blow(multi, {{20, 1681}, {21, 1645}}), stunned},
          {BuffEffect{10, 26, 10, 200}},
          {BuffEffect{10, 27, 20, 5}}}},
        {"a single-target skill keeps the order",
         {{"1,10,1,20,1,1681", "1001,20,1,3", "2,10,26,10,1,100", "1,10,1,21,1,1645", "2,10,26,10,1,100"}},
         {{blow(single, {{20, 1681}}), stunned}, {drain}, {blow(single, {{21, 1645}})}, {drain}}},
        {"leading states share a step with the first effect only",
         {{"1001, 20, 1, 3", "1001,20,1,3", "2, 10, 26, 10, 1, 100", "2,10,26,10,1,100"}},
         {{stunned, stunned, drain}, {drain}}},
        {"only the first of the double blows of a turn costs MP",
         {{"1,10,3,20,1,5", "1,10,3,20,1,6"}, {"1,10,3,20,1,7"}},
         {{blow(twice, {{20, 5}})}, {blow(twice, {{20, 6}}, true)}, {blow(twice, {{20, 7}})}}},
        {"held hits are not lost to a blow that follows them",
         {{"1,10,2,20,1,5", "1001,20,1,3", "1,10,2,21,1,6", "1,10,1,20,1,7"}},
         {{blow(multi, {{20, 5}, {21, 6}}), stunned}, {blow(single, {{20, 7}})}}},
        {"a resist opens the first step, and later joins the one before",
         {{"3,20,1"}, {"1,10,1,20,1,5"}, {"3,10,2"}},
         {{Resist{20, 1}}, {blow(single, {{20, 5}}), Resist{10, 2}}}},
        {"unknown kinds and aimless skills are dropped",
         {{"7,1,2", "1,10,4,20,1,5", "1001,20,1,3"}},
         {{stunned}}},
    };
    for (const auto& [what, turns, steps] : cases)
        EXPECT_TRUE(read({turns}).fights[0].steps == steps) << what;
}

TEST_F(Logs, ASingleLogGivesItsRolesAndItsPrize) {
    const FightLog log =
        read({.result = 0,
              .players = {record(13001, R"("hp2":800,"horse":"4")")},
              .enemies = {record(10501, R"("isboss":1)")},
              .prize = R"("1320",615,[[0],[1,{"eid":7}],[2,3,90,6]],4,5,0,0,[{"itemid":"11","count":2}])"});
    // "hp2" sets the current HP and leaves "hp" as the maximum. Without "mp2" the current MP is
    // the full 200 that record() writes for a hero.
    const RoleData& hero = log.fights[0].players[0];
    EXPECT_EQ(std::tuple(hero.currentHp, hero.maxHp, hero.currentMp, hero.horse),
              std::tuple(800, 1000, 200, 4));
    EXPECT_TRUE(log.fights[0].enemies[0].isBoss);

    // The map and the battle time come from the payload around the log, not from the log itself.
    const auto& [result, prize, newMapId, statistics] = log.resultData;
    EXPECT_EQ(std::tuple(result, newMapId, log.battleTime), std::tuple(BattleResult::Lost, 23, 25));
    EXPECT_EQ(std::tuple(prize.exp, prize.coin, prize.jinghua, prize.diamond, prize.darkKey),
              std::tuple(1320, 615, 4, 5, 2));
    // Three entries yield two drops, since [0] stands for none. The assertion stops the test
    // before the indexing below could run past the end.
    ASSERT_EQ(std::tuple(prize.equip.size(), prize.items.size()), std::tuple(2, 1));
    EXPECT_EQ(std::tuple(prize.equip[0].piece->eid, prize.items[0].itemid), std::tuple(7, 11));
    const Drop& sold = prize.equip[1];
    EXPECT_EQ(std::tuple(sold.star, sold.soldFor, sold.stones), std::tuple(3, 90, 6));
}

TEST_F(Logs, AMultiLogEndsAsItsLastFight) {
    // The first fight is won with 9 experience, the second lost with 0. Expecting 0 rules out both
    // a sum and the first prize. "9,9" also shows that a prize may end before its list.
    const auto log =
        FightLog::read(tables, replyOf(R"([1,{"logtype":"multi","log":[)" + Script{.prize = "9,9"}.log() +
                                       "," + Script{.result = 0}.log() + "]}]"));
    EXPECT_EQ(log.fights.size(), 2);
    EXPECT_EQ(log.resultData.result, BattleResult::Lost);
    EXPECT_EQ(log.resultData.prize.exp, 0);
}

TEST(Pictures, FollowFromTheTable) {
    EXPECT_EQ(getAniIndex(10501), "10105");
    EXPECT_EQ(getAniIndex(13003, 9), "13003_f");
    EXPECT_EQ(getAniIndex(13003, 4), "13003_q");
    EXPECT_THROW(getAniIndex(10004), Error);
    // A zero first argument gives 0 instead of a picture number.
    EXPECT_EQ(getHeroAniIndex(3, 2), 13006);
    EXPECT_EQ(getHeroAniIndex(0, 1), 0);

    int rows = 0;
    // Pins the size of the picture table, so a row added in this range means raising the count.
    for (int picture = 10000; picture < 15000; ++picture) rows += hasPicture(picture);
    EXPECT_EQ(rows, 103);

    using enum BattleType;
    // Map 8 appears with six types and five different images, so the type matters as much as the
    // map.
    for (const auto& [mapId, type, number] : {std::tuple{8, Pve, "000"},
                                              {7, Pvb, "003"},
                                              {8, Pvp, "1004"},
                                              {8, Pet, "1004"},
                                              {8, Pvt, "004"},
                                              {8, DoTower, "1001"},
                                              {8, CvcReplay, "001"}})
        EXPECT_EQ(getBattleBGImgPath(mapId, type), fmt::format("res/battle/map/map_{}.jpg", number));
}

TEST(Formation, IsASlantedLineOrRanksAroundTheHero) {
    const Rect field{20, 200, 600, 750};
    const auto expectAt = [](const Place& place, double x, double y, double scale) {
        EXPECT_NEAR((place.position - Vec2(x, y)).length(), 0, 1e-6)
            << place.position.x << ", " << place.position.y;
        EXPECT_NEAR(place.scale, scale, 1e-9);
    };
    // The two differ in nothing but the picture, which is enough to give the hero a scale of 0.9
    // in both formations.
    const RoleData monster{.picIndex = 10001}, hero{.picIndex = 13001};

    // In a line the second figure stands 40 left of and 200 below the first. Five monsters shrink
    // to 0.6, where one beside a hero keeps 1.
    const auto pair = placeSide(field, Side::Player, {hero, monster}, false);
    expectAt(pair[0], 156, 450, 0.9);
    expectAt(pair[1], 116, 250, 1);
    expectAt(placeSide(field, Side::Enemy, std::vector(5, monster), false)[0], 364, 510, 0.6);

    // In ranks the monsters share the hero's x here, 225 and 135 below him, already at 0.6
    // although the side has four roles.
    const auto crowd = placeSide(field, Side::Player, {hero, monster, monster, monster}, true);
    expectAt(crowd[0], 164, 445, 0.9);
    expectAt(crowd[1], 164, 220, 0.6);
    expectAt(crowd[3], 164, 310, 0.6);
    expectAt(placeSide(field, Side::Enemy, std::vector(10, monster), true)[0], 404, 320, 0.6);
}

} // namespace
} // namespace ember::battle
