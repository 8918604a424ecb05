/*
 * Drives the VIP dialog, the gift code dialogs, the gift list and the login gift as a player
 * would, and checks them against the tables, the requests sent and the sandbox's own player. Most
 * tests open a dialog, tap its widgets and then read its texts and toasts back; the test of the
 * privilege lines calls vipPage directly, because colours belong to single runs. Toasts pile up
 * until purgeMessages is called, so a test that compares the whole list twice has to purge in
 * between. A scripted reply stands in for the sandbox's answer to one request and must be set
 * before the tap that sends it.
 */
#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "features/activities/vip/gift_dialog.h"
#include "features/activities/vip/vip_pages.h"
#include "kit/z_order.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

class VipTest : public ClientTest {
protected:
    // Every test here needs a running game with its tables, even those that open no dialog, so the
    // start belongs to the fixture.
    VipTest() { start("late"); }

    /// The runs of a VIP page, as the page draws them.
    std::vector<std::pair<std::string, Color>> page(int level) {
        std::vector<std::pair<std::string, Color>> runs;
        // Only text and colour are kept, so that a run can be compared as a plain pair; a change
        // in any other part of the style goes unnoticed here.
        for (const ember::Run& run : vipPage(kit().tr, game().tables, level))
            runs.emplace_back(run.text, run.style.color);
        return runs;
    }
    bool hasRun(int level, const std::string& text, Color color) {
        // The whole run has to match, with its blanks and its line break. A search for "3"
        // therefore finds a run that is just "3", not a longer one that contains it.
        return std::ranges::count(page(level), std::pair(text, color)) > 0;
    }
};

TEST_F(VipTest, PagesStartAtThePlayersLevelAndStopAtTheEnds) {
    game().user.vip = 1;
    open("Vip");
    EXPECT_EQ(text("lbl_title"), "VIP1等级特权");
    // The first tap goes from 1 to 0, and the second has to stay there.
    tap("btn_prev");
    tap("btn_prev");
    EXPECT_EQ(text("lbl_title"), "VIP0等级特权");
    EXPECT_THAT(text("rich_page"), Not(HasSubstr("倍速播放")));
    game().user.vip = 14;
    open("Vip");
    // From 14 the first tap reaches 15, and the second must not go beyond it.
    tap("btn_next");
    tap("btn_next");
    EXPECT_EQ(text("lbl_title"), "VIP15等级特权");

    // A table that ends below 15 ends the pages there.
    const_cast<ConfigData&>(game().tables).cfgVipMax = 12;
    // The dialog still stands at 15 when the table shrinks, so this tap forward has to land back
    // on 12. An end remembered from the opening would fail here.
    tap("btn_next");
    EXPECT_EQ(text("lbl_title"), "VIP12等级特权");
    EXPECT_THAT(page(16), IsEmpty()) << "a level without a row";
}

TEST_F(VipTest, EachPrivilegeLineIsWhiteGreenOrSplitByLevel) {
    const Color white = color::white, green = color::green;
    EXPECT_TRUE(hasRun(3, "累计充值", white));
    EXPECT_TRUE(hasRun(3, "即可成享受该特权\n", white));
    EXPECT_TRUE(hasRun(1, "BOSS战，竞技战中可使用2倍速播放\n", green));
    // Level 2 is the split case of the speed line: the number is a green run of its own and the
    // words after it are white. Levels 1 and 5 draw the line as one run, wholly green or wholly
    // white.
    EXPECT_TRUE(hasRun(2, "3", green));
    EXPECT_TRUE(hasRun(2, "倍速播放\n", white));
    EXPECT_TRUE(hasRun(5, "BOSS战，竞技战中可使用3倍速播放\n", white));

    // The expected numbers come from the tables, so new table values do not break the test; only
    // wording, blanks and colours are fixed here.
    const Value& vip2 = game().tables.cfgVip[2];
    const Amount buypvb = vip2["buypvb"].whole();
    EXPECT_TRUE(hasRun(2, "每天额外购买BOSS扫荡次数  " + toText(buypvb) + " \n", green)) << "green at 2";
    EXPECT_TRUE(hasRun(
        1, "每天可以购买金币次数 " + toText(game().tables.cfgVip[1]["buycoin"].whole()) + " \n", green));
    // Split: the label in white, the value in green.
    EXPECT_TRUE(hasRun(4, "每天可以快速战斗次数 ", white));
    EXPECT_TRUE(hasRun(4, toText(game().tables.cfgVip[4]["quickpve"].whole()) + "\n", green))
        << "the blank ends the white label";
    // An unsplit line keeps a blank between the number and the line break, while the split value
    // at level 4 is followed by the break at once.
    EXPECT_TRUE(hasRun(
        6, "每天可以快速战斗次数 " + toText(game().tables.cfgVip[6]["quickpve"].whole()) + " \n", white));
    EXPECT_TRUE(hasRun(
        4, "每日可购买套装激活次数 " + toText(game().tables.cfgVip[4]["tzbuy"].whole()) + " \n", white))
        << "white at 4";
}

TEST_F(VipTest, ProgressShowsWhatIsLeftToTheNextLevelOrTheTop) {
    const Amount pay3 = game().tables.cfgVip[3]["pay"].whole(), pay4 = game().tables.cfgVip[4]["pay"].whole();
    game().user.vip = 3;
    // A quarter of the way between the two sums. With sums of 100 and 200 this would be 125, which
    // leaves 75 to pay and fills the bar to 25 per cent.
    game().user.vippay = pay3 + (pay4 - pay3) / 4;
    open("Vip");
    EXPECT_EQ(text("rich_vip"), "再充值" + toText(pay4 - game().user.vippay) + "钻石即可成为VIP4");
    EXPECT_NEAR(percent("bar_vip"), 25, 1);
    EXPECT_EQ(text("lbl_vip_next"), "V4");

    // At the top there is no next level to count towards, so the bar is full and both level labels
    // read the same.
    game().user.vip = game().tables.cfgVipMax;
    open("Vip");
    EXPECT_EQ(text("rich_vip"), "您已经是最高等级VIP了");
    EXPECT_EQ(percent("bar_vip"), 100);
    EXPECT_EQ(text("lbl_vip_now"), text("lbl_vip_next"));
    tap("btn_charge");
    EXPECT_FALSE(isOpen("Vip"));
    EXPECT_TRUE(isOpen("Charge"));
}

TEST_F(VipTest, AGiftCodeIsRedeemedOnceAndTellsWhatItGave) {
    // Taken before the code is redeemed, as the sandbox's account may already hold some of item
    // 11.
    const Amount tickets = game().items.getItemCount(11);
    open("CDkey");
    EXPECT_EQ(text("lbl_title"), "CDKEY兑换");
    type("edit_code", "EMBER2026");
    tap("btn_ok");
    EXPECT_THAT(sent("getCdKeyGift"), ElementsAre(R"(["local","EMBER2026"])"));
    EXPECT_THAT(toasts(), ElementsAre("获得金币+20000 钻石+100 强化石+50", "BOSS扫荡券*2", "技能书*1"));
    EXPECT_FALSE(isOpen("CDkey"));
    EXPECT_EQ(game().items.getItemCount(11), tickets + 2);
    EXPECT_THAT(commands(), Contains("getUinfo"));

    // Without this the three toasts of the first redemption would still be in the list that is
    // compared below.
    kit().messages.purgeMessages();
    open("CDkey");
    type("edit_code", "EMBER2026");
    tap("btn_ok");
    EXPECT_THAT(toasts(), ElementsAre("该兑换码已使用"));
    // A refused code leaves the dialog open with the text in place; the next code is typed into
    // this same dialog.
    EXPECT_TRUE(isOpen("CDkey"));
    EXPECT_EQ(text("edit_code"), "EMBER2026");

    kit().messages.purgeMessages();
    type("edit_code", "WATCHFIRE");
    tap("btn_ok");
    EXPECT_THAT(toasts(), ElementsAre("小宝石袋*2", "祝福油*3")) << "items alone bring no summary";
}

TEST_F(VipTest, TheTestCodeGivesDiamondsAndAVipLevel) {
    // This variant of the dialog has its own title and its own command, which carries the code
    // alone, whereas the plain one sends "local" before it.
    kit().dialogs.showDialog(route::CDkey{2});
    EXPECT_EQ(text("lbl_title"), "删档测试CDKEY兑换");
    const Amount diamonds = game().user.ug;
    type("edit_code", "TESTVIP");
    tap("btn_ok");
    EXPECT_THAT(sent("changeCDKEY"), ElementsAre(R"(["TESTVIP"])"));
    // Read from the sandbox's player after the claim, so the test does not fix the level but
    // demands that toast, server and client agree on it.
    const int vip = player().vip;
    EXPECT_THAT(toasts(), ElementsAre("获得钻石*2000", "VIP等级提升到VIP" + toText(vip)));
    EXPECT_EQ(game().user.vip, ServerKey(vip));
    EXPECT_EQ(game().user.ug, diamonds + 2000);
}

TEST_F(VipTest, GiftsAreOrderedAndAClaimRedrawsFromTheNewList) {
    open("Gift");
    EXPECT_THAT(texts(), Contains("新手礼包"));
    // The login day's entry is titled by its days, as the growth tasks show them, never by a bare number.
    EXPECT_THAT(all("lbl_name"), testing::AllOf(Contains("1/30天"), Not(Contains("1"))));
    const Amount coins = game().user.ucoin;
    // The number after the # counts widgets of the same name from 1, so this is the second button
    // of the list.
    tap("btn_get#2");
    EXPECT_THAT(sent("getGiftNew"), ElementsAre("[10001]"));
    EXPECT_THAT(toasts(), ElementsAre("领取成功", "获得金币*10000", "获得强化石*30"));
    EXPECT_THAT(texts(), Not(Contains("新手礼包")));
    EXPECT_GE(game().user.ucoin, coins + 10000);

    // Fills in nothing but gid and stat, so the order under test can depend on these two alone.
    const auto order = [](std::vector<std::pair<int, int>> gifts) {
        std::vector<GiftEntry> entries;
        for (const auto& [gid, stat] : gifts) entries.push_back({.gid = gid, .stat = stat});
        std::vector<int> gids;
        for (const GiftEntry& each : giftOrder(entries)) gids.push_back(each.gid);
        return gids;
    };
    // The entries with stat 1 come first, although 10001 was put in last. Neither group follows
    // the input or the size of its gid: 10001 stands before 2001, and 200001 between 10002 and
    // 4001.
    EXPECT_THAT(order({{3001, 0}, {200001, 0}, {10002, 0}, {4001, 0}, {2001, 1}, {10001, 1}}),
                ElementsAre(10001, 2001, 10002, 200001, 4001, 3001));
}

TEST_F(VipTest, TheLoginGiftIsClaimedOnceADayAndShowsWhatItGave) {
    bool closed = false;
    kit().dialogs.showDialog(route::LoginGift{{lifetime, [&closed] { closed = true; }}});
    EXPECT_FALSE(shows("lbl_coin"));
    EXPECT_TRUE(shows("img_wrapped")) << "the dialog shows a gift, not a bare button";
    tap("btn_get");
    EXPECT_FALSE(shows("img_wrapped"));
    EXPECT_THAT(toasts(), ElementsAre("获得金币 *20000 钻石 *50"));
    EXPECT_EQ(text("lbl_coin"), "金币 *20000");
    EXPECT_THAT(text("lbl_days"), HasSubstr("已登录1天"));
    kit().messages.purgeMessages();
    // No reply is scripted here: the sandbox itself has to remember the claim made a moment ago.
    tap("btn_get");
    EXPECT_THAT(toasts(), ElementsAre("今日已领取"));
    kit().messages.purgeMessages();

    // The scripted reply takes the place of the sandbox's refusal, so a claim succeeds again on
    // the same day, now with a piece of equipment.
    replyWith(
        "getGift",
        R"([1,{"coin":1,"g":2,"day":7,"equip":[1,{"eid":777001,"ceid":11003,"star":3,"etype":1,"lv":3,"ejob":0,"euser":0}]}])");
    tap("btn_get");
    // One toast for coins and diamonds and one more that comes with the piece; the next test gets
    // only the first when the piece is left out.
    EXPECT_EQ(toasts().size(), 2);
    EXPECT_NE(game().items.find(777001), nullptr);
    tap("btn_close");
    EXPECT_TRUE(closed);
}

TEST_F(VipTest, ALoginGiftPieceThatTheTablesCannotPlaceIsLeftOutAndTold) {
    kit().dialogs.showDialog(route::LoginGift{});
    // The first piece lacks its etype, the second names a ceid without a row in the tables. In
    // both cases the coins and diamonds of the same reply must still arrive.
    for (const char* piece : {R"({"eid":777002,"ceid":11003,"star":3,"lv":3})",
                              R"({"eid":777003,"ceid":999999,"star":3,"etype":1,"lv":3})"}) {
        replyWith("getGift", std::string(R"([1,{"coin":1,"g":2,"day":7,"equip":[1,)") + piece + "]}]");
        tap("btn_get");
        EXPECT_THAT(toasts(), ElementsAre("获得金币 *1 钻石 *2")) << piece;
        EXPECT_FALSE(shows("pnl_equip")) << piece;
        kit().messages.purgeMessages();
        // Gives the client a second to run on, so that trouble in a later frame shows up as well.
        wait(1);
        EXPECT_EQ(engine().stage.scene().childByTag(zorder::crash), nullptr) << piece;
    }
    EXPECT_EQ(game().items.find(777002), nullptr);
    EXPECT_EQ(game().items.find(777003), nullptr);
    // Gathered over both rounds: a piece that is left out must also be reported, with a number
    // that leads to the faulty data.
    EXPECT_THAT(problems(),
                ElementsAre("error: piece 777002 is of no kind", "error: cfg_equip has no row 999999"));
}

} // namespace
} // namespace ember
