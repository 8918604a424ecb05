/*
 * Plays the trade in captured mercenaries from both sides: the player persuades prisoners or
 * answers ransom requests for them, and offers ransom for mercenaries that others hold. Some tests
 * open the dialogs from the map's buttons and compare them with the captures in the sandbox.
 * Others hand made-up entries straight to a dialog and set the server's next reply, which gives
 * exact control over cooldowns and expiry. Time moves through wait() for countdowns and through
 * the wall clock for the computer players' deeds.
 */
#include "features/territory/manor/prison.h"
#include "contracts/throne_home.h"
#include "features/territory/manor/bounties.h"
#include "home_fixture.h"

namespace ember {
namespace {

/// A captured mercenary as the lists send it; `more` adds fields.
PrisonEntry prisoner(int pid, const std::string& name, const std::string& more = "") {
    // Builds JSON and parses it, so the entries pass through the same reading as a server's list.
    // Name and `more` go in as they stand and must already be valid JSON.
    const std::string json =
        R"({"pid":)" + std::to_string(pid) + R"(,"pinfo":{"name":")" + name +
        R"(","loyalty":60,"zhanli":900,"mainp":2},"pname":"某人","time":"01-05 09:00",)" +
        R"("manor":{"x":10,"y":20})" + (more.empty() ? "" : "," + more) + "}";
    return PrisonEntry::from(*Value::parse(json));
}

class HomePrison : public HomeDialogs {
protected:
    void openFromMap(const char* button, const char* dialog) {
        wait(1);
        tap(button);
        settle();
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(isOpen(dialog)) << button;
    }
    void showPrison(std::vector<PrisonEntry> held) {
        kit().dialogs.showDialog(route::ThronePrison{std::move(held)});
        settle();
    }
    void showLost(std::vector<PrisonEntry> lost) {
        kit().dialogs.showDialog(route::ThroneLostMercenary{std::move(lost)});
        settle();
    }
    // Finds the sandbox's record by name, or null once the mercenary has been freed. The pointer
    // leads into the live list, so callers look it up anew after a command instead of keeping it.
    const sandbox::Capture* capture(const std::string& name) {
        for (const sandbox::Capture& each : prisons().captures)
            if (each.name == name) return &each;
        return nullptr;
    }
    std::size_t held() { return kit().dialogs.get<territory::PrisonDialog>().entries().size(); }
};

TEST_F(HomePrison, PrisonersArePagedAroundAndPersuaded) {
    openFromMap("btn_redeem", "ThronePrison");
    EXPECT_EQ(text("lbl_title"), "佣兵监狱");
    EXPECT_EQ(text("lbl_name"), "名字:铁壁·岩");
    EXPECT_EQ(text("btn_action"), "查看赎回") << "a ransom waits for it";
    EXPECT_EQ(held(), 3);
    // The order is 铁壁·岩, 疾风·羽, 暗影·刃. Going back from the first wraps to the last, and going on
    // from the last wraps to the first; the walk ends on the second, for whom no ransom waits.
    for (const auto& [button, name] :
         std::initializer_list<std::pair<const char*, const char*>>{{"btn_prev", "名字:暗影·刃"},
                                                                    {"btn_prev", "名字:疾风·羽"},
                                                                    {"btn_next", "名字:暗影·刃"},
                                                                    {"btn_next", "名字:铁壁·岩"},
                                                                    {"btn_next", "名字:疾风·羽"}}) {
        tap(button);
        EXPECT_EQ(text("lbl_name"), name) << button;
    }
    EXPECT_EQ(text("btn_action"), "招降");
    forgetRequests();
    tap("btn_action");
    EXPECT_THAT(sent("disPartnerLoyal"), ElementsAre("[" + std::to_string(capture("疾风·羽")->pid) + "]"));
    EXPECT_THAT(toasts(), Contains(HasSubstr("该佣兵忠诚减少")));
    EXPECT_EQ(text("lbl_loyalty"), "忠诚:" + std::to_string(capture("疾风·羽")->loyalty));
    EXPECT_EQ(text("btn_action"), "01:00:00");
    EXPECT_FALSE(widget("btn_action").touchable);
    wait(1);
    EXPECT_EQ(text("btn_action"), "00:59:59");
}

TEST_F(HomePrison, AWonPrisonerLeavesAndTheFirstShowsTheLastOneClosesThePrison) {
    showPrison({prisoner(1, "甲"), prisoner(2, "乙"), prisoner(3, "丙")});
    tap("btn_next");
    // A 2 in second place means the prisoner is won and leaves the list; a 1 there, as in the next
    // test, means he stays with a new loyalty and a cooldown.
    replyWith("disPartnerLoyal", "[1,2]");
    tap("btn_action");
    EXPECT_THAT(toasts(), Contains("成功招降该佣兵"));
    EXPECT_EQ(held(), 2);
    EXPECT_EQ(text("lbl_name"), "名字:甲");
    showPrison({prisoner(4, "丁")});
    replyWith("disPartnerLoyal", "[1,2]");
    tap("btn_action");
    EXPECT_FALSE(isOpen("ThronePrison"));
}

TEST_F(HomePrison, ACooldownOfZeroEndsAtTheNextTickANegativeOneStaysOut) {
    struct Case {
        const char* reply;
        const char* shown;
        const char* later;
    };
    // The fourth number is the new loyalty, 50 in place of 60, and the last is the cooldown. Zero
    // still shows as a countdown until a tick ends it, whereas -5 shows as 0:0:0 and does not give
    // the button back.
    for (const Case& each :
         {Case{"[1,1,5,50,0]", "00:00:00", "招降"}, Case{"[1,1,5,50,-5]", "0:0:0", "0:0:0"}}) {
        showPrison({prisoner(1, "甲")});
        replyWith("disPartnerLoyal", each.reply);
        tap("btn_action");
        EXPECT_EQ(text("lbl_loyalty"), "忠诚:50");
        EXPECT_EQ(text("btn_action"), each.shown) << each.reply;
        wait(2);
        EXPECT_EQ(text("btn_action"), each.later) << each.reply;
    }
}

TEST_F(HomePrison, EveryPrisonersCooldownRunsWhileAnotherShows) {
    // Each entry keeps its own countdown. After two seconds on the first page, the 5 of the second
    // prisoner must stand at 3 and the 3 of the third at 1.
    showPrison(
        {prisoner(1, "甲"), prisoner(2, "乙", R"("zhaoxiang":5)"), prisoner(3, "丙", R"("zhaoxiang":3)")});
    EXPECT_EQ(text("btn_action"), "招降");
    wait(2);
    tap("btn_next");
    EXPECT_EQ(text("btn_action"), "00:00:03");
    tap("btn_next");
    EXPECT_EQ(text("btn_action"), "00:00:01");
}

TEST_F(HomePrison, ARefusedRansomEndsTheProtectionAndBringsABounty) {
    // Protection is held by the server and also mirrored in the client's map state. Both are set
    // here, so that the refusal has to clear both.
    upkeep().protectUntil = realm().now() + 600;
    home().protect = 1;
    mapState().protect = 1;
    openFromMap("btn_redeem", "ThronePrison");
    const Amount pid = capture("铁壁·岩")->pid;
    tap("btn_action");
    EXPECT_THAT(sent("getWantBackList2"), ElementsAre("[" + std::to_string(pid) + "]"));
    ASSERT_TRUE(isOpen("ThroneRedemption"));
    EXPECT_THAT(text("rich_request"), HasSubstr("铁壁·岩释放,愿意向您支付300碎片"));
    tap("btn_refuse");
    EXPECT_EQ(alert().front(), "拒绝请求");
    answerYes();
    EXPECT_THAT(sent("disagreeBackPartner"), ElementsAre("[" + std::to_string(pid) + "]"));
    EXPECT_EQ(mapState().protect, 0);
    EXPECT_FALSE(sandbox::isProtected(realm(), player()));
    EXPECT_FALSE(sandbox::bountiesOn(realm(), player()).empty());
    // An offer of 1 is a ransom still waiting for an answer; the refusal turns it into 2.
    EXPECT_EQ(capture("铁壁·岩")->offer, 2);
    tap("btn_close");
    EXPECT_EQ(text("btn_action"), "招降") << "the prisoner is persuaded again";
}

TEST_F(HomePrison, AnAcceptedRansomPaysTheCaptorAndALapsedRequestGoes) {
    openFromMap("btn_ask", "ThroneRedemption");
    const Amount fragments = count(55);
    const Amount pid = capture("铁壁·岩")->pid;
    tap("btn_agree");
    EXPECT_THAT(sent("agreeBackPartner"), ElementsAre("[" + std::to_string(pid) + "]"));
    EXPECT_EQ(count(55), fragments + 300);
    EXPECT_THAT(toasts(), Contains("获得300碎片"));
    EXPECT_EQ(capture("铁壁·岩"), nullptr);
    EXPECT_FALSE(shows("btn_agree"));

    // This request is unknown to the sandbox and runs out in two seconds, so it has to vanish by
    // the dialog's own countdown.
    kit().dialogs.showDialog(
        route::ThroneRedemption{{{.pid = 7, .uname = "某人", .name = "甲", .count = 9, .tsleft = 2}}});
    settle();
    EXPECT_EQ(text("lbl_left"), "剩余时间：00:00:02");
    wait(3);
    EXPECT_FALSE(shows("lbl_left"));
}

TEST_F(HomePrison, ARansomOfferIsConfirmedOrLedToTheWishPool) {
    openFromMap("btn_lost", "ThroneLostMercenary");
    EXPECT_EQ(text("lbl_title"), "丢失佣兵");
    EXPECT_EQ(text("lbl_name"), "名字:烈焰·炎");
    tap("btn_action");
    ASSERT_TRUE(isOpen("ThroneRedeem"));
    EXPECT_EQ(text("lbl_ask"), "愿意支付 300 赎回佣兵 烈焰·炎 吗？");
    // The price is 300 fragments, item 55. With 250 the yes leads to the wish pool and no purchase
    // is sent; the offer stays open beneath, so the same button works again once exactly 300 are
    // held.
    holdItem(55, 250);
    forgetRequests();
    tap("btn_yes");
    EXPECT_THAT(commands(), ElementsAre("getWishInfo"));
    ASSERT_TRUE(isOpen("ThroneVow"));
    tap("btn_close");
    EXPECT_FALSE(isOpen("ThroneVow"));
    holdItem(55, 300);
    tap("btn_yes");
    EXPECT_THAT(alert(), ElementsAre("赎回佣兵", "确定消耗300佣兵碎片赎回佣兵"));
    answerYes();
    EXPECT_THAT(sent("buyBackPartner"), ElementsAre("[" + std::to_string(capture("烈焰·炎")->pid) + "]"));
    EXPECT_FALSE(isOpen("ThroneRedeem"));
    EXPECT_EQ(count(55), 0);
    EXPECT_EQ(text("btn_action"), "08:00:00");
    EXPECT_EQ(capture("烈焰·炎")->offer, 1);
}

TEST_F(HomePrison, AnExpiredOfferIsFetchedAgainOnceNotForEver) {
    showLost(
        {prisoner(1, "甲", R"("reward":1,"tsleft":3600)"), prisoner(2, "乙", R"("reward":1,"tsleft":1)")});
    EXPECT_EQ(text("btn_action"), "01:00:00");
    tap("btn_next");
    forgetRequests();
    // The fetched list still gives the second mercenary no time left. Were each such entry to
    // start a fetch, the dialog would ask again without end, so one fetch per expiry is allowed.
    // The shown page must also stay with this mercenary and not jump to the first.
    const std::string stillExpired =
        R"([1,[{"pid":1,"reward":1,"tsleft":3000},{"pid":2,"pinfo":{"name":"乙"},"reward":1,"tsleft":0}]])";
    replyWith("getBeRobInfo", stillExpired);
    wait(2.5);
    EXPECT_THAT(sent("getBeRobInfo"), ElementsAre("{}"));
    EXPECT_EQ(text("lbl_name"), "名字:乙") << "the same mercenary stays shown";
    forgetRequests();
    replyWith("getBeRobInfo", stillExpired);
    wait(3);
    EXPECT_THAT(sent("getBeRobInfo"), IsEmpty());
    EXPECT_TRUE(alert().empty());
}

TEST_F(HomePrison, ComputerPlayersRaidTheHomeAndAskRansomsAsTimeGoesOn) {
    openFromMap("btn_lost", "ThroneLostMercenary");
    kit().dialogs.closeDialog("ThroneLostMercenary");
    const auto lostOnes = [this] {
        return std::ranges::count(prisons().captures, player().uid, &sandbox::Capture::owner);
    };
    const auto asked = [this] {
        return std::ranges::count_if(prisons().captures, [this](const sandbox::Capture& each) {
            return each.captor == player().uid && each.offer == 1;
        });
    };
    // Later checks compare with these counts, so they do not depend on how many captures the
    // preset holds.
    const auto lostBefore = lostOnes();
    const auto askedBefore = asked();

    // Just over six hours bring one more ransom request but no raid; a further six hours bring the
    // raid.
    setWallClock(wallClock() + 6 * 3600 + 1);
    openFromMap("btn_ask", "ThroneRedemption");
    EXPECT_EQ(asked(), askedBefore + 1) << "an owner asks for one more of those held";
    kit().dialogs.closeDialog("ThroneRedemption");
    EXPECT_EQ(lostOnes(), lostBefore);

    setWallClock(wallClock() + 6 * 3600);
    openFromMap("btn_lost", "ThroneLostMercenary");
    EXPECT_EQ(lostOnes(), lostBefore + 1) << "a raid took one";
    std::set<std::string> shown;
    // Reads one page more than were lost before. A page that was left out or came round too early
    // would repeat a name, and the set would be too small.
    for (int page = 0; page <= lostBefore; ++page, tap("btn_next")) shown.insert(text("lbl_name"));
    EXPECT_EQ(std::ssize(shown), lostBefore + 1) << "the dialog pages through the new one too";
}

} // namespace
} // namespace ember
