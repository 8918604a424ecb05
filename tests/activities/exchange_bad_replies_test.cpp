/*
 * Plants malformed reply bodies on the requests of the coin, exchange and honour shops and of
 * three activity dialogs, and checks that the client shows neither its crash layer nor an alert. A
 * table pairs a request's name with the taps that send it. The loop plants a body, runs the step
 * and lets expectCalm check the result and return to the main screen, so rounds do not build on
 * each other's dialogs. A separate test gives the user a VIP level that the tables lack.
 */
#include "contracts/game_parts.h"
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
    "[1,{},{}]",
    R"([1,"x","y","z",{}])",
    R"([1,{"goods":"a,0,9999999999999,-5","buys":{},"reset":"x"}])",
    R"([1,{"itemid":999999,"count":"many","price":{},"buyeid":"b"}])",
    R"([1,[{"itemid":"x","count":{}},{"itemid":6,"count":{"ceid":999999}}],"lots"])",
    R"([1,[{"equip":{"ceid":999999,"star":77,"advp":"x"},"score":{},"uname":[]},{},{},{},{}],-1,"y",[[{}],{},"z"]])",
    R"([1,[{"name":{},"zhanli":"x","ujob":-3},{"ujob":"../x"}],"x"])",
    R"([1,[{"bid":"x","isover":{},"x":-9,"y":99999,"getx1":"q"},{"isover":1}],{}])",
};

class BadExchangeReplies : public ClientTest {
protected:
    BadExchangeReplies() { start("late"); }

    // For dialogs whose opening request itself gets the bad body. A BadReply coming out of open is
    // accepted here, while any other exception still fails the test.
    void openByName(const std::string& name) {
        try {
            open(name);
        } catch (const BadReply&) {
        }
    }
    void expectCalm(const std::string& func, const std::string& body) {
        // The pause lets delayed effects of the reply appear before the checks look for them.
        wait(1.5);
        EXPECT_EQ(engine().stage.scene().childByTag(zorder::crash), nullptr) << func << " " << body;
        EXPECT_THAT(alert(), IsEmpty()) << func << " " << body;
        // The result is dropped on purpose: a bad body may well be reported as a problem, and only
        // the closing check of the test expects an empty list.
        problems();
        kit().messages.purgeMessages();
        // Includes dialogs that no step opens by name, in case a reply brought one up.
        for (const char* dialog : {"ShopBuyCoin", "ShopExchange", "HonorShop", "Activity4", "Activity7",
                                   "Activity11", "PartnerGetPet", "ItemDetail"})
            kit().dialogs.closeDialog(dialog);
        kit().alerts.closeAlert();
        kit().screens.switchTo(route::MainUI{});
    }
};

TEST_F(BadExchangeReplies, AreToldOrLeftAside) {
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"buyCoin",
         [this] {
             open("ShopBuyCoin");
             tap("btn_buy");
         }},
        {"buyCoinAll",
         [this] {
             open("ShopBuyCoin");
             tap("btn_buyall");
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
        {"Act11Info", [this] { openByName("Activity11"); }},
        {"Act11pray",
         [this] {
             // Resets the day's count in the sandbox player before the dialog opens, so that a
             // count left by an earlier body cannot bear on this pass.
             player().today["act11pray"] = 0;
             open("Activity11");
             tap("btn_pray");
         }},
        {"Act7Info", [this] { openByName("Activity7"); }},
        {"Act4Info", [this] { openByName("Activity4"); }},
        {"findBaoZang",
         [this] {
             open("Activity4");
             tap("btn_go");
         }},
    };
    for (const auto& [func, step] : steps) {
        for (const char* body : badBodies) {
            // The body has to be planted before the step, because the step's last tap or its
            // opening sends the request.
            replyWith(func, body);
            step();
            expectCalm(func, body);
        }
    }
    // No body is planted for this opening: after 12 steps with 11 bodies, 132 rounds, the shop
    // must still open and report nothing.
    open("HonorShop");
    EXPECT_TRUE(isOpen("HonorShop"));
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(BadExchangeReplies, AVipLevelWithoutARowLeavesItsLinesOut) {
    game().user.vip = 99;
    open("ShopBuyCoin");
    EXPECT_EQ(text("lbl_vip"), "");
    EXPECT_EQ(text("lbl_left"), "");
    EXPECT_TRUE(text("lbl_coin").starts_with("金币："));
    // ElementsAre with a single entry also demands that the missing row is reported just once,
    // although two labels depend on it.
    EXPECT_THAT(problems(), ElementsAre("error: cfg_vip has no row 99"));
}

} // namespace
} // namespace ember
