/*
 * Plays the dark tower through its screen against the sandbox server and compares what is shown,
 * what was sent and what the server recorded. Most tests put a record on the server with
 * enterWith(), which opens the screen anew, then tap and read labels. Where a rare state or an
 * exact answer is needed, replyWith() sets the reply before the tap that asks for it. Fights may
 * end either way, so those tests read the outcome from the record and derive the expected numbers
 * from it.
 */
#include <gmock/gmock.h>

#include "contracts/challenges.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "features/towers/dark_revenge.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/rules/towers.h"
#include "support/client_test.h"

namespace ember {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class DarkTowerTest : public ClientTest {
protected:
    DarkTowerTest() { start("late"); }

    // Gives a reference into the server's own state, so reading it after a tap shows what the
    // server did, and assigning to it changes what the next request finds.
    sandbox::DarkTowerRecord& tower() { return sandbox::stateOf<sandbox::DarkTowerRecord>(player()); }

    /// The player's tower as the server keeps it, shown anew.
    void enterWith(sandbox::DarkTowerRecord record) {
        record.created = true;
        // Robberies are counted from this moment, so none is due on entry and a test can bring one
        // about with passTime().
        record.lastRobbery = server().realm.now();
        tower() = record;
        open("DarkTower");
    }

    void playFight() {
        // A failed ASSERT leaves this helper but not the test that called it, so later checks
        // there still run.
        ASSERT_TRUE(waitUntil([this] { return game().services.get<FightService>().hasShowResult(); }, 600));
        wait(2);
        // The result page stays until it is touched; without this the screen beneath would not be
        // reached.
        touch({320, 568});
        settle();
    }

    void confirm(const std::string& button) {
        tap(button);
        tap("btn_yes");
    }
};

TEST_F(DarkTowerTest, AFirstVisitEntersTheTowerAndMeetsItsFirstEvent) {
    // Opened without enterWith(), so the server has no tower for this player yet and the
    // first-visit page appears.
    open("DarkTower");
    forgetRequests();
    EXPECT_TRUE(shows("img_first"));
    EXPECT_FALSE(shows("btn_explore"));
    EXPECT_THAT(text("pnl_firstText"), HasSubstr("集齐10把钥匙就能打开宝箱获得奖励。"));
    tap("btn_firstgo");
    EXPECT_THAT(commands(), ElementsAre("createMyTower"));
    EXPECT_FALSE(shows("img_first"));
    EXPECT_TRUE(shows("btn_explore"));
    EXPECT_EQ(text("lbl_powerNum"), "10");
}

// A state as the server sends it: every kind of event, and the victory that a won fight shows.
TEST_F(DarkTowerTest, EachEventShowsItsOwnPanel) {
    open("DarkTower");
    // Set before the state below, because the arrival of that state asks for the enemy of the left
    // slot. The trailing 3 is the number of keys at stake and ends up in the gift line as "钥匙*3".
    replyWith("getInfoById", R"([1, {"ulv": 61, "uname": "对手", "zhanli": 5000, "sex": 1, "ujob": 2}, 3])");
    // The three ids show three kinds of slot: 10001 is a player whose card is fetched, 1500 a
    // group of monsters, and 12 a small treasure.
    replyWith("createMyTower", R"([1, {"type": 1, "power": -3, "keys": 4, "leftid": 10001, "middleid": 1500,
        "rightid": 12, "show1": 1, "show2": 1, "show3": 0}])");
    tap("btn_firstgo");
    settle();
    EXPECT_TRUE(shows("pnl_explore1"));
    EXPECT_EQ(text("lbl_powerNum"), "0") << "a negative stamina shows as none";
    EXPECT_EQ(text("lbl_playerinfo1"), "Lv61.对手");
    EXPECT_EQ(text("lbl_playerzhanli1"), "战力:5000");
    EXPECT_EQ(text("lbl_playergift1"), "战胜可获得 神器碎片*1 坐骑进阶石*1 钥匙*3");
    EXPECT_EQ(text("lbl_playerinfo2"), "一大波小怪向你袭来");
    EXPECT_EQ(text("lbl_playergift2"), "战胜可获得 坐骑进阶石*1");
    EXPECT_EQ(text("lbl_playergift3"), "    小份宝物");
    EXPECT_EQ(picture("img_player3"), "res/ui/images2/img_217.jpg");

    // Each row gives a state, the panel it must open and one label on it. With one of three keys
    // bought, the merchant shows "2/3" as what is left. A beaten enemy and a find share
    // pnl_explore2, so the label tells them apart.
    const std::tuple<const char*, const char*, const char*, std::string> events[] = {
        {R"([1, {"type": 2, "buytimes": 1}])", "pnl_explore3", "lbl_hasbuykey", "2/3"},
        {R"([1, {"type": 3, "isopen": 1}])", "pnl_explore4", "lbl_openbox", "10把钥匙"},
        {R"([1, {"type": 1, "iswin": 1, "searchid": 1500, "place": 2}])", "pnl_explore2", "lbl_enemylv",
         "一大波小怪尸体"},
        {R"([1, {"type": 4, "searchid": 0, "place": 3}])", "pnl_explore2", "lbl_getItem2", "钥匙"}};
    for (const auto& [state, panel, label, shown] : events) {
        replyWith("refreshTower", state);
        tap("btn_explore");
        settle();
        EXPECT_TRUE(shows(panel)) << state;
        EXPECT_FALSE(shows("pnl_explore1")) << state;
        EXPECT_EQ(text(label), shown) << state;
    }
    // These two look at the last state of the table, where searchid is 0 and there is no body to
    // search.
    EXPECT_EQ(text("lbl_getItem1"), "技能书");
    EXPECT_FALSE(shows("btn_find"));
}

// The enemy of a slot comes a moment later; by then another event may stand on the screen.
TEST_F(DarkTowerTest, ALateEnemyStaysOutOfTheEventAfterIt) {
    enterWith({.type = 1, .power = 5, .enemy = {1, 1, 1}});
    replyWith("refreshTower", R"([1, {"type": 1, "power": 4, "leftid": 5000001, "show1": 1}])");
    // The hold must come before the tap, or the enemy's answer would arrive at once and not be
    // late.
    wire().hold("getInfoById");
    tap("btn_explore");
    replyWith("refreshTower", R"([1, {"type": 1, "power": 3, "leftid": 1500, "show1": 1}])");
    tap("btn_explore");
    // The answer for player 5000001 arrives while monsters 1500 stand in the same slot, so writing
    // it by slot alone would put a player's name and strength on them.
    wire().release("getInfoById");
    settle();
    EXPECT_EQ(text("lbl_playerinfo1"), "一大波小怪向你袭来");
    EXPECT_EQ(text("lbl_playerzhanli1"), "");
}

TEST_F(DarkTowerTest, AFightIsPlayedAndTheStateReadAgain) {
    enterWith({.type = 1, .power = 3, .enemy = {1, 1, 1}});
    forgetRequests();
    tap("btn_challenge1");
    playFight();
    EXPECT_THAT(sent("doTower"), ElementsAre("[1]"));
    EXPECT_THAT(commands(), Contains("getDarkTowerInfo"));
    EXPECT_EQ(screen(), "DarkTower");
    // A win keeps all 3 points of stamina and opens the search panel; a loss costs one and leaves
    // 2.
    const bool won = tower().iswin == 1;
    EXPECT_EQ(shows("pnl_explore2"), won);
    EXPECT_EQ(text("lbl_powerNum"), won ? "3" : "2");
}

TEST_F(DarkTowerTest, TheMerchantAndTheChestChargeWhatTheyShow) {
    enterWith({.type = 2, .power = 1});
    // Both are taken before the purchases, and the price rises with the level: 5000 coins for each
    // level of the player.
    const Amount coins = game().user.ucoin, price = game().user.ulv * 5000;
    EXPECT_EQ(text("lbl_itemgcost"), std::to_string(price) + "金币");
    for (int bought = 1; bought <= 3; ++bought) tap("btn_buyit");
    EXPECT_EQ(game().user.ucoin, coins - 3 * price);
    EXPECT_EQ(player().ucoin, game().user.ucoin);
    EXPECT_EQ(text("lbl_keyNum"), "3");
    EXPECT_EQ(text("lbl_hasbuykey"), "0/3");
    EXPECT_EQ(picture("btn_buyit"), "res/ui/button/btn_102_01.png");
    // From here the screen must refuse by itself, so the list of requests is emptied first and has
    // to stay empty.
    forgetRequests();
    tap("btn_buyit");
    EXPECT_THAT(toasts(), Contains("当前神秘商人的钥匙都被您买了"));
    EXPECT_TRUE(commands().empty());

    enterWith({.type = 3, .power = 1, .keys = 9});
    tap("btn_open");
    EXPECT_THAT(toasts(), Contains("钥匙不足10把"));
    // The new record also starts with an unopened chest. Opening it takes 10 keys, 22 - 10 = 12,
    // which leaves enough for another try: the refusal below comes from the opened chest, not from
    // missing keys.
    enterWith({.type = 3, .power = 1, .keys = 22});
    const Amount stones = game().items.getItemCount(item::stones);
    tap("btn_open");
    EXPECT_EQ(text("lbl_keyNum"), "12");
    EXPECT_EQ(game().items.getItemCount(item::stones), stones + 30);
    EXPECT_EQ(game().items.getItemCount(60), 0) << "keys never enter the bag";
    forgetRequests();
    tap("btn_open");
    EXPECT_THAT(toasts(), Contains("您已经打开过宝箱"));
    EXPECT_TRUE(commands().empty());
}

TEST_F(DarkTowerTest, ASearchFindsKeysAndThingsAndEndsWithTheKeyEntry) {
    enterWith({.type = 1, .iswin = 1, .power = 1, .keys = 1, .place = 1, .searchid = 1500});
    // The reply grants 2 keys and one kind of thing, so the keys go from 1 to 3. In the list of
    // finds the thing comes first and the keys take the second entry, which leaves the third
    // hidden.
    replyWith("searchKeys", R"([1, 2, [{"itemid": 15, "count": 2}]])");
    tap("btn_find");
    EXPECT_THAT(toasts(), Contains("搜身获得2把钥匙"));
    EXPECT_EQ(text("lbl_keyNum"), "3");
    EXPECT_FALSE(shows("btn_find"));
    EXPECT_EQ(text("lbl_getItem1"), "技能书*2");
    EXPECT_EQ(text("lbl_getItem2"), "钥匙*2");
    EXPECT_FALSE(shows("Image_getItem3"));
}

TEST_F(DarkTowerTest, RobbersTakeKeysAndARevengeTakesThemBack) {
    enterWith({.type = 1, .power = 5, .keys = 6, .enemy = {1, 1, 1}});
    passTime(sandbox::towerRules(server().realm).robEvery + 1);
    tap("btn_head");
    ASSERT_TRUE(isOpen("DarkRevenge"));
    // A copy, because a won revenge removes the robbery from the record while its count and puid
    // are still needed below.
    const auto robbery = tower().robberies.at(0);
    EXPECT_EQ(text("lbl_getkey"), "曾抢走我身上" + std::to_string(robbery.count) + "把钥匙");
    EXPECT_EQ(text("lbl_add"), "(增加10%攻击)");

    // Read after the robbery, so this is what the robbers left; a won revenge must raise the
    // server's count by exactly the stolen number.
    const Amount keys = tower().keys;
    forgetRequests();
    tap("btn_revenge");
    playFight();
    EXPECT_THAT(sent("avengeKillBack"), ElementsAre("[" + std::to_string(robbery.puid) + "]"));
    EXPECT_THAT(commands(), Contains("getAvengeInfo"));
    EXPECT_TRUE(isOpen("DarkRevenge"));
    // The screen's count was read before the robbery, and the revenge adds to it what it took back.
    const bool won = tower().robberies.empty();
    EXPECT_EQ(tower().keys, keys + (won ? robbery.count : 0));
    EXPECT_EQ(text("lbl_keyNum"), std::to_string(6 + (won ? robbery.count : 0)));
    EXPECT_EQ(text("lbl_powerNum"), won ? "5" : "4");
}

// Keeps keys and stamina as two plain numbers, so that booking a revenge can be tested without a
// screen. The purchase calls do nothing, as booking has no need of them here.
class Counters final : public towers::TowerCounters {
public:
    explicit Counters(const Lifetime& owner) : TowerCounters(owner) {}
    Amount nowPower() const override { return power; }
    void autoToBuy() override {}
    void sendBuyPower(Amount, Callback) override {}
    void usePowerBag(Amount) override {}
    void addKeys(Amount more) override { keys += more; }
    void losePower() override { --power; }

    Amount power = 5, keys = 1;
};

TEST(Revenge, BooksTheKeysTakenBackOrThePointThatALossCosts) {
    const Lang tr;
    const struct {
        battle::BattleResult result;
        Amount darkKey;
        Amount keys, power;
        std::optional<std::string> told;
    } ends[] = {{battle::BattleResult::Win, 2, 3, 5, "复仇成功，获得2把钥匙"},
                {battle::BattleResult::Win, 0, 1, 5, std::nullopt},
                {battle::BattleResult::Lost, 0, 1, 4, std::nullopt}};
    // Fresh counters for each case, so every row starts from 5 points and 1 key: a win with 2 keys
    // gives 3, a loss gives 4 points. A win without keys changes nothing and returns no text.
    for (const auto& end : ends) {
        const Lifetime lifetime;
        Counters counters(lifetime);
        const auto told =
            towers::bookRevenge(tr, counters, {.result = end.result, .prize = {.darkKey = end.darkKey}});
        EXPECT_EQ(counters.keys, end.keys);
        EXPECT_EQ(counters.power, end.power);
        EXPECT_EQ(told, end.told);
    }
}

TEST_F(DarkTowerTest, ARobberBelowTheFirstPlayerHasNoCard) {
    enterWith({.type = 1, .power = 1});
    // The id 9999 lies just below those of players, so tapping the portrait must give the toast
    // and send no request for a card.
    replyWith("getAvengeInfo", R"([1, [{"puid": 9999, "uname": "守卫", "ulv": 50, "count": 1, "ts": 5}]])");
    tap("btn_head");
    forgetRequests();
    tap("img_player");
    EXPECT_THAT(toasts(), Contains("我是NPC,请不要点我"));
    EXPECT_TRUE(commands().empty());
}

// The three roads to stamina: the offer when none is left, the packs, and the potion.
TEST_F(DarkTowerTest, WithoutStaminaAChallengeOffersOnePoint) {
    enterWith({.type = 1, .power = 0});
    const Amount coins = game().user.ucoin;
    tap("btn_challenge1");
    EXPECT_THAT(alert(), ElementsAre("购买体力", "确定消耗3000金币购买1"));
    tap("btn_yes");
    EXPECT_THAT(sent("buyPower"), ElementsAre("[1]"));
    EXPECT_EQ(text("lbl_powerNum"), "1");
    EXPECT_EQ(game().user.ucoin, coins - 3000);
    EXPECT_THAT(toasts(), Contains("购买体力消耗3000金币"));

    // The 15 points a day that coins can buy are used up, so the offer turns to diamonds.
    player().today["darkpower"] = 15;
    player().vip = 15;
    // The level is kept on both sides: the server's player and the client's user must agree.
    game().user.vip = 15;
    enterWith({.type = 1, .power = 0});
    tap("btn_challenge1");
    EXPECT_THAT(alert(), ElementsAre("购买体力", "你的体力不足，要花费10钻石购买1\n您是VIP15,还可以购买5次"));
}

TEST_F(DarkTowerTest, ThePurchaseDialogCountsDownItsPoints) {
    player().today["darkpower"] = 12;
    // Without potions there is no potion row, so #1 is the single point and #2 the pack of five.
    holdItem(75, 0);
    enterWith({.type = 1, .power = 2});
    tap("btn_addpower");
    ASSERT_TRUE(isOpen("DialogBuy"));
    EXPECT_EQ(text("lbl_buyNum"), "3");
    EXPECT_EQ(text("lbl_buyName"), "体力(使用金币)");
    EXPECT_EQ(text("lbl_name#2"), "5点体力");
    forgetRequests();
    // 12 of 15 points are bought and 3 remain, too few for a pack of five; the screen says so
    // without asking the server. A single point still fits and leaves 2.
    tap("btn_buy#2");
    EXPECT_THAT(toasts(), Contains("金币购买体力次数不足"));
    EXPECT_TRUE(commands().empty());
    confirm("btn_buy#1");
    EXPECT_EQ(text("lbl_buyNum"), "2");
    EXPECT_EQ(text("lbl_powerNum"), "3");
}

TEST_F(DarkTowerTest, APotionRowComesFirstAndRestoresFivePoints) {
    holdItem(75, 2);
    enterWith({.type = 1, .power = 0});
    tap("pnl_power");
    EXPECT_EQ(text("btn_buy#1"), "使用");
    tap("btn_buy#1");
    EXPECT_THAT(toasts(), Contains("使用成功"));
    EXPECT_EQ(text("lbl_powerNum"), "5");
    EXPECT_EQ(game().items.getItemCount(75), 1);
    EXPECT_THAT(text("pnl_cost#1"), HasSubstr(":1"));
    // The server's record is checked too, since the label alone would not show that the potion was
    // booked there.
    EXPECT_EQ(tower().power, 5);
}

TEST_F(DarkTowerTest, ThePotionFromTheBagOpensThePurchaseOnAFirstVisit) {
    // The route itself asks for the dialog, which has to open although no tower exists yet;
    // nothing was bought today, so all 15 points are offered.
    kit().screens.switchTo(route::DarkTower{.buyStamina = true});
    settle();
    EXPECT_TRUE(shows("img_first"));
    EXPECT_TRUE(isOpen("DialogBuy"));
    EXPECT_EQ(text("lbl_buyNum"), "15");
}

} // namespace
} // namespace ember
