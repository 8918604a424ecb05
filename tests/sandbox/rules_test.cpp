/*
 * The sandbox's rules are called straight on the realm, or through posted commands where the
 * sender's key matters, and judged by what they leave behind in the player. Tests about saving
 * compare whole worlds as text, so any state that is lost or changed by mistake shows. Others hold
 * the sandbox's sums against the client's formulas, and check the ready-made accounts and computer
 * players with which a world is filled.
 */
#include "model/user_props.h"
#include "sandbox/realm_fixture.h"
#include "sandbox/rules/population.h"
#include "sandbox/rules/world_map.h"

namespace sandbox {
namespace {

using Rules = RealmTest;

TEST_F(Rules, ACommandNeedsItsSendersKey) {
    const Player& player = newHero();
    // A second call makes a second player with a key of its own, though the account name is the
    // same.
    const Player& other = newHero();
    // A missing key, another player's key and a uid that the key does not belong to are refused in
    // the envelope itself, before the fight can pay experience. The last check shows that the same
    // command passes with the right key.
    for (const auto& key : {std::string(), other.uidkey})
        EXPECT_EQ(post("pve", player.uid, key, "[1]")[0], 0);
    EXPECT_EQ(post("pve", 5, player.uidkey, "[1]")[0], 0);
    EXPECT_EQ(player.uexp, 0);
    EXPECT_EQ(post("pve", player.uid, player.uidkey, "[1]")[0], 1);
}

TEST_F(Rules, ASavedWorldGoesOnAsItWouldHave) {
    const Amount uid = createPlayer(realm, "late").uid;
    // Looks the player up at each call, because replacing realm.world destroys the players that a
    // kept reference would point to.
    const auto fightOnce = [&] { return send(realm.world.players.at(uid), "pve", 80); };
    fightOnce();
    const std::string saved = realm.world.save();
    const Json next = fightOnce();
    const std::string after = realm.world.save();

    realm.world = World::load(saved);
    // The loaded world must give the same next fight and then save to the same text, so the save
    // has to include the state of its dice.
    EXPECT_EQ(fightOnce(), next);
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole worlds.
    EXPECT_TRUE(realm.world.save() == after);
}

TEST_F(Rules, ANewWorldIsTheSeededOneWhateverAnotherSandboxOfTheProcessDidToItsOwn) {
    const std::string seeded = realm.world.save();
    newHero();
    world::setCell(realm, {.x = 1, .y = 1, .type = world::type::food, .level = 1});
    const Sandbox next(engine().resources.packagedFolder(), 1, realm.now, 7);
    EXPECT_TRUE(next.realm.world.save() == seeded);
    // Shows that the two changes above do reach the save; otherwise the comparison before it would
    // prove nothing.
    EXPECT_FALSE(realm.world.save() == seeded);
}

TEST_F(Rules, APriceIsTakenWholeOrNotAtAll) {
    Player& player = newHero();
    player.ucoin = 100;
    player.items = {{item::stones, 5}};
    // Each price fails in its own way: six stones where there are five, 3 + 3 stones in two
    // entries that would each pass alone, an item the player lacks, and a negative amount. In the
    // first and third the coins could be paid, so a charge that took as it went would leave 50.
    const Goods refused[] = {{{item::coins, 50}, {item::stones, 6}},
                             {{item::stones, 3}, {item::stones, 3}},
                             {{item::coins, 50}, {999, 1}},
                             {{item::coins, -50}}};
    for (const Goods& price : refused) {
        EXPECT_THROW(charge(realm, player, price), Refusal);
        EXPECT_EQ(player.ucoin, 100);
        EXPECT_EQ(countOf(player, item::stones), 5);
    }
    charge(realm, player, {{item::coins, 50}, {item::stones, 5}});
    EXPECT_EQ(player.ucoin, 50);
    EXPECT_EQ(bagCount(player), 0);
}

TEST_F(Rules, ExperienceRaisesTheLevelUpToTheLast) {
    Player& player = newHero();
    // Level 2 begins at 240 experience: 239 is one short. The last grant goes far past the end of
    // the table and must stop at level 100.
    grant(realm, player, {{item::experience, 239}});
    EXPECT_EQ(player.ulv, 1);
    grant(realm, player, {{item::experience, 1}});
    EXPECT_EQ(player.ulv, 2);
    grant(realm, player, {{item::experience, 1'000'000'000'000}});
    EXPECT_EQ(player.ulv, 100);
}

TEST_F(Rules, ADropIsSoldWhenItIsUnwantedOrTheBagIsFull) {
    Player& player = newHero(1);
    const auto isKept = [&](int star, int job) {
        Piece piece = rollPiece(realm, 10, star, job);
        const Amount coins = player.ucoin;
        // keepOrSell gives something true for a sold piece. The two checks after it make the
        // outcomes exclude each other: a kept piece is stored and pays nothing, a sold one pays
        // and is not stored.
        const bool kept = !keepOrSell(realm, player, piece);
        EXPECT_EQ(player.pieces.contains(piece.eid), kept);
        EXPECT_EQ(player.ucoin == coins, kept);
        return kept;
    };
    player.sellstar2 = "0,1,0,0";
    EXPECT_TRUE(isKept(quality::white, 2));
    EXPECT_FALSE(isKept(quality::green, 1));
    // Now a white piece for job 2 is sold, because the hero has job 1; an orange one is still
    // kept.
    player.selljob = 1;
    EXPECT_FALSE(isKept(quality::white, 2));
    EXPECT_TRUE(isKept(quality::orange, 2));
    // Makes the bag exactly as large as its content, so that even an orange piece of the hero's
    // own job finds no place.
    player.bag = bagCount(player);
    EXPECT_FALSE(isKept(quality::orange, 1));
}

TEST_F(Rules, TheClientsPanelShowsWhatTheSandboxFightsWith) {
    const Player& player = createPlayer(realm, "late");
    // The client sums its panel from three sources: the base values of job and level, the worn
    // pieces and the horse. The sandbox's totals must agree with it within 0.01.
    const ember::Props panel = getPanelProps(clientTables(), player.ulv,
                                             {ember::getBaseProps(player.ujob, player.ulv),
                                              ember::Props::parse(statsText(wornStats(realm, player, 0))),
                                              ember::horseProps(statsText(horseStats(player)))});
    for (const auto& [id, value] : totalStats(realm, player, 0)) EXPECT_NEAR(panel[id], value, 0.01) << id;

    const Piece belt{.p1 = stat::life, .p1value = 777};
    for (int uplv = 0; uplv <= 20; ++uplv)
        EXPECT_EQ(pieceStats(belt, uplv).at(stat::life), ember::getRealPvalue(777, uplv)) << uplv;
}

TEST_F(Rules, TheReadyMadeAccountsAreAsPromised) {
    EXPECT_EQ(uinfo(realm, createPlayer(realm, "new"))["ujob"], 0);
    const Player& mid = createPlayer(realm, "mid");
    EXPECT_EQ(std::tuple(mid.ulv, mid.umid, mid.partners.size()), std::tuple(30, 22, 2));
    const Player& late = createPlayer(realm, "late");
    // The bag of this account is exactly full, 250 of 250, so whoever uses it to test drops must
    // make room first.
    EXPECT_EQ(std::tuple(late.ulv, late.bag, bagCount(late), late.partners.size()),
              std::tuple(80, 250, 250, 3));
    for (const Player* player : {&mid, &late}) {
        EXPECT_EQ(wornBy(*player, 0).size(), 10);
        for (const Partner& partner : player->partners)
            EXPECT_EQ(wornBy(*player, partner.partnerid).size(), 10);
        for (const auto& [itemid, count] : player->items)
            EXPECT_TRUE(clientTables().cfgItem.has(itemid)) << itemid;
    }
}

} // namespace
} // namespace sandbox

namespace sandbox {
namespace {

TEST_F(Rules, TheComputerPlayersAreSeededOnceAndLogInAsNobody) {
    const auto computers = [&] {
        std::vector<std::string> names;
        // Computer players are told from people by their empty account name.
        for (const auto& [uid, player] : realm.world.players) {
            if (player.account.empty()) names.push_back(player.uname);
        }
        return names;
    };
    const auto seeded = computers();
    EXPECT_THAT(seeded, testing::Contains("北境之狼"));
    const Amount wolfId = computerNamed(realm, "北境之狼");
    const Player& wolf = realm.world.players.at(wolfId);
    EXPECT_EQ(wolf.ulv, 80);
    EXPECT_GT(power(realm, wolf), power(realm, realm.world.players.at(computerNamed(realm, "无名小卒"))));
    // The seeded players must not shift the uids of people: the first account made still gets
    // 10001.
    EXPECT_EQ(createPlayer(realm, "someone").uid, 10001);

    // Adopting a world that already has its computer players must not add a second set.
    server().adopt(World::load(realm.world.save()));
    EXPECT_EQ(computers(), seeded);
    EXPECT_EQ(post("getUinfo", wolfId, "", "{}")[0], 0);
}

} // namespace
} // namespace sandbox
