/*
 * Follows the partner trial from its first page through the map list and the invitation of a
 * friend to the fight, plus the history page. The reply to udailyinfo steers most tests: it
 * carries the weekday, counted from Sunday as 1, and then the attempts left for each of the three
 * kinds. Tests of refusals set the server's answer just before the tap that sends the request.
 */
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/rules.h"
#include "support/client_test.h"

namespace ember {
namespace {

class Trial : public ClientTest {
protected:
    void SetUp() override { start("late"); }

    void openWith(const std::string& attempts) {
        replyWith("udailyinfo", attempts);
        open("TrainPartner");
    }

    // Expects the trial's first page on the screen, with its kind open today and an attempt left;
    // it ends at the invitation.
    void challengeFirstMap() {
        tap("btn_enter");
        tap("btn_challenge#1");
    }
};

TEST_F(Trial, TheWeekdayChoosesTheKindAndItsAttempts) {
    const Texts titles{"皇家护卫试炼", "女王大人试炼", "精灵女孩试炼"};
    // Indexed by weekday minus one: Sunday and Monday give kind 0, Tuesday 1, Wednesday 2, and so
    // on. The attempts 4, 5, 6 differ, so Tuesday must show 5.
    const int kinds[] = {0, 0, 1, 2, 0, 1, 2};
    for (int day = 1; day <= 7; ++day) {
        openWith("[1," + toText(day) + ",4,5,6]");
        EXPECT_EQ(text("lbl_kind"), titles[kinds[day - 1]]) << day;
        EXPECT_EQ(text("lbl_times"), toText(4 + kinds[day - 1])) << day;
    }
}

TEST_F(Trial, OnlySundayOpensTheOtherKinds) {
    // On a Monday the second kind is closed, and its count shows 0 although the reply grants 5.
    openWith("[1,2,4,5,6]");
    tap("btn_daoshi");
    EXPECT_EQ(text("lbl_days"), "每周二,周五,周日开放");
    EXPECT_EQ(text("lbl_times"), "0");
    EXPECT_TRUE(shows("未开放"));
    EXPECT_FALSE(widget("btn_enter").touchable);
    EXPECT_EQ(color("btn_enter"), color::white);
    EXPECT_EQ(picture("img_daoshi"), "res/ui/images2/img_54.png");

    // On a Sunday the other kinds open too, but the third has no attempts left: it is refused for
    // that, while the second, with 5, goes on to the maps.
    openWith("[1,1,4,5,0]");
    tap("btn_fashi");
    tap("进入");
    EXPECT_THAT(toasts(), Contains("剩余次数不足"));
    tap("btn_daoshi");
    tap("进入");
    EXPECT_TRUE(isOpen("TrainMap"));
}

TEST_F(Trial, MapsAboveThePlayersLevelCannotBeChallenged) {
    openWith("[1,4,1,1,1]");
    // Lowered before the map list opens: 23 is enough for the first map, but the second asks for
    // 35.
    game().user.ulv = 23;
    tap("btn_enter");
    EXPECT_THAT(texts(), Contains("通关奖励:2个技能书"));
    EXPECT_THAT(texts(), Contains("人物等级35开放"));
    EXPECT_FALSE(shows("btn_challenge#2"));

    refuse("dailyFriendList", "不行");
    tap("btn_challenge");
    // The request counts kinds from 1, so Wednesday's kind 2 is sent as 3.
    EXPECT_THAT(sent("dailyFriendList"), ElementsAre("[3]"));
    EXPECT_THAT(toasts(), Contains("不行"));
    EXPECT_TRUE(isOpen("TrainMap"));
}

TEST_F(Trial, RefusalsLeaveTheInvitationOpen) {
    openWith("[1,3,1,1,1]");
    replyWith("dailyFriendList",
              R"([1,[{"info":{"uid":77,"ulv":9,"uname":"阿青","ujob":1,"sex":1},"zhanli":321}]])");
    challengeFirstMap();
    EXPECT_THAT(texts(),
                testing::IsSupersetOf({"您可以邀请一名好友的女王大人协助战斗", "Lv.9 阿青", "佣兵战力:321"}));
    tap("btn_invite");
    EXPECT_THAT(alert(), ElementsAre("佣兵试炼", "确定邀请阿青的佣兵一同参加佣兵试炼"));
    refuse("friendHelp", "不行");
    tap("btn_yes");
    // Friend 77, kind 1 sent as 2, and map 201. The fight is asked for after the friend has
    // agreed, so a refusal here must keep dailyAct from being sent.
    EXPECT_THAT(sent("friendHelp"), ElementsAre("[77,2,201]"));
    EXPECT_THAT(sent("dailyAct"), IsEmpty());

    // A list without friends comes as an empty object and must read as no rows. Going alone then
    // skips friendHelp and sends dailyAct with the map.
    replyWith("dailyFriendList", "[1,{}]");
    tap("btn_refresh");
    EXPECT_FALSE(shows("btn_invite"));
    tap("btn_alone");
    refuse("dailyAct", "不行");
    tap("btn_yes");
    EXPECT_THAT(sent("dailyAct"), ElementsAre("[201]"));
    EXPECT_TRUE(isOpen("TrainFriend"));
}

TEST_F(Trial, AFightWithAFriendSpendsAnAttemptAndBringsItsPrize) {
    open("TrainPartner");
    // A copy of the server's bag from before the fight, to show that the prize changed it.
    const auto held = player().items;
    challengeFirstMap();
    tap("btn_invite#1");
    tap("btn_yes");
    EXPECT_THAT(toasts(), Contains("邀请好友佣兵成功!"));
    ASSERT_TRUE(waitUntil([&] { return shows("Label_map"); }, 30));
    EXPECT_THAT(text("Label_map"), testing::AllOf(testing::StartsWith("地图:"), testing::EndsWith("·外围")));
    ASSERT_TRUE(waitUntil([&] { return game().services.get<FightService>().hasShowResult(); }, 300));
    EXPECT_FALSE(isOpen("TrainFriend"));
    wait(2);
    tap("battle_result");
    EXPECT_EQ(text("lbl_times"), "1");
    EXPECT_NE(player().items, held);
    // The client books the prize on its own side, so its counts must match the server's
    // afterwards.
    for (const int item : {14, 15, 54})
        EXPECT_EQ(game().items.getItemCount(item), sandbox::countOf(player(), item));
}

TEST_F(Trial, TheHistoryTellsWhomThePartnerHelpedOrWhyNot) {
    open("TrainPartner");
    replyWith("getHelpInfo", R"([1,[{"name":"阿青","mid":202}]])");
    tap("btn_history");
    wait(1);
    EXPECT_THAT(texts(), Contains(HasSubstr("你协助阿青挑战女王大人试炼-英灵殿堂·小径。")));
    tap("懒得看了");
    // The refusal's text must appear on the page in place of the history.
    refuse("getHelpInfo", "不行");
    tap("btn_history");
    wait(1);
    EXPECT_THAT(texts(), Contains(HasSubstr("不行")));
}

} // namespace
} // namespace ember
