/*
 * Exercises the worship of the guild's statue and the blessings that members give one another. The
 * worship tests set the VIP level and the worships done, then check the limit, the price and the
 * requests that a tap sends. The blessing tests follow a request from asking to the members'
 * answers and the log. A scripted reply or refusal serves one request, after which the sandbox
 * answers again, so its place among the taps matters.
 */
#include <set>

#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "model/guild.h"
#include "model/user.h"
#include "sandbox/rules/guilds.h"
#include "support/client_test.h"

namespace ember {
namespace {

class GuildWorship : public ClientTest {
protected:
    GuildWorship() { start("late"); }

    /// The statue after `done` worships today, as the sandbox would describe it.
    void showStatue(int vip, int done) {
        game().user.vip = vip;
        open("ClubWorship");
        // Queued after the first opening has made its own request, so that the second opening
        // takes this reply.
        replyWith("prayInfo", R"([1,{"godlv":3,"expadd":"350","gexp":10,"maxexp":300,"godlimit":2,"culv":3,)"
                              R"("cname":"烈焰军团","addexp":4000,"prayTimes":)" +
                                  std::to_string(done) + "}]");
        kit().dialogs.closeDialog("ClubWorship");
        open("ClubWorship");
    }
};

TEST_F(GuildWorship, TheLimitFollowsTheVipLevelAndTheCostTheWorshipsDone) {
    struct Case {
        int vip, done;
        const char* counter;
        const char* cost;
    };
    // Two worships are free and count towards the limit, which VIP raises: 2 at VIP 1, 6 at VIP 3,
    // 10 at VIP 5. At VIP 3 with 2 done, 6 - 2 leaves 4 and the next costs 5 diamonds; with 1 done
    // the next is still free.
    for (const Case& each : {Case{1, 2, "今天膜拜剩余次数:0/2", "膜拜次数达到上限(VIP2额外4次)"},
                             Case{3, 2, "今天膜拜剩余次数:4/6", "本次膜拜消耗:5钻石"},
                             Case{3, 1, "今天膜拜剩余次数:5/6", "本次膜拜消耗:免费"},
                             Case{5, 10, "今天膜拜剩余次数:0/10", "膜拜次数达到上限"}}) {
        showStatue(each.vip, each.done);
        EXPECT_EQ(text("lbl_count"), each.counter) << each.vip << " " << each.done;
        EXPECT_EQ(text("lbl_cost"), each.cost) << each.vip << " " << each.done;
    }
    // From here on the dialog is as the last case left it, with all 10 worships used up.
    EXPECT_EQ(color("lbl_count"), color::red);
    EXPECT_EQ(text("lbl_statue"), "Lv.3[打怪经验+3%]");
    EXPECT_EQ(text("lbl_guild"), "Lv.3烈焰军团");
    forgetRequests();
    tap("btn_worship");
    EXPECT_THAT(toasts(), Contains("膜拜次数达到上限"));
    EXPECT_THAT(sent("prayGod"), IsEmpty());
}

TEST_F(GuildWorship, AFreeWorshipGivesExperienceAndRedrawsFromTheServer) {
    // Marks the hint as unseen, so that the worship has to report it with viewGuide and set it to
    // 1.
    game().user.guide["club"] = 0;
    open("ClubWorship");
    EXPECT_EQ(text("lbl_count"), "今天膜拜剩余次数:10/10");
    forgetRequests();
    // After the leading 1 come the experience and its multiplier. The guild gains ten times the
    // multiplier, here 10 × 5 = 50.
    replyWith("prayGod", "[1,3000,5,0]");
    tap("btn_worship");
    settle();
    EXPECT_THAT(toasts(), testing::IsSupersetOf({"雕像散发光芒", "您获得五倍经验3000", "公会经验*50"}));
    EXPECT_THAT(sent("viewGuide"), ElementsAre(R"(["club"])"));
    EXPECT_EQ(game().user.guide["club"], 1);
    EXPECT_THAT(sent("prayInfo"), testing::SizeIs(1));
    EXPECT_THAT(sent("getUinfo"), testing::SizeIs(1));
    // The scripted reply never reached the sandbox, whose count the view takes anew; a real one counts.
    EXPECT_EQ(text("lbl_count"), "今天膜拜剩余次数:10/10");
    tap("btn_worship");
    EXPECT_EQ(text("lbl_count"), "今天膜拜剩余次数:9/10");
}

TEST_F(GuildWorship, AServersHugeMultiplierTellsTheGuildsGainWhole) {
    open("ClubWorship");
    // 10 × 1000000000 is more than 32 bits hold, so the product has to be taken in a wider type.
    replyWith("prayGod", "[1,3000,1000000000,0]");
    tap("btn_worship");
    settle();
    EXPECT_THAT(toasts(), Contains("公会经验*10000000000"));
}

TEST_F(GuildWorship, APaidWorshipAsksFirstAndARefusedRedrawCloses) {
    showStatue(12, 2);
    forgetRequests();
    tap("btn_worship");
    EXPECT_THAT(alert(), ElementsAre("雕像膜拜", "雕像膜拜一次消耗5钻石,是否继续?"));
    EXPECT_THAT(sent("prayGod"), IsEmpty());
    // Queued once the dialog is open and before the confirmation, so that it meets the redraw
    // after the worship and not the opening.
    refuse("prayInfo", "no");
    tap("确定");
    settle();
    EXPECT_THAT(sent("prayGod"), testing::SizeIs(1));
    EXPECT_FALSE(isOpen("ClubWorship"));
}

class GuildBlessings : public ClientTest {
protected:
    GuildBlessings() { start("late"); }
};

TEST_F(GuildBlessings, GivingOneOrAllTakesTheRowsAndARefusalTakesItsRowToo) {
    open("ClubHelp");
    EXPECT_FALSE(shows("lbl_no"));
    const std::string first = text("lbl_uname#1");
    forgetRequests();
    tap("btn_help#1");
    EXPECT_THAT(toasts(), Contains("您给" + first + "一点友情的祝福"));
    // The answered row is gone and the next one has moved up, so row 1 bears another name.
    EXPECT_NE(text("lbl_uname#1"), first);

    refuse("helpClubMember", "今天已经祝福过了");
    const std::string second = text("lbl_uname#1");
    tap("btn_help#1");
    EXPECT_THAT(toasts(), Contains("今天已经祝福过了"));
    EXPECT_NE(text("lbl_uname#1"), second);

    tap("btn_all");
    EXPECT_THAT(toasts(), Contains("您给所有列表好友一点友情的祝福"));
    EXPECT_FALSE(shows("btn_help"));
}

TEST_F(GuildBlessings, AskingPutsTheOwnRequestFirstAndOnlyOnce) {
    open("ClubHelp");
    forgetRequests();
    tap("btn_request");
    EXPECT_THAT(sent("askForHelp"), testing::SizeIs(1));
    EXPECT_THAT(toasts(), Contains("帮助请求已经发出"));
    EXPECT_EQ(text("lbl_uname#1"), game().user.uname);
    EXPECT_EQ(text("lbl_num#1"), "0/5");
    EXPECT_EQ(picture("btn_request"), "res/ui/button/btn_102_01.png");
    forgetRequests();
    // The first request is still open, so this tap ends in a message and sends nothing.
    tap("btn_request");
    EXPECT_THAT(toasts(), Contains("您的5次帮助未被接受完且时间未超过10分钟"));
    EXPECT_THAT(sent("askForHelp"), IsEmpty());

    // Helping all leaves the own request as it was; the members answer it as time goes.
    tap("btn_all");
    EXPECT_EQ(text("lbl_uname#1"), game().user.uname);
    // Five minutes stay within the ten that the message names; by then two of the five blessings
    // have come.
    passTime(300);
    kit().dialogs.closeDialog("ClubHelp");
    open("ClubHelp");
    EXPECT_EQ(text("lbl_num#1"), "2/5");
    EXPECT_EQ(text("lbl_held"), "2/16");
    tap("btn_record");
    EXPECT_TRUE(isOpen("ClubHelpLog"));
    EXPECT_THAT(text("lbl_log#1"), HasSubstr("给予您一点友情祝福"));
}

TEST_F(GuildBlessings, TheLogHoldsTheBlessingsThatTheGuildGaveBeforeTheAccountPlayed) {
    const Reply members = ask("getClubMember", {sandbox::guildOf(server().realm, player())->cid});
    std::set<std::string> names;
    for (const Value& member : members[1].items()) names.insert(member["uname"].text());
    open("ClubHelp");
    tap("btn_record");
    ASSERT_TRUE(isOpen("ClubHelpLog"));
    const std::string newest = text("lbl_log#1");
    EXPECT_THAT(newest,
                testing::MatchesRegex("[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]  .+给予您一点友情祝福"));
    // The sample date is as wide as any other, 13 bytes, so cutting that much leaves the giver's
    // name and the closing words. find and substr both count in bytes, so names in any script are
    // cut at the right place.
    const std::string giver = newest.substr(std::string("01-01 00:00  ").size());
    EXPECT_TRUE(names.contains(giver.substr(0, giver.find("给予您")))) << newest;
}

TEST_F(GuildBlessings, TheDamageOfTheHighestLevelThatAReplyCanGiveIsShownWhole) {
    game().user.ulv = 1'000'000'000; // a level that a reply cannot pass
    open("ClubHelp");
    // Each level gives 5 damage, and 5 × 1000000000 no longer fits 32 bits.
    EXPECT_EQ(text("lbl_effect"),
              "挑战BOSS时自动消耗1层友情祝福，这将为你和佣兵提供5000000000点最终固定伤害加成。");
}

TEST_F(GuildBlessings, ARequestListThatIsAbsentShowsTheEmptyLabelAndTheOwnRow) {
    // The list arrives as an empty object instead of an array and has to read as no requests. The
    // 1 and 12 after it are the blessings held and their limit; the last object is the own row,
    // with 3 of 5.
    replyWith("getClubHelpInfo", R"([1,{},1,12,0,{"uid":1,"clubhelp":3}])");
    open("ClubHelp");
    EXPECT_TRUE(shows("lbl_no"));
    EXPECT_EQ(text("lbl_num"), "3/5");
    EXPECT_FALSE(shows("btn_help"));
    EXPECT_EQ(text("lbl_held"), "1/12");
}

} // namespace
} // namespace ember
