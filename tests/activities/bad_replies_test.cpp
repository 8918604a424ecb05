/*
 * Feeds the client malformed replies to its activity, shop and exchange commands and checks that
 * it stays usable. Each test but the one on the VIP level has a table of steps, and `play` runs
 * each step against each body of one group: it sets the bad reply, makes the taps, then lets
 * `expectCalm` check and tidy up. Where a dialog must be open first, its opener gets a sound
 * reply, so that the bad one meets the command under test. The tests then look for problems once
 * more, some after opening a screen or dialog again.
 */
#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "kit/z_order.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// Replies that miss their lists, give {} for [], texts for numbers, unknown ids and places out of range,
/// kinds that are no names: one table for each group of commands.
const char* const activityBodies[] = {
    "{}",
    "[1]",
    "[1,{}]",
    R"([1,"x","y","z"])",
    R"([1,[{"gid":"x","stat":"2","gift":{}}],0,0,0,0,[{"gid":4001,"stat":2,"gift":[{"itemid":6,"count":{"eid":999999}}]}],{"task1":-4,"task2":99},{"gid":{}}])",
    R"([2,{"itemid":6,"count":{"ceid":999999},"price":"a","buytype":{}},{"ceid":"abc","eid":"x"}])",
    R"([1,{"reset":"x","n":"y"},[{"ceid":999999,"eid":1},{"ceid":77777,"num":"many"}],{}])",
};
// The goods text mixes a letter, a zero, a number too large for 32 bits and a negative one, so a
// reader that splits it meets each kind in one reply.
const char* const exchangeBodies[] = {
    "{}",
    "[1]",
    "[1,{}]",
    "[1,{},{}]",
    R"([1,"x","y","z",{}])",
    R"([1,{"goods":"a,0,9999999999999,-5","buys":{},"reset":"x"}])",
    R"([1,{"itemid":999999,"count":"many","price":{},"buyeid":"b"}])",
    R"([1,[{"itemid":"x","count":{}},{"itemid":6,"count":{"ceid":999999}}],"lots"])",
    R"([1,[{"equip":{"ceid":999999,"star":77,"advp":"x"},"score":{},"uname":[]},{},{},{},{}],-1,"y",[[{}],{},"z"]])",
    R"([1,[{"name":{},"zhanli":"x","ujob":-3},{"ujob":"../x"}],"x"])",
    R"([1,[{"bid":"x","isover":{},"x":-9,"y":99999,"getx1":"q"},{"isover":1}],{}])",
};
const char* const festivalBodies[] = {
    "{}",
    "[1]",
    "[1,{}]",
    R"([1,"x","y","z","w","v"])",
    R"([1,{"allfly":"x","gift":{}},[{"ujob":"../../x","sex":{}}],{},[{"itemid":6,"count":{"ceid":999999}}],"../x"])",
    R"([1,[{"itemid":6,"count":{"ceid":"abc","lv":"x"}}],[{"itemid":999999,"count":"many"}],-5,-7,[],9])",
    R"([2,"不行"])",
};

/// A command, and the taps that make the client send it.
using Step = std::pair<const char*, std::function<void()>>;

class BadActivityReplies : public ClientTest {
protected:
    BadActivityReplies() { start("late"); }

    /// Each step with each bad body: nothing crashes or alerts, and what the step opened is closed again.
    void play(std::span<const Step> steps, std::span<const char* const> bodies,
              std::initializer_list<const char*> dialogs) {
        for (const auto& [func, step] : steps) {
            for (const char* body : bodies) {
                // The trace lasts to the end of the round, so a failure inside the step or
                // `expectCalm` names its command and body.
                SCOPED_TRACE(std::string(func) + " " + body);
                // Set before the taps. A step may set sound replies for other commands, but not
                // for its own, or the round would no longer test the bad body.
                replyWith(func, body);
                step();
                expectCalm(dialogs);
            }
        }
    }
    void expectCalm(std::initializer_list<const char*> dialogs) {
        wait(1.5);
        EXPECT_EQ(engine().stage.scene().childByTag(zorder::crash), nullptr);
        // Checked before the alert is closed below, which would hide a failure. Messages are
        // purged without a check, so telling the player by a message is allowed.
        EXPECT_THAT(alert(), IsEmpty());
        // The result is dropped: a bad body may be reported as a problem, and that must not count
        // against the test's final check.
        problems();
        kit().messages.purgeMessages();
        for (const char* dialog : dialogs) kit().dialogs.closeDialog(dialog);
        kit().alerts.closeAlert();
        // Steps that begin with a tap, such as the one on "btn_task", need the main screen, and
        // the step before may have left the client in the shop.
        kit().screens.switchTo(route::MainUI{});
    }
    /// Opens a dialog whose opening reply may be one that the opener refuses to read.
    void openQuietly(const std::string& name) {
        try {
            // A `BadReply` is an accepted outcome of the opening; another kind of exception still
            // leaves this method and fails the test.
            open(name);
        } catch (const BadReply&) {
        }
    }
    void confirm() {
        if (shows("确定")) tap("确定");
    }
};

TEST_F(BadActivityReplies, AreToldOrLeftAsideByTheTasksAndTheShop) {
    const auto claimable =
        R"([1,[{"gid":2001,"name":"a","stat":2}],1,0,0,1,[{"gid":29001,"name":"b","stat":2},{"gid":18001,"name":"c","stat":1}],{"task1":1,"task2":2},{}])";
    const Step steps[] = {
        {"getGiftInfoNew", [this] { tap("btn_task"); }},
        {"getGiftNew",
         [this, claimable] {
             replyWith("getGiftInfoNew", claimable);
             tap("btn_task");
             tap("btn_getmr");
         }},
        {"refreshTask",
         [this, claimable] {
             replyWith("getGiftInfoNew", claimable);
             tap("btn_task");
             // The tap on "btn_getx" first gets this sound answer to `getGiftNew`, and
             // `refreshTask` follows it. The answer nests a whole gift list at place 2, as in
             // [1,[],[1,...]].
             replyWith("getGiftNew", std::string(R"([1,[],)") + claimable + "]");
             tap("btn_getx");
         }},
        {"getShopZK",
         [this] {
             // With stat 1 instead of the 2 in `claimable`, and another gid, the same button leads
             // to `getShopZK` rather than `getGiftNew`.
             replyWith("getGiftInfoNew", R"([1,[{"gid":3001,"name":"a","stat":1}],1,0,0,1,[],{},{}])");
             tap("btn_task");
             tap("btn_getmr");
         }},
        {"resetShopZK",
         [this] {
             open("shopUI");
             tap("btn_refresh");
         }},
        {"buyEquipZK",
         [this] {
             open("shopUI");
             tap("btn_buy");
         }},
        {"getpetHtime", [this] { openQuietly("PartnerGetPet"); }},
    };
    play(steps, activityBodies, {"TaskGrow", "PartnerGetPet"});
    // With no bad reply set for it, the shop must open without a reported problem, so the rounds
    // before may leave nothing broken behind.
    open("shopUI");
    EXPECT_EQ(screen(), "shopUI");
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(BadActivityReplies, AreToldOrLeftAsideByTheActivityCentreTheGiftCodesAndTheGifts) {
    // Mode 1 sends `getCdKeyGift` and mode 2 `changeCDKEY`, from the same dialog and button.
    const auto redeem = [this](int mode) {
        kit().dialogs.showDialog(route::CDkey{mode});
        type("edit_code", "EMBER2026");
        tap("btn_ok");
    };
    const Step steps[] = {
        {"getGiftInfoNew", [this] { open("ActivityList"); }},
        {"Act2Info",
         [this] {
             replyWith("getGiftInfoNew", R"([1,[{"gid":80002,"pindex":"2"}],0,0,0,0,[],{},{}])");
             open("ActivityList");
             tap("img_banner#2");
         }},
        {"logTimes",
         [this] {
             open("ActivityList#2");
             tap("btn_close");
         }},
        {"getCdKeyGift", [redeem] { redeem(1); }},
        {"changeCDKEY", [redeem] { redeem(2); }},
        {"getGiftNew",
         [this] {
             replyWith("getGiftInfoNew", R"([1,[{"gid":10001,"name":"a","stat":1}],0,0,0,0,[],{},{}])");
             open("Gift");
             tap("btn_get");
         }},
        {"getGift",
         [this] {
             kit().dialogs.showDialog(route::LoginGift{});
             tap("btn_get");
         }},
    };
    // Also names dialogs that no step opens by name, such as "Activity2", which the banner may
    // lead to.
    play(steps, activityBodies, {"CDkey", "Gift", "LoginGift", "ActivityList", "Vip", "Activity2", "Charge"});
    // The news comes as an empty {}, and opening it must not be noted as a problem, unlike in the
    // rounds above, where problems are dropped.
    wire().reply("servernews", R"({"news":{}})");
    open("ActivityList");
    tap("btn_news");
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(BadActivityReplies, AreToldOrLeftAsideByTheChargeDialogsAndTheirRewards) {
    const auto reopen = [this](const char* dialog, const std::string& state = "") {
        kit().dialogs.closeDialog(dialog);
        // The command's name is made from the dialog's: past the 8 letters of "Activity",
        // "Activity13" leaves "13" and gives "Act13Info". A dialog whose name begins otherwise
        // cannot be given a state here.
        if (!state.empty())
            replyWith(std::string("Act") + (dialog + std::string_view("Activity").size()) + "Info", state);
        open(dialog);
    };
    const Step steps[] = {
        {"getMcardInfo", [this] { tap("btn_mcard"); }},
        {"getTradeCodeNew",
         [this] {
             open("Charge");
             tap("btn_buy");
         }},
        {"Act6Info", [reopen] { reopen("Activity6"); }},
        {"getAct6FirstPay",
         [this, reopen] {
             // With act6first at 1 the first button sends `getAct6FirstPay`; with 2, as in the
             // next step, the second button sends `getAct6Reward`.
             reopen("Activity6", R"([1,{"act6all":300,"act6step":0,"act6gift":1,"act6first":1},10,10])");
             tap("btn_get#1");
         }},
        {"getAct6Reward",
         [this, reopen] {
             reopen("Activity6", R"([1,{"act6all":300,"act6step":0,"act6gift":1,"act6first":2},10,10])");
             tap("btn_get#2");
         }},
        {"Act8Info", [reopen] { reopen("Activity8"); }},
        {"buyAct8Item",
         [this, reopen] {
             reopen("Activity8");
             tap("btn_buy#1");
             tap("btn_yes");
         }},
        {"Act13Info", [reopen] { reopen("Activity13"); }},
        {"getAct13Award",
         [this, reopen] {
             reopen("Activity13", "[1,0,1000,100]");
             tap("btn_claim");
         }},
        {"Act15Info", [reopen] { reopen("Activity15"); }},
        {"buyAct15Item",
         [this, reopen] {
             reopen("Activity15");
             tap("btn_buy#2");
             tap("btn_yes");
         }},
    };
    play(steps, activityBodies,
         {"Charge", "VipMonthcard", "Activity6", "Activity8", "Activity13", "Activity15"});
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(BadActivityReplies, AreToldOrLeftAsideByTheEventsAndTheGifts) {
    const Step steps[] = {
        {"Act1Info", [this] { openQuietly("Activity1"); }},
        {"getAct1Award",
         [this] {
             openQuietly("Activity1");
             tap("btn_getnew");
         }},
        {"Act3Info", [this] { openQuietly("Activity3"); }},
        {"getDayActiveAward",
         [this] {
             replyWith("Act3Info", R"([1,{"active":400,"turn":0,"tsleft":100}])");
             openQuietly("Activity3");
             tap("img_chest#1");
         }},
        {"Act9Info", [this] { openQuietly("Activity9"); }},
        {"getAct9award",
         [this] {
             openQuietly("Activity9");
             tap("btn_claim");
         }},
        {"Act2Info", [this] { openQuietly("Activity2"); }},
        {"Act5Info", [this] { openQuietly("Activity5"); }},
        {"buyAct5Item",
         [this] {
             openQuietly("Activity5");
             tap("btn_buy1");
         }},
    };
    play(steps, activityBodies, {"Activity1", "Activity2", "Activity3", "Activity5", "Activity9"});
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(BadActivityReplies, AreToldOrLeftAsideByTheExchanges) {
    const Step steps[] = {
        {"buyCoin",
         [this] {
             open("ShopBuyCoin");
             tap("btn_buy");
         }},
        {"buyCoinAll",
         [this] {
             open("ShopBuyCoin");
             tap("btn_buyall");
             // Unlike buying once, buying all asks first, so the command goes out after this tap.
             tap("btn_yes");
         }},
        {"itemChange",
         [this] {
             open("pvpUI");
             tap("btn_shop");
             tap("btn_buy#3");
             tap("btn_yes");
         }},
        {"changeItemByDonate",
         [this] {
             open("clubMember");
             tap("btn_exchange");
             tap("btn_buy#1");
             tap("btn_yes");
         }},
        {"getHonorShop", [this] { open("HonorShop"); }},
        {"resetHonorShop",
         [this] {
             open("HonorShop");
             tap("btn_refresh");
             tap("btn_yes");
         }},
        {"buyHonorShop",
         [this] {
             open("HonorShop");
             tap("btn_buy");
         }},
        {"Act11Info", [this] { openQuietly("Activity11"); }},
        {"Act11pray",
         [this] {
             // An earlier round may have counted a prayer for today; setting the count back lets
             // the button send its command again.
             player().today["act11pray"] = 0;
             open("Activity11");
             tap("btn_pray");
         }},
        {"Act7Info", [this] { openQuietly("Activity7"); }},
        {"Act4Info", [this] { openQuietly("Activity4"); }},
        {"findBaoZang",
         [this] {
             open("Activity4");
             tap("btn_go");
         }},
    };
    play(steps, exchangeBodies,
         {"ShopBuyCoin", "ShopExchange", "HonorShop", "Activity4", "Activity7", "Activity11", "PartnerGetPet",
          "ItemDetail"});
    open("HonorShop");
    EXPECT_TRUE(isOpen("HonorShop"));
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(BadActivityReplies, AVipLevelWithoutARowLeavesItsLinesOut) {
    // Level 99 has no row in cfg_vip, so the two labels drawn from that row stay blank while the
    // coin line is still shown.
    game().user.vip = 99;
    open("ShopBuyCoin");
    EXPECT_EQ(text("lbl_vip"), "");
    EXPECT_EQ(text("lbl_left"), "");
    EXPECT_TRUE(text("lbl_coin").starts_with("金币："));
    // Exactly one entry is expected, so the missing row must be noted once although two labels go
    // without it.
    EXPECT_THAT(problems(), ElementsAre("error: cfg_vip has no row 99"));
}

TEST_F(BadActivityReplies, AreToldOrLeftAsideByTheFestivalsAndLeaveNoButtonStuck) {
    const std::string wheel = "[1,0,0,3,0,5000]";
    // One state serves two steps: it lets "btn_claim" send `getAct14award` and "btn_release" send
    // `Act14Fly`.
    const std::string magpies =
        R"([1,{"step":0,"gift":1,"allfly":600,"xique":3,"fly":0,"time":60,"cost":1},[]])";
    const std::string spoils = R"([1,[{"itemid":8,"count":1}],[]])";
    const Step steps[] = {
        {"Act10Info", [this] { openQuietly("Activity10"); }},
        {"getAct10one",
         [this] {
             open("Activity10");
             tap("btn_one_1");
             confirm();
         }},
        {"getAct10TenH",
         [this] {
             open("Activity10");
             tap("btn_ten_2");
             confirm();
         }},
        {"Act12Info", [this] { openQuietly("Activity12"); }},
        {"getAct12award",
         [this, wheel] {
             replyWith("Act12Info", wheel);
             open("Activity12");
             tap("btn_collect");
         }},
        {"Act12Rand",
         [this, wheel] {
             replyWith("Act12Info", wheel);
             open("Activity12");
             tap("btn_turn");
             // Gives the turn time to end; whatever the reply was, the button must then be usable
             // again.
             wait(2.5);
             EXPECT_FALSE(widget("btn_turn").disabled);
         }},
        {"Act14Info", [this] { openQuietly("Activity14"); }},
        {"getAct14award",
         [this, magpies] {
             replyWith("Act14Info", magpies);
             open("Activity14");
             tap("btn_claim");
         }},
        {"Act14Fly",
         [this, magpies] {
             replyWith("Act14Info", magpies);
             open("Activity14");
             tap("btn_release");
         }},
        {"getAct15Info", [this] { open("Activity16"); }},
        {"Act15BossReward",
         [this] {
             // Activity16 is served by `getAct15Info` and `Act15BossReward`, while Activity15 has
             // the similar `Act15Info` and `buyAct15Item`.
             open("Activity16");
             tap("btn_summon");
             // A summons that brings no spoils fights no longer than its hits last.
             wait(2);
             EXPECT_FALSE(widget("btn_summon").disabled);
         }},
        {"Act15fuckboss",
         [this, spoils] {
             open("Activity16");
             // The summons gets sound spoils here, so that it goes on to the second command, which
             // has the bad reply.
             replyWith("Act15BossReward", spoils);
             tap("btn_summon");
             // Longer than the 2 in the step above, because a summons with spoils fights on for
             // longer.
             wait(8);
             EXPECT_FALSE(widget("btn_summon").disabled);
         }},
        {"act17info", [this] { open("Activity17"); }},
        {"Act17Reward",
         [this] {
             open("Activity17");
             tap("btn_choice_1");
             EXPECT_FALSE(widget("btn_choice_1").disabled);
             // The choice may leave "btn_unveil" disabled, so it is tapped only when the client
             // offers it.
             if (!widget("btn_unveil").disabled) tap("btn_unveil");
         }},
    };
    play(steps, festivalBodies, {"Activity10", "Activity12", "Activity14", "Activity16", "Activity17"});
    open("Activity12");
    EXPECT_TRUE(isOpen("Activity12"));
    EXPECT_THAT(problems(), IsEmpty());
}

} // namespace
} // namespace ember
