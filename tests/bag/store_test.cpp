/*
 * Checks the bookkeeping behind the bag: loading it from the server's reply, booking rewards and
 * currencies, and deciding whom a piece would help. Results are read from items() and game().user,
 * while changes of dress and marks for new pieces appear in calls(). Pieces are shared handles, so
 * a score changed after own() counts in the next comparison. A wearer's newSlots also steer the
 * marking, since a place listed there is passed over.
 */
#include "bag/bag_test.h"
#include "contracts/game_parts.h"
#include "model/ledger.h"
#include "model/partners.h"
#include "model/party.h"
#include "model/user.h"

namespace ember {
namespace {

using StoreTest = BagTest;
using namespace etype;

TEST_F(StoreTest, GetBagFilesPiecesItemsAndMedals) {
    // Numbers arrive both as text and as numbers, and both must be understood. The reply has to be
    // set before start, which loads the bag.
    replyWith("getBag", R"([1,
        [{"eid":"1","ceid":72001,"etype":"7","ejob":2,"euser":"2"},
         {"eid":2,"ceid":61001,"etype":6,"ejob":1,"euser":50,"euser2":2,"score":90},
         {"eid":3,"ceid":33001,"etype":3,"ejob":3,"euser":51,"euser2":1,"score":70},
         {"eid":4,"ceid":12001,"etype":1,"ejob":2,"euser":0}],
        [{"itemid":"20","count":"3"},{"itemid":7,"count":100},{"itemid":11,"count":0}],
        [{"pid":8,"plv":3,"partnerid":0},{"pid":9,"plv":1,"partnerid":50,"pettype":4}],
        [{"partnerid":51}]])");
    start("mid");

    // For the hero, euser is itself the place within the pair, so a ring with 2 lands in 10. For a
    // partner, euser holds the partner's id and euser2 the place, so a bracer with 2 lands in 9.
    EXPECT_EQ(items().wornId(hero, 10), 1);
    EXPECT_EQ(items().wornId(50, 9), 2);
    EXPECT_EQ(items().wornId(51, 3), 3);
    EXPECT_EQ(items().bagNum(), 2) << "the unworn piece and item 20";
    // The unworn medal is filed under its plv of 3, the worn one under its partner and its
    // pettype.
    EXPECT_TRUE(items().medals.souls[3].contains(8));
    EXPECT_EQ(items().medals.userPartnerSouls[50][4].pid, 9);
    EXPECT_EQ(lowestWornScore(game().party, 1, bracer), 90);
    EXPECT_EQ(lowestWornScore(game().party, 3, belt), std::nullopt) << "its wearer is on the reply's list";
    // Start makes other calls as well, so the test rules out just this mark instead of asking for
    // an empty list.
    EXPECT_THAT(calls(), Not(Contains("mark hero 1"))) << "nothing of it is new";
}

TEST_F(StoreTest, CurrenciesPassThroughAndCountsStopAtZero) {
    startEmpty();
    // A copy, not a reference, so the old balances stay at hand.
    const User before = game().user;
    // Ids 1, 2 and 5 go to the user's balances, the amounts for 0 and -3 are dropped, and the rest
    // become stacks. The false keeps the booking silent, as the check on told() shows.
    game().ledger.addItemArr(RewardItem::parse("1|500,2|-50,5|7,0|9,-3|9,20|4,7|100,3|5"), false);
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_EQ(game().user.ucoin, before.ucoin + 500);
    EXPECT_EQ(game().user.ug, before.ug - 50);
    EXPECT_EQ(game().user.uexp, before.uexp + 7);
    EXPECT_EQ(items().userItems(), (std::map<int, Amount>{{3, 5}, {7, 100}, {20, 4}}));
    // Item 7 is held but takes no cell, which leaves the stacks of 3 and 20.
    EXPECT_EQ(items().bagNum(), 2);

    // Taking 10 from a stack of 4 stops at 0 and does not go negative.
    items().reduceItem(20, 10);
    game().user.s1 = 40;
    EXPECT_EQ(items().getItemCount(20), 0);
    // The stored 5 and the user's s1 of 40 are added together.
    EXPECT_EQ(items().getItemCount(3), 45);
    EXPECT_EQ(items().bagNum(), 1);
}

TEST_F(StoreTest, AnnouncesEachReward) {
    startEmpty();
    // A reward that carries a piece adds the piece itself. The toast rounds the level down to
    // tens, 23 to 20 and 44 to 40, and the word for an artifact replaces the colour.
    game().ledger.addItemArr({{15, 2},
                              {6, 1, make({.eid = 1, .etype = helmet, .lv = 23, .star = 2})},
                              {6, 1, make({.eid = 2, .etype = bracer, .lv = 30, .star = 4, .advp = 13})},
                              {6, 1, make({.eid = 3, .etype = ring, .lv = 44, .star = 4, .advp = 14013})}});
    settle();
    EXPECT_THAT(told(), ElementsAre("获得技能书*2", "获得20级蓝色头盔", "获得30级神器护腕L",
                                    "获得40级双属性神器戒指L"));
    // One stack and three pieces; the stack's count of 2 does not matter.
    EXPECT_EQ(items().bagNum(), 4);
}

TEST_F(StoreTest, ComparesWithTheEmptyOrWeakerSlotOfAPair) {
    startEmpty();
    const auto slots = [this] { return slotsToCompare(game().party, hero, bracer); };
    // Bracers go in places 6 and 9, and the place to compare with comes first. An empty place
    // beats a filled one, and with both empty it is 6.
    EXPECT_THAT(slots(), ElementsAre(6, 9));
    own({.eid = 1, .etype = bracer, .ejob = heroJob, .euser = 1, .score = 50});
    EXPECT_THAT(slots(), ElementsAre(9, 6));
    EXPECT_EQ(lowestWornScore(game().party, heroJob, bracer), 0);
    // With 50 against 50 the order stays 9, 6. Raising one score through the handle then puts the
    // weaker place, 6, in front.
    const Equip second = own({.eid = 2, .etype = bracer, .ejob = heroJob, .euser = 2, .score = 50});
    EXPECT_THAT(slots(), ElementsAre(9, 6));
    second->score = 60;
    EXPECT_THAT(slots(), ElementsAre(6, 9));
    EXPECT_EQ(lowestWornScore(game().party, heroJob, bracer), 50);
    // The lowest score is taken over all wearers with the job, so one bare partner brings it down
    // to 0.
    hire(50, heroJob);
    EXPECT_EQ(lowestWornScore(game().party, heroJob, bracer), 0) << "the partner has none";
}

TEST_F(StoreTest, ANewPieceMarksTheHeroOrElseTheFirstPartnerThatItHelps) {
    startEmpty();
    hire(50, heroJob);
    hire(51, heroJob);
    // Rings go in places 7 and 10. The hero wears 100 and 200 there, partner 50 wears 80 and 60,
    // and partner 51 nothing.
    own({.eid = 1, .etype = ring, .ejob = heroJob, .euser = 1, .score = 100});
    own({.eid = 2, .etype = ring, .ejob = heroJob, .euser = 2, .score = 200});
    own({.eid = 3, .etype = ring, .ejob = heroJob, .euser = 50, .euser2 = 1, .score = 80});
    own({.eid = 4, .etype = ring, .ejob = heroJob, .euser = 50, .euser2 = 2, .score = 60});
    EquipId eid = 10;
    const auto gained = [&](int job, double score) {
        // Gained pieces stay unworn, so the worn scores above are the same in all the cases; a
        // fresh id keeps them from replacing one another.
        items().addEquipToBag(make({.eid = ++eid, .etype = ring, .ejob = job, .score = score}));
        return calls();
    };

    // 150 beats the hero's 100 in place 7. 70 beats none of the hero's rings but does beat the 60
    // in place 10 of partner 50. 10 helps nobody but the bare partner 51.
    EXPECT_THAT(gained(heroJob, 150), ElementsAre("mark hero 7"));
    EXPECT_THAT(gained(heroJob, 70), ElementsAre("mark partner 50 10"));
    EXPECT_THAT(gained(heroJob, 10), ElementsAre("mark partner 51 7"));
    EXPECT_THAT(gained(1, 999), IsEmpty());
    // Place 7 is marked already, so 250 is held against the 200 in place 10.
    game().user.newSlots = {7};
    EXPECT_THAT(gained(heroJob, 250), ElementsAre("mark hero 10"));
    // With both places of the hero marked, the search moves on to the partner, whose place 10 is
    // marked too. That leaves 7, where 250 beats 80.
    game().user.newSlots = {7, 10};
    game().roster.curPartner->newSlots = {10};
    EXPECT_THAT(gained(heroJob, 250), ElementsAre("mark partner 50 7"));
}

TEST_F(StoreTest, AnUpdatedPieceIsWornAgainOrMarked) {
    startEmpty();
    const Equip onHero = own({.eid = 1, .etype = ring, .ejob = heroJob, .euser = 2});
    const Equip onPartner = own({.eid = 2, .etype = boots, .ejob = 1, .euser = 50, .euser2 = 1});
    const Equip spare = own({.eid = 3, .etype = belt, .ejob = heroJob});
    // A worn piece is put on again where it belongs, ring place 2 being 10 and boots 4, while the
    // unworn belt is treated like a new one and marked.
    for (const auto& piece : {onHero, onPartner, spare}) items().updateEquip(piece);
    // An update for an id that the store does not hold is turned down and adds nothing, even
    // though it claims to be worn.
    EXPECT_FALSE(items().updateEquip(make({.eid = 4, .etype = belt, .euser = 1})));
    EXPECT_THAT(calls(), ElementsAre("change 1 10 0", "partner wears 2 4 0", "mark hero 3"));
    EXPECT_EQ(items().userEquips().size(), 3);
}

} // namespace
} // namespace ember
