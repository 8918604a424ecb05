/*
 * Plays the home screen with taps and drags against scripted server replies, and checks what
 * shows, which commands go out and what opens. Each test begins with start() on a named state, and
 * many then write to game().user directly. Such a change is put on screen by calling the matching
 * HomeService method, with settle() before the check where a reply has to arrive first.
 */
#include "contracts/home.h"
#include "contracts/game_parts.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

class HomeScreen : public ClientTest {
protected:
    /// Drags the ground to the end at which the building stands.
    void visit(const std::string& building) {
        // Toasts left from an earlier visit would spoil the exact comparison with one refusal.
        kit().messages.purgeMessages();
        // The ground travels between x = 0 and x = -608, so 610 points of drag reach an end from
        // wherever it stood. A building with less than 200 points in view there is sought at the
        // other end.
        drag({20, 900}, {630, 900});
        if (!shows(building) || widget(building).inView.width < 200) drag({630, 900}, {20, 900});
        tap(building);
    }

    bool wasOpened(const std::string& route) {
        // A route may end as a dialog or a scene, and one that nobody registered is still asked
        // for, so any of the three counts.
        return wasAskedFor(route) || isOpen(route) || screen() == route;
    }
    double groundX() { return widget("img_mainGround").box.x; }
};

TEST_F(HomeScreen, ShowsThePlayerAndTheServersClock) {
    start("mid");
    EXPECT_EQ(engine().audio.music(), "res/sound/bg2.mp3");
    User& user = game().user;
    user.ucoin = 5'000'000'000;
    user.ulvExpMin = 100;
    user.uexp = 149;
    user.ulvExpMax = 250;
    user.newPlayerWelfare = 90061;
    game().services.get<HomeService>().refreshUinfoDisplay();
    // Experience counts from the start of the level: 149 - 100 = 49 of 250 - 100 = 150. That is
    // 32.67 percent, which the bar cuts to 32.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"5000000000", "等级:30", "经验：49/150"}));
    EXPECT_EQ(percent("bar_exp"), 32);
    user.ulv = 100;
    game().services.get<HomeService>().refreshUinfoDisplay();
    EXPECT_EQ(percent("bar_exp"), 0);

    // Sets the server's clock to 20:15:30 before the zone is added; eight hours more wrap past
    // midnight to 04:15:30. The pattern also allows the next second, as the clock runs on during
    // the wait.
    kit().session.timeDiff = engine().clock.getSystemTime() - (20 * 3600 + 15 * 60 + 30);
    kit().session.serverTimeZone = 8;
    wait(1);
    EXPECT_THAT(text("lbl_time"), testing::MatchesRegex("04:15:3[01]"));
}

TEST_F(HomeScreen, ANewPlayerFindsTheBuildingsLocked) {
    start("new");
    // The tutorial's first step wants the battle button; its second waits for a fight, and leaves the city
    // free.
    tap("btn_battle");
    tap("btn_main");
    forgetRequests();
    EXPECT_EQ(text("rich_newgamer"), "新手七天福利:经验、金币、装备掉率统统双倍!");
    const std::tuple<const char*, const char*, const char*> locked[] = {
        {"img_shop", "img_shoplock", "击杀第11个BOSS开启商城"},
        {"img_ronglian", "img_smeltlock", "击杀第16个BOSS开启熔炉"},
        {"img_pvm", "img_ranklock", "击杀第30个BOSS开启排行榜"},
        {"img_sky", "img_darklock", "击杀第35个BOSS开启黑暗之塔"},
        {"img_pk", "img_arenalock", "击杀第25个BOSS开启竞技场"},
        {"img_union", "img_minelock", "人物达到35级时开启挖矿"}};
    for (const auto& [building, lock, refusal] : locked) {
        visit(building);
        EXPECT_TRUE(shows(lock));
        EXPECT_THAT(toasts(), ElementsAre(refusal));
    }
    EXPECT_THAT(commands(), IsEmpty());

    // With umid at 12, past the 11 in the shop's refusal, setFuncLock() takes the lock away.
    // Opening the shop also clears the guide icon set here.
    game().user.umid = 12;
    game().services.get<HomeService>().setFuncLock();
    game().services.get<HomeService>().setGuideIcon("shop");
    visit("img_shop");
    EXPECT_FALSE(shows("img_shoplock"));
    EXPECT_TRUE(wasOpened("shopUI"));
    EXPECT_FALSE(game().services.get<HomeService>().checkGuideIcon("shop"));
}

TEST_F(HomeScreen, ANewHerosNameShowsAtOnceAndTheBonusCountsDown) {
    start("new");
    EXPECT_EQ(text("lbl_name"), game().user.uname);
    EXPECT_FALSE(game().user.uname.empty());

    game().user.newPlayerWelfare = 150;
    game().services.get<HomeService>().refreshUinfoDisplay();
    const std::string first = text("lbl_newgamer");
    // 61 seconds take 150 down to 89, across a minute, so the text changes even if it leaves out
    // the seconds. The next 90 use up the rest.
    wait(61);
    EXPECT_NE(text("lbl_newgamer"), first);
    wait(90);
    EXPECT_FALSE(shows("img_newgamer"));
}

TEST_F(HomeScreen, BuildingsAndButtonsAskFirstAndThenOpen) {
    start("late");
    // The order of the rows matters: the first visit to img_union also sends getGemInfo2, the
    // second does not.
    const std::tuple<std::string, Texts, const char*> ways[] = {
        {"img_pvm", {"TopTop", "TopTop"}, "RankingUI"}, // the screen asks once more when it is built
        {"img_cvc", {"getMyClub"}, "clubMember"},
        {"img_sky", {"getDarkTowerInfo"}, "DarkTower"},
        {"img_pk", {"getPvp", "getAllItem"}, "pvpUI"},
        {"img_union", {"getGemInfo", "getGemInfo2"}, "MineMap"},
        {"img_union", {"getGemInfo"}, "MineMap"},
        {"img_activity", {}, "ActivityList"},
        {"btn_task",
         {"getGiftInfoNew", "getGiftInfoNew"},
         "TaskGrow"}, // the tasks bring the task bars up to date
        {"btn_gift", {"friendList", "friendList"}, "Friend"},
        {"btn_mail", {"getMail"}, "Mail"},
        {"btn_mcard", {"getMcardInfo"}, "VipMonthcard"},
        {"btn_benefits", {"Act8Info"}, "Activity8"},
        {"btn_pay", {}, "Charge"},
        {"bmf_vip", {}, "Vip"}};
    for (const auto& [target, asked, route] : ways) {
        logged.clear();
        forgetRequests();
        target.starts_with("img_") ? visit(target) : tap(target);
        EXPECT_EQ(commands(), asked) << target;
        EXPECT_TRUE(wasOpened(route)) << target;
        kit().dialogs.closeDialog(route);
        // Where the route was a scene and not a dialog, closeDialog() does not lead back to the
        // city.
        if (screen() != "mainUI") tap("主城");
    }
    refuse("getPvp", "赛季已结束");
    visit("img_pk");
    EXPECT_THAT(toasts(), ElementsAre("赛季已结束"));
}

TEST_F(HomeScreen, AReplyThatDoesNotFitOpensNothingAndSaysSo) {
    start("mid");
    const std::tuple<const char*, const char*, const char*> ways[] = {
        {"btn_free", "Act9Info", "NewFeatures"},
        {"img_role", "getAllItem", "PlayerInfo"},
    };
    for (const auto& [target, command, route] : ways) {
        kit().messages.purgeMessages();
        // The 1 reports success but no data follows, so the reply is accepted and then fails when
        // it is read.
        replyWith(command, "[1]");
        tap(target);
        EXPECT_FALSE(wasOpened(route)) << target;
        EXPECT_THAT(toasts(), Contains("服务器错误")) << target;
        EXPECT_THAT(problems(), ElementsAre(HasSubstr("does not fit"))) << target;
    }
}

TEST_F(HomeScreen, ADragMovesTheGroundAndOpensNothing) {
    start("late");
    EXPECT_EQ(groundX(), -200);
    const Vec2 shop = widget("img_shop").box.center();
    // The drag starts on the shop, so a finger that moves on must not open what it first touched.
    // The next drag, 620 to the left, would take the ground from -170 to -790 and stops at -608.
    drag(shop, shop + Vec2(30, 0));
    EXPECT_NEAR(groundX(), -170, 0.01);
    drag({630, 900}, {10, 900});
    EXPECT_EQ(groundX(), -608);
    settle();
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(HomeScreen, RedDotsFollowTheReplies) {
    start("mid");
    // The gid and the level decide together: 100000 marks the button at 18 but not at 17, and
    // 110000 does not mark it even at 18.
    for (const auto& [gid, level, marked] : {std::tuple(80000, 18, true),
                                             {90000, 18, false},
                                             {100000, 18, true},
                                             {100000, 17, false},
                                             {110000, 18, false}}) {
        game().user.ulv = level;
        replyWith("getGiftInfoNew", R"([1,[{"gid":")" + toText(gid) + R"("}]])");
        game().services.get<HomeService>().activityImg();
        settle();
        EXPECT_EQ(shows("img_new_activety"), marked) << gid << " at level " << level;
    }
    replyWith("getMail", "[1,[{}]]");
    replyWith("friendReqlist", "[1,[{}]]");
    game().services.get<HomeService>().activityImg();
    settle();
    EXPECT_TRUE(shows("img_new") && shows("img_new_friend"));
    tap("btn_mail");
    EXPECT_FALSE(shows("img_new") || shows("btn_first"));
}

TEST_F(HomeScreen, TheLevelRewardGlowsWhileOneWaitsAndNeverOpensEmpty) {
    start("mid");
    game().user.ulv = 14;
    // The reward glows while the first number after the leading 1 is below the second, as 2 is
    // below 3, and stops when they are equal.
    for (const auto& [state, glows, look] :
         {std::tuple("[1,2,3]", true, "btn_66"), {"[1,3,3]", false, "btn_65"}}) {
        replyWith("Act9Info", state);
        game().services.get<HomeService>().activityEffect();
        settle();
        EXPECT_EQ(shows("reward_glow"), glows);
        EXPECT_THAT(picture("btn_free"), HasSubstr(look));
    }
    replyWith("Act9Info", "[1,14,14]");
    tap("btn_free");
    EXPECT_THAT(toasts(), ElementsAre("没有新的开启功能了"));
    EXPECT_FALSE(wasOpened("NewFeatures"));

    for (const int level : {34, 35}) {
        game().user.ulv = level;
        replyWith("Act9Info", "[1,14,14]");
        game().services.get<HomeService>().deleteImg();
        settle();
        EXPECT_EQ(shows("btn_free"), level == 34);
    }
}

TEST_F(HomeScreen, TheWinRateShowsItsTrend) {
    start("mid");
    // Each rate is coloured against the one set before it, so the order counts: 80 to 90 is green,
    // 90 again returns to the plain colour, 90 to 70 is red.
    for (const auto& [rate, trend] :
         {std::pair(80, Color{130, 215, 73}), {90, {0, 255, 0}}, {90, {130, 215, 73}}, {70, {255, 0, 0}}}) {
        game().services.get<HomeService>().setBattleRate(rate);
        EXPECT_EQ(text("lbl_winrate"), "胜率:" + toText(rate) + "%");
        EXPECT_EQ(color("lbl_winrate"), trend);
    }
}

TEST_F(HomeScreen, TheMoreMenuLeadsOutOfTheGameOnlyAfterAYes) {
    start("mid");
    tap("btn_more");
    tap("btn_cs");
    EXPECT_THAT(alert(), ElementsAre("意见反馈", "请您联系我们的客服"));
    tap("确定");
    tap("btn_logout");
    tap("取消");
    EXPECT_TRUE(isOpen("MoreDetail"));
    EXPECT_THAT(sent("logout"), IsEmpty());

    // The escape key raises the same question as the logout button, and this time the yes sends
    // the command and ends the game object.
    host("escapeKeyPressed");
    tap("确定");
    EXPECT_THAT(sent("logout"), ElementsAre("{}"));
    EXPECT_EQ(client().game(), nullptr);
}

} // namespace
} // namespace ember
