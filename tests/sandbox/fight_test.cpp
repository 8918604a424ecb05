/*
 * Fights run in the sandbox, are turned into the reply that the client gets, read back by the
 * client's own log reader and compared with what the sandbox says happened. Replay walks the
 * parsed log with its own copy of every fighter's bars, so a slip in the writing or in the reading
 * shows up as a difference at the end. The fixture's dice start from a fixed seed and are shared
 * by the fights that a test starts directly, so the order of calls decides the outcomes. Further
 * tests cover win rates, wounds carried through a series, and what map and boss commands pay and
 * unlock.
 */
#include <set>

#include "battle/fight_log.h"
#include "sandbox/fight_reply.h"
#include "sandbox/realm_fixture.h"

namespace sandbox {
namespace {

namespace battle = ember::battle;
using battle::DamageType;

/// Follows the bars of a fight as the client moves them, and notes what it meets on the way.
struct Replay {
    // Held by reference, so the tables must outlive the replay; those of clientTables() are a
    // member of the test.
    const ember::ConfigData& tables;
    std::map<int, battle::RoleData> roles;
    // Ordered, so that ElementsAre can list them ascending. They gather over all the fights
    // played, while roles starts anew with each.
    std::set<int> damageKinds, targetKinds, actingBuffKinds;
    int resists = 0;

    // Seats the players from 10 and the enemies from 20, the ids by which the actions name them,
    // then gives each action to the operator() for its type. A new type of action needs an
    // overload here before this compiles.
    void play(const battle::Fight& fight) {
        roles.clear();
        // Three players sit at 10, 11 and 12. An eleventh would get id 20, which the first enemy
        // then overwrites.
        for (int id = 10; const auto& role : fight.players) roles[id++] = role;
        for (int id = 20; const auto& role : fight.enemies) roles[id++] = role;
        for (const auto& step : fight.steps) {
            for (const auto& action : step) std::visit(*this, action);
        }
    }

    // Overkill and excess healing are cut off: with 30 of 100 life, a change of -50 leaves 0 and
    // one of +90 gives 100. The check comes before the change, so the blow that fells a role is
    // accepted and anything that touches it later fails.
    void change(int id, Amount life, Amount mana) {
        battle::RoleData& role = roles.at(id);
        EXPECT_GT(role.currentHp, 0) << "the fallen take no part";
        role.currentHp = std::clamp<Amount>(role.currentHp + life, 0, role.maxHp);
        role.currentMp = std::clamp<Amount>(role.currentMp + mana, 0, role.maxMp);
    }

    void operator()(const battle::Attack& attack) {
        const auto& skill = tables.cfgSkill[attack.skill];
        targetKinds.insert(skill["starget"].integer());
        // Called even when the skill costs nothing, since change also checks that the attacker
        // still stands.
        change(attack.attacker, 0, attack.mpFree ? 0 : -skill["mp"].whole());
        for (const auto& [target, kind, value] : attack.hits) {
            damageKinds.insert(static_cast<int>(kind));
            switch (kind) {
            // These move no bar, yet the target must be alive to receive them.
            case DamageType::Miss:
            case DamageType::Buff:
            case DamageType::MagicShield: change(target, 0, 0); break;
            case DamageType::HealHp: change(target, value, 0); break;
            case DamageType::HealMp: change(target, 0, value); break;
            case DamageType::DamageMp: change(target, 0, -value); break;
            // All remaining kinds are damage to life and carry a positive amount: 25 becomes a
            // change of -25.
            default: change(target, -value, 0);
            }
        }
    }

    void operator()(const battle::BuffEffect& effect) {
        const int kind = tables.cfgBuff[effect.buff]["type2"].integer();
        actingBuffKinds.insert(kind);
        // The comparisons count as 1 or 0, which gives each kind its sign and its bar: 4 and 9 add
        // life, 2 takes it, 5 adds mana, 3 takes it. A value of 40 with kind 2 is 40 * (0 - 1) =
        // -40 life and no mana. Other kinds only check that the target lives.
        change(effect.target, effect.value * ((kind == 4 || kind == 9) - (kind == 2)),
               effect.value * ((kind == 5) - (kind == 3)));
    }

    void operator()(const battle::Resist&) { ++resists; }
    void operator()(const battle::BuffState& state) { EXPECT_TRUE(tables.cfgBuff.has(state.buff)); }
};

class Fights : public RealmTest {
protected:
    // Goes through text on purpose: the log is built from what would travel to the client, not
    // from the sandbox's own objects.
    battle::FightLog read(const Json& reply) {
        return battle::FightLog::read(clientTables(),
                                      ember::Reply{ember::Value::parse(reply.dump()).value()});
    }

    // Takes a maker of enemies, not a side, so that each fight can meet a freshly rolled pack.
    int winsOfTwenty(const Side& ours, const std::function<Side()>& theirs) {
        int wins = 0;
        for (int count = 0; count < 20; ++count) wins += fight(realm.tables, dice, ours, theirs()).isWon();
        return wins;
    }

    /// A hero of each job, with six skills drawn by lot.
    Side mixedParty(const Player& model) {
        Side party(jobCount, heroFighter(realm, model, {}));
        // The job goes up only after the six draws, so a fighter's skills belong to its own job,
        // beginning with 1. Nothing prevents the same skill from being drawn twice.
        for (int job = 1; Fighter & fighter : party) {
            for (int slot = 0; slot < 6; ++slot)
                fighter.skills.push_back(firstSkillId(job, dice.between(1, 10)));
            fighter.job = job++;
        }
        return party;
    }

    // One sequence serves the whole test: an extra draw early on shifts all later ones, and with
    // them the wins and the kinds that turn up.
    Dice dice{3};
};

TEST_F(Fights, EndInTheClientAsTheyDidInTheSandbox) {
    const Player& model = createPlayer(realm, "late");
    Replay replay{clientTables()};
    for (int count = 0; count < 30; ++count) {
        // Every third fight is against a boss, from 100 at count 0 down to 91 at count 27.
        const Side enemies = count % 3 == 0 ? Side{campaignBoss(realm, 100 - count / 3)} : mixedParty(model);
        const Fight fought = fight(realm.tables, dice, mixedParty(model), enemies);
        const auto log = read(singleFightReply("pvp", fought));
        replay.play(log.fights.at(0));
        // A fight lasts one second more than its log has steps: 12 steps go with 13 seconds.
        EXPECT_EQ(std::ssize(log.fights[0].steps) + 1, fought.seconds);
        for (int side = 0; side < 2; ++side) {
            // Begins at 10 or 20, the seats given out by play, and moves on only after both bars
            // have been compared.
            for (int id = 10 * (side + 1); const Fighter& fighter : fought.after.at(side)) {
                EXPECT_EQ(replay.roles.at(id).currentHp, fighter.maxLife() - fighter.lifeLost);
                EXPECT_EQ(replay.roles.at(id++).currentMp, fighter.maxMana() - fighter.manaLost);
            }
        }
    }
    // Compared whole: in the thirty fights each listed kind must occur and no other may.
    EXPECT_THAT(replay.damageKinds, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 17, 22, 23));
    EXPECT_THAT(replay.targetKinds, testing::ElementsAre(10, 11, 12, 13, 21, 22, 23, 24));
    // Any other kind of buff would be an error in the client.
    EXPECT_THAT(replay.actingBuffKinds, testing::ElementsAre(2, 3, 4, 5, 6, 9));
    EXPECT_GT(replay.resists, 0);
}

TEST_F(Fights, FollowTheSeed) {
    const Player& player = createPlayer(realm, "mid");
    // Takes the dice by value, so each call begins at the start of its seed's sequence.
    const auto logOf = [&](Dice seeded) {
        return singleFightReply("pvb", fight(realm.tables, seeded, partyOf(realm, player, player.pvbskill),
                                             {campaignBoss(realm, 22)}));
    };
    EXPECT_EQ(logOf({1}), logOf({1}));
    EXPECT_NE(logOf({1}), logOf({2}));
}

TEST_F(Fights, FollowFromWhatIsWorn) {
    for (const char* account : {"mid", "late"}) {
        Player& player = createPlayer(realm, account);
        const auto pack = [&] { return mapMonsters(realm, dice, player.nowmid); };
        EXPECT_GE(winsOfTwenty(partyOf(realm, player, player.skill), pack), 17) << account;
        // The party is built again below, since one made earlier would still fight with its
        // equipment.
        player.pieces.clear();
        EXPECT_LE(winsOfTwenty(partyOf(realm, player, player.skill), pack), 3) << account;
    }
}

TEST_F(Fights, InASeriesCarryWoundsOverAndEndAtTheFirstDefeat) {
    const Player& player = createPlayer(realm, "mid");
    const Side easy{campaignBoss(realm, 18)}, hopeless{campaignBoss(realm, 100)};
    // Three enemies are given, but the second cannot be beaten, so the third fight never takes
    // place.
    const auto fights =
        fightSeries(realm.tables, dice, {heroFighter(realm, player, player.skill)}, {easy, hopeless, easy});
    const auto log = read(multiFightReply("dailyAct", fights, {{14, 2}}));
    ASSERT_EQ(log.fights.size(), 2);
    const auto& wounded = log.fights[1].players.at(0);
    EXPECT_LT(wounded.currentHp, wounded.maxHp);
    EXPECT_EQ(wounded.maxHp - wounded.currentHp, fights[0].after[0][0].lifeLost);
    EXPECT_EQ(log.resultData.result, battle::BattleResult::Lost);
    EXPECT_EQ(log.resultData.prize.items.at(0).count, 2);
}

TEST_F(Fights, OnAMapPayExactlyWhatTheyReport) {
    Player& player = createPlayer(realm, "mid");
    // One flag for each quality, where 1 means sell: white, the first, is kept and green, the
    // second, is sold. The test needs drops of both fates.
    player.sellstar2 = "0,1,1,1";
    int kept = 0, sold = 0;
    for (int count = 0; count < 60; ++count) {
        const Player before = player;
        const Json reply = send(player, "pve", 10);
        battle::Prize prize = read(reply).resultData.prize;
        for (const auto& drop : prize.equip) {
            ++(drop.piece ? kept : sold);
            // Coins for sold drops are reported with the drop, apart from the prize's own: 100 in
            // the prize and a drop sold for 7 must raise the player's coins by 107.
            prize.coin += drop.soldFor;
            EXPECT_TRUE(!drop.piece || player.pieces.at(drop.piece->eid).uid == drop.piece->uid);
        }
        EXPECT_EQ(player.uexp - before.uexp, prize.exp);
        EXPECT_EQ(player.ucoin - before.ucoin, prize.coin);
        EXPECT_EQ(countOf(player, item::stones) - countOf(before, item::stones), prize.jinghua);
        for (const auto& found : prize.items)
            EXPECT_EQ(countOf(player, found.itemid) - countOf(before, found.itemid), found.count);
        EXPECT_EQ(reply[1]["stat"][0], 100);
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(sold, 0);
    EXPECT_EQ(player.nowmid, 10);
}

TEST_F(Fights, AgainstTheNextBossOpenTheNextMap) {
    Player& player = newHero();
    // A new hero may fight on map 1 alone, so no map, the next one and one past the hundredth are
    // all refused, with 0 as the first element.
    for (const int closed : {0, 2, 101}) {
        EXPECT_EQ(send(player, "pve", closed)[0], 0);
        EXPECT_EQ(send(player, "pvb", closed)[0], 0);
    }
    for (int count = 0; count < 3; ++count) send(player, "pve", 1);
    EXPECT_EQ(read(send(player, "pvb", 1)).resultData.newMapId, 2);
    EXPECT_EQ(send(player, "pvb", 1)[0], 0);
    EXPECT_EQ(send(player, "pve", 2)[0], 1);

    // Jumps to a boss far too strong for a new hero: a defeat pays no coins and opens nothing.
    player.umid = 50;
    const auto lost = read(send(player, "pvb", 50)).resultData;
    EXPECT_EQ(lost.result, battle::BattleResult::Lost);
    EXPECT_EQ(lost.prize.coin, 0);
    EXPECT_EQ(player.umid, 50);
}

} // namespace
} // namespace sandbox
