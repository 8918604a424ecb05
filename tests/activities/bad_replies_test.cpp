#include "contracts/activities.h"
#include "contracts/home.h"
#include "kit/z_order.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// Replies that miss their lists, give {} for [], texts for numbers, unknown ids and places out of range.
const char* const badBodies[] = {
    "{}",
    "[1]",
    "[1,{}]",
    R"([1,"x","y","z"])",
    R"([1,[{"gid":"x","stat":"2","gift":{}}],0,0,0,0,[{"gid":4001,"stat":2,"gift":[{"itemid":6,"count":{"eid":999999}}]}],{"task1":-4,"task2":99},{"gid":{}}])",
    R"([2,{"itemid":6,"count":{"ceid":999999},"price":"a","buytype":{}},{"ceid":"abc","eid":"x"}])",
    R"([1,{"reset":"x","n":"y"},[{"ceid":999999,"eid":1},{"ceid":77777,"num":"many"}],{}])",
};

class BadActivityReplies : public ClientTest {
protected:
    BadActivityReplies() { start("late"); }

    void expectCalm(const std::string& func, const std::string& body) {
        wait(1.5);
        EXPECT_EQ(engine().stage.scene().childByTag(zorder::crash), nullptr) << func << " " << body;
        EXPECT_THAT(alert(), IsEmpty()) << func << " " << body;
        problems();
        kit().messages.purgeMessages();
        kit().dialogs.closeDialog("TaskGrow");
        kit().dialogs.closeDialog("PartnerGetPet");
        kit().screens.switchTo(route::MainUI{});
    }
};

TEST_F(BadActivityReplies, AreToldOrLeftAsideByTheTasksAndTheShop) {
    const auto claimable =
        R"([1,[{"gid":2001,"name":"a","stat":2}],1,0,0,1,[{"gid":29001,"name":"b","stat":2},{"gid":18001,"name":"c","stat":1}],{"task1":1,"task2":2},{}])";
    const std::pair<const char*, std::function<void()>> steps[] = {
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
             replyWith("getGiftNew", std::string(R"([1,[],)") + claimable + "]");
             tap("btn_getx");
         }},
        {"getShopZK",
         [this] {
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
        {"getpetHtime",
         [this] {
             try {
                 open("PartnerGetPet");
             } catch (const BadReply&) {
             }
         }},
    };
    for (const auto& [func, step] : steps) {
        for (const char* body : badBodies) {
            replyWith(func, body);
            step();
            expectCalm(func, body);
        }
    }
    open("shopUI");
    EXPECT_EQ(screen(), "shopUI");
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(BadActivityReplies, AreToldOrLeftAsideByTheActivityCentreTheGiftCodesAndTheGifts) {
    const auto closeAll = [this] {
        for (const char* dialog :
             {"CDkey", "Gift", "LoginGift", "ActivityList", "Vip", "Activity2", "Charge"})
            kit().dialogs.closeDialog(dialog);
    };
    const auto redeem = [this](int mode) {
        kit().dialogs.showDialog(route::CDkey{mode});
        type("edit_code", "EMBER2026");
        tap("btn_ok");
    };
    const std::pair<const char*, std::function<void()>> steps[] = {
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
    for (const auto& [func, step] : steps) {
        for (const char* body : badBodies) {
            replyWith(func, body);
            step();
            closeAll();
            expectCalm(func, body);
        }
    }
    wire().reply("servernews", R"({"news":{}})");
    open("ActivityList");
    tap("btn_news");
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(BadActivityReplies, AreToldOrLeftAsideByTheChargeDialogsAndTheirRewards) {
    const auto reopen = [this](const char* dialog, const std::string& state = "") {
        kit().dialogs.closeDialog(dialog);
        if (!state.empty())
            replyWith(std::string("Act") + (dialog + std::string_view("Activity").size()) + "Info", state);
        open(dialog);
    };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"getMcardInfo", [this] { tap("btn_mcard"); }},
        {"getTradeCodeNew",
         [this] {
             open("Charge");
             tap("btn_buy");
         }},
        {"Act6Info", [reopen] { reopen("Activity6"); }},
        {"getAct6FirstPay",
         [this, reopen] {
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
    for (const auto& [func, step] : steps) {
        for (const char* body : badBodies) {
            replyWith(func, body);
            step();
            expectCalm(func, body);
            for (const char* dialog :
                 {"Charge", "VipMonthcard", "Activity6", "Activity8", "Activity13", "Activity15"})
                kit().dialogs.closeDialog(dialog);
        }
    }
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(BadActivityReplies, AreToldOrLeftAsideByTheEventsAndTheGifts) {
    const auto openActivity = [this](const char* name) {
        try {
            open(name);
        } catch (const BadReply&) {
        }
    };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"Act1Info", [openActivity] { openActivity("Activity1"); }},
        {"getAct1Award",
         [this, openActivity] {
             openActivity("Activity1");
             tap("btn_getnew");
         }},
        {"Act3Info", [openActivity] { openActivity("Activity3"); }},
        {"getDayActiveAward",
         [this, openActivity] {
             replyWith("Act3Info", R"([1,{"active":400,"turn":0,"tsleft":100}])");
             openActivity("Activity3");
             tap("img_chest#1");
         }},
        {"Act9Info", [openActivity] { openActivity("Activity9"); }},
        {"getAct9award",
         [this, openActivity] {
             openActivity("Activity9");
             tap("btn_claim");
         }},
        {"Act2Info", [openActivity] { openActivity("Activity2"); }},
        {"Act5Info", [openActivity] { openActivity("Activity5"); }},
        {"buyAct5Item",
         [this, openActivity] {
             openActivity("Activity5");
             tap("btn_buy1");
         }},
    };
    for (const auto& [func, step] : steps) {
        for (const char* body : badBodies) {
            replyWith(func, body);
            step();
            expectCalm(func, body);
            for (const char* dialog : {"Activity1", "Activity2", "Activity3", "Activity5", "Activity9"})
                kit().dialogs.closeDialog(dialog);
        }
    }
    EXPECT_THAT(problems(), IsEmpty());
}

} // namespace
} // namespace ember
