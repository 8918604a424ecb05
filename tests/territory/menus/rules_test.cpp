/*
 * Checks the rules behind the cell menus as plain functions, without a client or server. A cell
 * and a viewer give the menu's kind; the kind with the same two and some extra facts gives the
 * buttons in order. The other tests cover the numbers and choices that the menus and marches rest
 * on: scout prices, raised stock, frame positions, the order of watched fights, payment of a move
 * and the target of a march. The expected values are written out, so a changed rule shows up here
 * first.
 */
#include <gtest/gtest.h>

#include "features/territory/menus/rules.h"
#include "features/territory/menus/watching.h"

namespace ember::territory {
namespace {

// The three ids differ from one another and from 0, which stands for no player or no club.
constexpr Amount me = 42, myClub = 7, otherClub = 9;

// The posts used in the cases are 1 for a member, 100 for a deputy and 1000 for the leader. The
// last pair is the viewer's home, (50, 50).
Viewer member(int post = 1) {
    return {me, myClub, post, {50, 50}};
}
Viewer loner() {
    return {me, 0, 0, {50, 50}};
}

// The cell lies at (10, 12), away from the viewer's home, so a home made here is not taken for the
// viewer's own. Level defaults to 1; cases for an empty base or an inactive gateway have to pass
// 0.
WorldCell at(int type, Amount uid = 0, Amount cid = 0, int level = 1) {
    WorldCell cell;
    cell.x = 10;
    cell.y = 12;
    cell.type = type;
    cell.uid = uid;
    cell.cid = cid;
    cell.level = level;
    return cell;
}

// Joins the captions with single spaces, so one comparison covers which buttons there are, their
// number and their order. No buttons give an empty string, as for the boss.
std::string captions(const std::vector<MenuButton>& buttons) {
    std::string joined;
    for (const auto& button : buttons)
        joined += std::string(joined.empty() ? "" : " ") + std::string(button.caption);
    return joined;
}

struct MenuCase {
    const char* what;
    WorldCell cell;
    Viewer viewer;
    CellFacts facts;
    MenuKind kind;
    const char* buttons;
};

// The kind depends on cell and viewer alone; the facts reach only buttonsOf. An enemy's flag and
// an own one are therefore both MenuKind::Flag and differ just in their buttons.
TEST(CellMenus, OfferTheButtonsOfEachKindAndRelation) {
    // The holder (cid) and the builder (buildcid) vary separately: a statue built by club 9 and
    // held by club 7 can be pulled down by the leader of 7, while one both built and held by 7 can
    // be moved.
    auto statue = [](Amount cid, Amount buildcid) {
        auto cell = at(cell::statue, 0, cid);
        cell.buildcid = buildcid;
        return cell;
    };
    auto treasure = at(cell::treasure, me);
    auto home = at(cell::home, me, myClub);
    // Puts the cell on the viewer's home at (50, 50), which is what makes it MenuKind::Home rather
    // than a clubmate's home.
    home.x = 50;
    home.y = 50;
    // canWatch does not by itself bring 观战: at an own empty base in another's territory the deputy
    // gets it, a plain member does not.
    const CellFacts enemy{.enemy = true}, watched{.canWatch = true},
        enemyWatched{.enemy = true, .canWatch = true};
    // Neighbouring cases mostly differ in one input, so a failure points at the rule. For example,
    // a castle of club 9 offers 驻守 to a member of club 7 once takenByOwnClub is set, though its
    // cid is still 9.
    const std::vector<MenuCase> cases{
        {"empty ground", at(cell::empty), member(), {}, MenuKind::Empty, "迁移"},
        {"a treasure spot of another", at(cell::treasure, 5), member(), {}, MenuKind::Empty, "迁移"},
        {"the player's treasure spot", treasure, member(), {}, MenuKind::Empty, "迁移 挖掘"},
        {"statue of the own club, leader",
         statue(myClub, myClub),
         member(1000),
         {},
         MenuKind::Statue,
         "膜拜记录 迁移"},
        {"statue of the own club, member",
         statue(myClub, myClub),
         member(),
         {},
         MenuKind::Statue,
         "膜拜记录 膜拜"},
        {"statue of another club, leader",
         statue(otherClub, otherClub),
         member(1000),
         {},
         MenuKind::Statue,
         "膜拜记录"},
        {"another's statue held by the own club, leader",
         statue(myClub, otherClub),
         member(1000),
         {},
         MenuKind::Statue,
         "膜拜记录 拆除"},
        {"another's statue held by the own club, member",
         statue(myClub, otherClub),
         member(),
         {},
         MenuKind::Statue,
         "膜拜记录"},
        {"the own home, whatever it says", home, member(), {}, MenuKind::Home, "状态 科技"},
        {"a boss", at(cell::boss), member(), {}, MenuKind::Boss, ""},
        {"an enemy's flag", at(cell::flag), member(), enemy, MenuKind::Flag, "说明 侦查 占领"},
        {"an own flag, watched", at(cell::flag), member(), watched, MenuKind::Flag, "说明 查看 驻守 观战"},
        {"an enemy's empty base", at(cell::catapult, 0, 0, 0), member(), enemy, MenuKind::CatapultBase,
         "说明 侦查 占领"},
        {"an enemy's base with a catapult, watched", at(cell::catapult, 0, 0, 2), member(), enemyWatched,
         MenuKind::CatapultBase, "击杀记录 侦查 占领 观战"},
        {"own empty base in another's territory, deputy",
         at(cell::catapult, 0, myClub, 0),
         member(100),
         {},
         MenuKind::CatapultBase,
         "说明 查看 驻守 安放投石机"},
        {"the same, watched", at(cell::catapult, 0, myClub, 0), member(100), watched, MenuKind::CatapultBase,
         "说明 查看 驻守 安放投石机 观战"},
        {"the same, a member", at(cell::catapult, 0, myClub, 0), member(), watched, MenuKind::CatapultBase,
         "说明 查看 驻守"},
        {"own empty base in own territory, watched",
         at(cell::catapult, 0, myClub, 0),
         member(1000),
         {.castleClubOwn = true, .canWatch = true},
         MenuKind::CatapultBase,
         "说明 查看 驻守 观战"},
        {"an own gateway", at(cell::gateway, 0, myClub, 0), member(), {}, MenuKind::Gateway, "说明"},
        {"another's inactive gateway",
         at(cell::gateway, 0, otherClub, 0),
         member(),
         {},
         MenuKind::Gateway,
         "说明 激活"},
        {"another's active gateway",
         at(cell::gateway, 0, otherClub, 1),
         member(),
         {},
         MenuKind::Gateway,
         "说明"},
        {"an own super point",
         at(14, 0, myClub),
         member(),
         {},
         MenuKind::SuperPoint,
         "说明 查看采集状态 采集"},
        {"another's super point",
         at(15, 0, otherClub),
         member(),
         {},
         MenuKind::SuperPoint,
         "说明 查看采集状态"},
        {"an own resource flag",
         at(cell::resourceFlag),
         member(),
         {},
         MenuKind::ResourceFlag,
         "说明 查看 驻守"},
        {"an enemy's resource flag", at(cell::resourceFlag), member(), enemy, MenuKind::ResourceFlag,
         "说明 侦查 占领"},
        // Without an owner a castle is still a castle, never a field to collect.
        {"a castle of nobody", at(cell::castle), member(), {}, MenuKind::Castle, "侦查 攻打 特权"},
        {"a castle cell of nobody", at(cell::castlePart), loner(), {}, MenuKind::Castle, "侦查 攻打 特权"},
        {"a castle of the own club, watched", at(cell::castle, 0, myClub), member(), watched,
         MenuKind::Castle, "查看 驻守 特权 观战"},
        {"a castle taken by the own club",
         at(cell::castle, 0, otherClub),
         member(),
         {.takenByOwnClub = true},
         MenuKind::Castle,
         "查看 驻守 特权"},
        {"a free field", at(2), member(), {}, MenuKind::FreeField, "采集"},
        {"a field the player occupies", at(1, me, otherClub), member(), {}, MenuKind::Own, "查看 召回"},
        {"a field of the own club", at(3, 77, myClub), member(), {}, MenuKind::Own, "查看"},
        {"a home of the own club", at(cell::home, 77, myClub), member(), {}, MenuKind::Own, "查看"},
        {"an enemy's field", at(1, 77, otherClub), member(), {}, MenuKind::Enemy, "侦查 占领"},
        {"an enemy's home", at(cell::home, 77, otherClub), member(), {}, MenuKind::Enemy, "侦查 攻打"},
        {"a home of a loner, for a loner", at(cell::home, 77, 0), loner(), {}, MenuKind::Enemy, "侦查 攻打"},
    };
    for (const auto& test : cases) {
        // Adds the case's name to a failure, since the checks share the same two lines for the
        // whole table.
        SCOPED_TRACE(test.what);
        const auto kind = menuKindOf(test.cell, test.viewer);
        EXPECT_EQ(kind, test.kind);
        EXPECT_EQ(captions(buttonsOf(kind, test.cell, test.viewer, test.facts)), test.buttons);
    }
}

TEST(CellMenus, PlaceAFourthButtonBesideTheTopOne) {
    // Without the enemy fact the flag counts as friendly, giving 说明, 查看, 驻守 and 观战, so index 3 is
    // the added watch button.
    const auto flag = buttonsOf(MenuKind::Flag, at(cell::flag), member(), {.canWatch = true});
    ASSERT_EQ(flag.size(), 4U);
    // The third button leaves the middle to make room, and the two stand mirrored around 0.5: 0.5
    // + 0.25 and 0.5 - 0.25.
    EXPECT_EQ(flag[2].at, Vec2(0.75, 0.9));
    EXPECT_EQ(flag[3].at, Vec2(0.25, 0.9));

    const auto base =
        buttonsOf(MenuKind::CatapultBase, at(cell::catapult, 0, myClub, 0), member(1000), {.canWatch = true});
    // Here 安放投石机 is the fourth button and 观战 the fifth. The third and fourth move further out,
    // 0.33 to either side of the middle, and the fifth takes the top centre.
    ASSERT_EQ(base.size(), 5U);
    EXPECT_EQ(base[2].at, Vec2(0.83, 0.85));
    EXPECT_EQ(base[3].at, Vec2(0.17, 0.85));
    EXPECT_EQ(base[4].at, Vec2(0.5, 1));
}

TEST(CellMenus, DrawTheViewOfOwnCellsAndTheMoveToEmptyGroundApart) {
    // The same caption can carry different pictures: 查看 is btn_84 on an own cell but btn_95 on a
    // flag, and 迁移 is btn_87 on empty ground but btn_118 on a statue.
    EXPECT_EQ(buttonsOf(MenuKind::Own, at(1, 77, myClub), member())[0].picture, "res/ui/button2/btn_84.png");
    EXPECT_EQ(buttonsOf(MenuKind::Flag, at(cell::flag), member())[1].picture, "res/ui/button2/btn_95.png");
    EXPECT_EQ(buttonsOf(MenuKind::Empty, at(0), member())[0].picture, "res/ui/button2/btn_87.png");
    auto statue = at(cell::statue, 0, myClub);
    statue.buildcid = myClub;
    EXPECT_EQ(buttonsOf(MenuKind::Statue, statue, member(1000))[1].picture, "res/ui/button2/btn_118.png");
}

TEST(CellMenus, JudgeTheGuildsOfObjects) {
    EXPECT_FALSE(isEnemyObject(0, 0, loner())); // a flag of nobody is no enemy's for a loner
    EXPECT_TRUE(isEnemyObject(0, otherClub, member()));
    EXPECT_FALSE(isEnemyObject(0, myClub, member()));
    // The first club, when it is not 0, outranks the second: an object of club 7 taken by club 9
    // is an enemy's, and one of club 9 taken by club 7 is not.
    EXPECT_TRUE(isEnemyObject(otherClub, myClub, member()));
    EXPECT_FALSE(isEnemyObject(myClub, otherClub, member()));

    // Nobody's flag is neither an enemy's nor an own one for a loner: 0 equal to 0 must not pass
    // as a shared club. The two functions are therefore not opposites of each other.
    EXPECT_FALSE(isOwnResourceFlag(0, 0, loner()));
    EXPECT_TRUE(isOwnResourceFlag(0, myClub, member()));
    EXPECT_TRUE(isOwnResourceFlag(myClub, otherClub, member()));
    EXPECT_FALSE(isOwnResourceFlag(otherClub, myClub, member()));
}

TEST(CellMenus, PriceScoutsByHowManyWereMade) {
    // The pairs sit on both sides of several steps, such as 4 and 5, 29 and 30, 49 and 50, so a
    // step moved by one scout is noticed. The count is of scouts already made.
    const std::vector<std::pair<int, Amount>> prices{{0, 0},     {4, 0},     {5, 100},   {9, 100},
                                                     {10, 200},  {15, 300},  {20, 500},  {25, 1000},
                                                     {29, 1000}, {30, 2000}, {49, 2000}, {50, 5000}};
    for (const auto& [scouts, food] : prices) EXPECT_EQ(scoutPrice(scouts), food) << scouts;
}

TEST(CellMenus, ShowTheStockRaisedByAHeldCastle) {
    // A castle of level 2 raises the stock by 60 percent, 100 to 160. Without a holder (0) or
    // without a known level the stock stays as it is.
    EXPECT_DOUBLE_EQ(stockShown(100, 3, 2), 160);
    EXPECT_DOUBLE_EQ(stockShown(100, 0, 2), 100);
    EXPECT_DOUBLE_EQ(stockShown(100, 3, std::nullopt), 100);
    // Level 1 raises by 40 percent, and the result keeps its fraction: 7 * 1.4 = 9.8.
    EXPECT_DOUBLE_EQ(stockShown(7, 3, 1), 9.8);
}

TEST(CellMenus, SitTheFrameOnTheObjectAndFindTheStatueBlock) {
    auto part = at(cell::castlePart);
    // The part lies at (10, 12), so its anchor is one step back in x, which is (-190.8, 95.4) on
    // the screen. The castle's middle lies 190.8 further in x, and the sum is (0, 95.4).
    part.anchor = CellPos{9, 12};
    EXPECT_DOUBLE_EQ(frameOffset(part).x, 0);
    EXPECT_DOUBLE_EQ(frameOffset(part).y, 95.4);
    EXPECT_DOUBLE_EQ(frameOffset(at(cell::castle)).x, 190.8);
    // The values fit blocks of eight cells counted from 1, with the anchor on the fourth: 1 and 8
    // both give 4, 9 gives 12, and 100 lies in 97 to 104 and is its own anchor.
    EXPECT_EQ(statueBlockAnchor({1, 8}), (CellPos{4, 4}));
    EXPECT_EQ(statueBlockAnchor({9, 100}), (CellPos{12, 100}));
}

} // namespace
} // namespace ember::territory

namespace ember::territory {
namespace {

// The object remembers what it has handed out across several calls of start, so reopening the same
// list does not replay it. 0 means that nothing is left and so cannot serve as a fight's id.
TEST(WatchedFights, PlayEachFightOnceFromTheEndOfTheList) {
    WatchedFights watched;
    EXPECT_EQ(watched.start({7, 8, 9}), 9);
    EXPECT_EQ(watched.next(), 8);
    EXPECT_EQ(watched.next(), 7);
    EXPECT_EQ(watched.next(), 0);
    EXPECT_EQ(watched.start({7, 8, 9}), 0);
    // Only 10 is new. next() then finds 9, 8 and 7 already played and ends at once.
    EXPECT_EQ(watched.start({7, 8, 9, 10}), 10);
    EXPECT_EQ(watched.next(), 0);
    EXPECT_EQ(watched.start({}), 0);
}

TEST(HomeMovePayment, IsFreeInOwnTerritoryAfterTheWaitElseTakeATokenOrDiamonds) {
    // A free move wins even with three tokens in hand, so none is spent. With a wait of 10 left
    // the token is next, and diamonds come last, when no token is held.
    EXPECT_EQ(movePaymentOf(true, 0, 3), MovePayment::Free);
    EXPECT_EQ(movePaymentOf(true, 10, 3), MovePayment::Token);
    EXPECT_EQ(movePaymentOf(false, 0, 0), MovePayment::Diamonds);
    EXPECT_EQ(homePicture(7), 5);
    // Level 0 still gets a picture, the first one.
    EXPECT_EQ(homePicture(0), 1);
    // The raise belongs to the picture, not to the level: level 7 gives picture 5, and that gives
    // 45.
    EXPECT_DOUBLE_EQ(homePictureRaise(homePicture(7)), 45);
    EXPECT_DOUBLE_EQ(homePictureRaise(2), 28);
}

TEST(Marches, GoToTheCentreOfACastleAndAskOnlyWhenTheyAttack) {
    WorldCell part;
    part.type = cell::castlePart;
    part.x = 29;
    part.y = 29;
    part.anchor = CellPos{28, 28};
    // The tapped part (29, 29) is ignored; its anchor (28, 28) plus half a cell both ways is the
    // middle.
    EXPECT_EQ(marchTarget(part), Vec2(28.5, 28.5));
    // The anchor stays set while the type changes to a field, which shows that the type decides:
    // the march now goes to the cell's own (29, 29).
    part.type = cell::food;
    EXPECT_EQ(marchTarget(part), Vec2(29, 29));
    // These kinds make the client ask before it gives up the protection. The kinds in the second
    // loop, such as collecting or guarding, leave it alone and start without a question.
    for (const auto* kind : {"attackM", "attackS", "attackClub", "attackSFlag"})
        EXPECT_TRUE(endsProtection(kind));
    for (const auto* kind : {"collect", "protectClub", "worship", "Boss", "baozang"})
        EXPECT_FALSE(endsProtection(kind));
}

} // namespace
} // namespace ember::territory
