/*
 * Plays the five festival dialogs through the client: draw pools, wheel, magpies, spirit boss and
 * suitors. Planted replies fix the situations whose numbers matter, and other tests let the
 * sandbox answer. A recurring concern is that rewards arrive with the reply but are booked later,
 * when the wheel stops, the fight ends or the veil lifts, so the tests close and reopen dialogs
 * midway and check that the amounts rise exactly once.
 */
#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "model/item_store.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

// Item ids. The planted replies below write 8 and 54 as literals, so the two must stay in step.
constexpr int reputation = 8, pearls = 54;

class FestivalTest : public ClientTest {
protected:
    FestivalTest() { start("mid"); }

    Amount count(int itemid) { return game().items.getItemCount(itemid); }
    bool enabled(const std::string& button) { return !widget(button).disabled; }
    void close(const std::string& dialog) { kit().dialogs.closeDialog(dialog); }
};

// The draw pools

TEST_F(FestivalTest, TheFreeDrawIsFreeOnceAndTheNextSingleAsksForItsPrice) {
    open("Activity10");
    EXPECT_EQ(text("rich_hint_1"), "可获得30或35级紫装、橙装");
    EXPECT_EQ(text("lbl_ten_2"), "40级橙装");
    // Asserted, because the amounts below are counted on the first draw being free.
    ASSERT_TRUE(shows("lbl_free"));
    const Amount diamonds = game().user.ug;
    const std::size_t pieces = game().items.userEquips().size();

    tap("btn_one_1");
    EXPECT_THAT(alert(), IsEmpty());
    EXPECT_EQ(sent("getAct10one").size(), 1u);
    EXPECT_EQ(game().items.userEquips().size(), pieces + 1);
    EXPECT_EQ(game().user.ug, diamonds);
    EXPECT_FALSE(shows("lbl_free"));

    tap("btn_one_1");
    EXPECT_THAT(alert(), ElementsAre("赤霄神兵库", "消耗80钻石抽取一次赤霄神兵库,是否继续?"));
    tap("确定");
    EXPECT_EQ(game().user.ug, diamonds - 80);
    EXPECT_TRUE(shows("-80钻石"));

    tap("btn_ten_1");
    EXPECT_THAT(alert(), ElementsAre("赤霄神兵库", "消耗680钻石抽取十次赤霄神兵库,是否继续?"));
    tap("确定");
    EXPECT_EQ(game().user.ug, diamonds - 80 - 680);
    // One free piece, one paid piece and ten from the ten-fold draw make 12.
    EXPECT_EQ(game().items.userEquips().size(), pieces + 12);
    tap("btn_ten_2");
    EXPECT_THAT(alert(), ElementsAre("轩辕神兵库", "消耗1688钻石抽取十次轩辕神兵库,是否继续?"));
    tap("确定");
    // The test needs a starting player who can pay 80 + 680 = 760 diamonds but not a further 1688,
    // so the balance must lie from 760 up to 2447.
    EXPECT_THAT(toasts(), Contains("钻石不足"));
    EXPECT_THAT(problems(), IsEmpty());
}

// The lucky wheel

TEST_F(FestivalTest, TheWheelRefusesWithoutDumplingsOrTurnsAndCountsDownToZeroMinutes) {
    replyWith("Act12Info", "[1,0,0,0,30,0]");
    open("Activity12");
    // A last field of 0 still counts as running and shows zero minutes, while -1 below means that
    // the activity is not open.
    EXPECT_EQ(text("lbl_time"), "活动结束倒计时:0分钟");
    EXPECT_EQ(color("lbl_turns"), color::red);
    tap("btn_turn");
    EXPECT_THAT(toasts(), Contains("当前粽子个数与钻石次数不足"));
    // The client turns the tap down itself; no request leaves.
    EXPECT_THAT(sent("Act12Rand"), IsEmpty());

    replyWith("Act12Info", "[1,0,0,0,0,-1]");
    open("Activity12");
    EXPECT_EQ(text("lbl_time"), "活动未开启");
    tap("btn_turn");
    EXPECT_THAT(toasts(), Contains("活动未开启"));
}

TEST_F(FestivalTest, CollectedDumplingsTurnTheWheelAndThePrizeComesWhenItStops) {
    replyWith("Act12Info", "[1,2,600,0,0,5000]");
    open("Activity12");
    // The 600 is in seconds and already gone: two hours less ten minutes leave 1 hour 50 minutes.
    EXPECT_EQ(text("lbl_next"), "1小时50分钟");
    replyWith("getAct12award", "[1,2]");
    tap("btn_collect");
    EXPECT_EQ(text("lbl_held"), "2");
    EXPECT_EQ(text("lbl_ready"), "0");
    EXPECT_EQ(picture("img_cost"), "res/ui/img_activity/images_19_05.png");

    const Amount before = count(pearls);
    replyWith("Act12Rand", "[1,54]");
    tap("btn_turn");
    // The two collected dumplings pay for the turn, so no alert asks for diamonds.
    EXPECT_THAT(alert(), IsEmpty());
    EXPECT_FALSE(enabled("btn_turn"));
    // The prize is already known from the reply but must not show in the bag while the wheel still
    // turns. It is booked after the stop, within the 2.2 seconds waited below.
    EXPECT_EQ(count(pearls), before);
    wait(2.2);
    EXPECT_EQ(count(pearls), before + 1);
    EXPECT_EQ(text("lbl_held"), "1");
    EXPECT_TRUE(enabled("btn_turn"));
}

TEST_F(FestivalTest, ClosingMidSpinSettlesTheTurnOnceAndReopeningCountsNothingAgain) {
    // The sandbox chooses the prize and the test does not know which, so it sums the holdings of
    // the eight possible items and expects the sum to rise by one per turn.
    const auto prizes = [this] {
        Amount held = 0;
        for (const int itemid : {16, 54, 14, 55, 4, 15, 17, 41}) held += count(itemid);
        return held;
    };
    open("Activity12");
    const Amount diamonds = game().user.ug, before = prizes();
    tap("btn_turn");
    tap("确定");
    // Half a second is well inside the spin, so closing here must book the pending prize at once.
    // The turn costs 30 diamonds.
    wait(0.5);
    tap("btn_close");
    EXPECT_EQ(game().user.ug, diamonds - 30);
    EXPECT_EQ(prizes(), before + 1);

    // A prize that comes after the dialog has closed is booked at once.
    open("Activity12");
    EXPECT_EQ(text("lbl_turns"), "1/30");
    // The delay of one second makes the reply arrive after the dialog is closed, and the wait of
    // 1.5 seconds outlasts it.
    wire().delay("Act12Rand", 1);
    tap("btn_turn");
    tap("确定");
    close("Activity12");
    wait(1.5);
    EXPECT_EQ(game().user.ug, diamonds - 60);
    EXPECT_EQ(prizes(), before + 2);

    open("Activity12");
    // Longer than a spin, so a turn settled by mistake for a second time would show in the amounts
    // below.
    wait(3);
    EXPECT_EQ(text("lbl_turns"), "2/30");
    EXPECT_EQ(game().user.ug, diamonds - 60);
    EXPECT_EQ(prizes(), before + 2);
    EXPECT_TRUE(enabled("btn_turn"));
}

TEST_F(FestivalTest, AFailedTurnOrSummonsLetsGoOfItsButton) {
    // Each entry plants its failure on the request it is given, so the same three cases serve the
    // wheel and the boss.
    const std::pair<const char*, std::function<void(const char*)>> failures[] = {
        {"a refusal", [this](const char* func) { refuse(func, "今日次数已满"); }},
        {"a network failure", [this](const char* func) { wire().drop(func); }},
        {"a server error", [this](const char* func) { wire().reply(func, R"([0,"数据库繁忙"])"); }},
    };
    for (const auto& [what, fail] : failures) {
        replyWith("Act12Info", "[1,0,0,3,0,5000]");
        open("Activity12");
        // Planted after the dialog has opened, so that only the turn itself fails.
        fail("Act12Rand");
        tap("btn_turn");
        // Answers whatever the tap brings up, a question before the request or an offer to try
        // again after it; checking first lets one loop serve the three cases.
        for (const char* button : {"确定", "重试"})
            if (shows(button)) tap(button);
        wait(1);
        EXPECT_TRUE(enabled("btn_turn")) << what;
        tap("btn_close");

        open("Activity16");
        fail("Act15BossReward");
        tap("btn_summon");
        for (const char* button : {"确定", "重试"})
            if (shows(button)) tap(button);
        wait(1);
        EXPECT_TRUE(enabled("btn_summon")) << what;
        EXPECT_FALSE(shows("pnl_fight")) << what;
        tap("btn_close");
        // Drops what this failure reported, since the test judges only the state of the buttons
        // and the fight.
        problems();
    }
}

// The magpies

TEST_F(FestivalTest, TheMagpieBarStartsAtItsFloorAndTheLastStageKeepsItsThreshold) {
    // 20 of 500 would be 4 percent, so the bar shows its floor of 10. The 90000 seconds are 86400
    // + 3600, one day and one hour.
    replyWith("Act14Info",
              R"([1,{"step":0,"gift":0,"allfly":20,"xique":3,"fly":0,"time":90000,"cost":"1"},[]])");
    open("Activity14");
    EXPECT_EQ(percent("bar_magpie"), 10);
    EXPECT_EQ(text("lbl_progress"), "20/500");
    EXPECT_EQ(text("lbl_stage"), "第1阶段");
    EXPECT_EQ(text("lbl_time"), "本轮活动结束倒计时：1天1小时");
    EXPECT_FALSE(shows("pnl_top_1"));
    // With a gift of 0 the client answers by itself and sends no claim.
    tap("btn_claim");
    EXPECT_THAT(toasts(), Contains("当前没有奖励可以领取"));
    EXPECT_THAT(sent("getAct14award"), IsEmpty());

    replyWith(
        "Act14Info",
        R"([1,{"step":1,"gift":3,"allfly":6000,"xique":3,"fly":2,"time":60,"cost":"1"},)"
        R"([{"ujob":2,"sex":1,"ulv":40,"uname":"鹊仙","act14fly":99},{"ujob":"../x","uname":"无名","act14fly":1}]])");
    open("Activity14");
    // The count is printed as it stands, beyond its threshold.
    EXPECT_EQ(text("lbl_progress"), "6000/5000");
    EXPECT_EQ(text("lbl_stage"), "第3阶段");
    EXPECT_EQ(picture("btn_claim"), "res/ui/button/btn_151.png");
    EXPECT_TRUE(shows("Lv.40 鹊仙"));
    // The second entry has an unusable ujob and no level, yet it still gets its panel. Two entries
    // fill two panels and the third stays hidden.
    EXPECT_TRUE(shows("pnl_top_2"));
    EXPECT_FALSE(shows("pnl_top_3"));
    replyWith("getAct14award", R"([1,{"itemid":54,"count":5}])");
    const Amount before = count(pearls);
    tap("btn_claim");
    EXPECT_EQ(count(pearls), before + 5);
    EXPECT_EQ(text("lbl_reward"), game().tables.getItemName(4) + "*5");

    replyWith("Act14Fly", R"([1,{"allfly":6001,"gift":3}])");
    tap("btn_release");
    // The reply carries only the common total and the gift, so the client itself moves the
    // player's releases from 2 to 3 and the magpies held from 3 to 2.
    EXPECT_EQ(text("lbl_fly"), "3");
    EXPECT_EQ(text("lbl_held"), "2");
    // One level below the 25 that releasing demands, set directly in the model.
    game().user.ulv = 24;
    tap("btn_release");
    EXPECT_THAT(toasts(), Contains("人物等级25级开启放飞功能"));
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(FestivalTest, MagpiesAreReleasedAndClaimedAgainstTheSandbox) {
    open("Activity14");
    const std::string held = text("lbl_held");
    tap("btn_release");
    EXPECT_EQ(sent("Act14Fly").size(), 1u);
    EXPECT_EQ(text("lbl_fly"), "1");
    // Compared with the number read at the opening, so the test does not depend on how many
    // magpies the sandbox hands out. Both labels must be plain numbers for stoi.
    EXPECT_EQ(std::stoi(text("lbl_held")), std::stoi(held) - 1);
    EXPECT_THAT(problems(), IsEmpty());
}

// The spirit boss

TEST_F(FestivalTest, ASummonedSpiritFallsAndItsSpoilsAreBookedOnce) {
    open("Activity16");
    EXPECT_EQ(text("lbl_candies"), "30");
    EXPECT_TRUE(shows("lbl_idle"));
    const Amount before = count(reputation);
    tap("btn_summon");
    EXPECT_TRUE(shows("pnl_fight"));
    EXPECT_FALSE(shows("lbl_idle"));
    EXPECT_FALSE(enabled("btn_summon"));
    // A summons costs 10 candies and they go at once, whereas the reputation is booked only when
    // the spirit falls.
    EXPECT_EQ(text("lbl_candies"), "20");
    EXPECT_EQ(text("lbl_summons"), "召唤魔灵次数：1");
    EXPECT_EQ(count(reputation), before);

    // The fight goes on while the dialog is closed only once it is shown again.
    tap("btn_close");
    wait(30);
    EXPECT_EQ(count(reputation), before);
    open("Activity16");
    // The button is still locked after 30 seconds away, which shows that the fight was kept and
    // not finished or dropped.
    EXPECT_FALSE(enabled("btn_summon"));
    wait(20);
    EXPECT_EQ(count(reputation), before + 100);
    EXPECT_TRUE(shows("lbl_idle"));
    EXPECT_FALSE(shows("pnl_fight"));
    EXPECT_TRUE(enabled("btn_summon"));
    // Some further seconds would bring out a second booking of the same spoils.
    wait(3);
    EXPECT_EQ(count(reputation), before + 100);
}

TEST_F(FestivalTest, OnlyAHitAboveThreeThousandIsCritical) {
    open("Activity16");
    replyWith("Act15BossReward", R"([1,[{"itemid":8,"count":100}],[]])");
    // Against 10000 points of life the hits leave 7000, then 3999, and the last exceeds what
    // remains and ends the fight. 3000 sits on the limit and is not critical; 3001 is.
    wire().reply("Act15fuckboss", "[1,[3000,3001,5000]]");
    tap("btn_summon");
    // Lets the summons be answered and drawn while the life is still full, before the first hit
    // lands. The hits then come a second apart, which the waits below follow.
    settle();
    EXPECT_EQ(text("lbl_hp"), "10000/10000");
    wait(1);
    EXPECT_EQ(text("lbl_life"), "生命值7000");
    EXPECT_EQ(percent("bar_hp"), 70);
    EXPECT_FALSE(shows("致命一击(*.*)3"));
    wait(1);
    EXPECT_EQ(text("lbl_life"), "生命值3999");
    EXPECT_TRUE(shows("致命一击(*.*)3"));
    wait(1);
    EXPECT_FALSE(shows("pnl_fight"));
    EXPECT_TRUE(enabled("btn_summon"));
}

TEST_F(FestivalTest, HitsThatFailOrRunOutStillEndTheFightAndBookTheSpoilsOnce) {
    // Ways in which the list of hits can fall short after the spoils have already been granted.
    // None of them may cost the player the spoils or leave the button locked.
    const std::pair<const char*, std::function<void()>> hits[] = {
        {"a refusal", [this] { refuse("Act15fuckboss", "魔灵已逃走"); }},
        {"too few hits", [this] { wire().reply("Act15fuckboss", R"([1,[1000,"x",null]])"); }},
        {"an empty list", [this] { wire().reply("Act15fuckboss", "[1,{}]"); }},
        {"a network failure", [this] { wire().drop("Act15fuckboss"); }},
        {"a server error", [this] { wire().reply("Act15fuckboss", R"([0,"数据库繁忙"])"); }},
    };
    open("Activity16");
    for (const auto& [what, reply] : hits) {
        // Read anew in each round, because the rounds before have already added to both amounts.
        const Amount fame = count(reputation), pearlsHeld = count(pearls);
        // The spoils come in two lists, reputation in the first and pearls in the second, and both
        // must be booked.
        replyWith("Act15BossReward", R"([1,[{"itemid":8,"count":100}],[{"itemid":54,"count":1}]])");
        reply();
        tap("btn_summon");
        for (const char* button : {"确定", "重试"})
            if (shows(button)) tap(button);
        wait(5);
        EXPECT_EQ(count(reputation), fame + 100) << what;
        EXPECT_EQ(count(pearls), pearlsHeld + 1) << what;
        EXPECT_TRUE(enabled("btn_summon")) << what;
        EXPECT_FALSE(shows("pnl_fight")) << what;
        EXPECT_TRUE(shows("lbl_idle")) << what;
        problems();
    }
}

TEST_F(FestivalTest, TheChargeButtonLeavesForTheChargeDialog) {
    open("Activity16");
    tap("btn_charge");
    EXPECT_FALSE(isOpen("Activity16"));
    // Either an open charge dialog or a recorded request for one will do.
    EXPECT_TRUE(isOpen("Charge") || wasAskedFor("Charge"));
    kit().messages.purgeMessages();
}

// The suitors

TEST_F(FestivalTest, AWaitingVisitorBlocksTheChoicesAndIsBookedWhenTheDialogOpensAgain) {
    open("Activity17");
    EXPECT_EQ(text("lbl_currency"), "软妹币：300");
    EXPECT_FALSE(enabled("btn_unveil"));
    // The reply brings 3000 heart points, shown as 30, a balance of 290, and a visitor of kind 2
    // with two pearls. The gain lies above the bar of 450 for choice 1, hence its own cheer. The
    // heart is not full, so the veil stays locked.
    replyWith("Act17Reward", R"([1,[{"itemid":1,"count":1000}],3000,290,[{"itemid":54,"count":2}],2])");
    tap("btn_choice_1");
    EXPECT_EQ(sent("Act17Reward"), Texts{"[1]"});
    EXPECT_TRUE(shows("一眼万年●<(￣︶￣)>●"));
    EXPECT_EQ(text("lbl_heart"), "30");
    EXPECT_EQ(text("lbl_currency"), "软妹币：290");
    EXPECT_FALSE(enabled("btn_unveil"));
    // The waiting visitor makes the client refuse the choice itself: a toast appears and the
    // number of requests stays at one.
    tap("btn_choice_2");
    EXPECT_THAT(toasts(), Contains("有神秘人找你幽会请先掀开面纱"));
    EXPECT_EQ(sent("Act17Reward").size(), 1u);

    const Amount before = count(pearls);
    close("Activity17");
    open("Activity17");
    // The visitor was never unveiled, so reopening the dialog settles the gifts and frees the
    // choices.
    EXPECT_EQ(count(pearls), before + 2);
    // Clears the record, so that the check below sees only the request made after reopening.
    forgetRequests();
    tap("btn_choice_2");
    EXPECT_EQ(sent("Act17Reward"), Texts{"[2]"});
}

TEST_F(FestivalTest, AFullHeartUnveilsTheVisitorAndBooksTheirGiftsOnce) {
    open("Activity17");
    // Kind 2 is a known visitor with its own picture. Kind 9 lies outside 1 to 4 and gets a
    // substitute picture, but its gifts are booked all the same.
    for (const auto& [kind, shown] : {std::pair{"2", "res/ui/img_activity/images_20_03.jpg"},
                                      std::pair{"9", "res/ui/img_activity/images_20_06.png"}}) {
        replyWith("Act17Reward", std::string(R"([1,[],10000,100,[{"itemid":54,"count":2}],)") + kind + "]");
        tap("btn_choice_3");
        settle();
        // 10000 points fill the heart and unlock the veil; without that the tap below would prove
        // nothing.
        ASSERT_TRUE(enabled("btn_unveil"));
        const Amount before = count(pearls);
        tap("btn_unveil");
        // Gives the veil time to turn over before its new picture is checked.
        wait(0.7);
        EXPECT_EQ(picture("btn_unveil"), shown);
        EXPECT_EQ(count(pearls), before + 2);
        EXPECT_FALSE(enabled("btn_unveil"));
        close("Activity17");
        open("Activity17");
        // The gifts were booked at the unveiling, so reopening, which settles a visitor still
        // waiting, must add nothing here.
        EXPECT_EQ(count(pearls), before + 2);
    }
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(FestivalTest, TheSuitorsPlayAgainstTheSandbox) {
    open("Activity17");
    tap("btn_choice_1");
    // No reply is planted: the sandbox itself charges 10 of the opening 300.
    EXPECT_EQ(text("lbl_currency"), "软妹币：290");
    EXPECT_TRUE(enabled("btn_choice_1"));
    EXPECT_THAT(problems(), IsEmpty());
}

} // namespace
} // namespace ember
