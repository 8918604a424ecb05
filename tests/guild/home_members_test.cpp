/*
 * Drives the guild screens of one client by taps and checks three sides of the result: the text on
 * screen, the commands sent and the sandbox server's own guild. The fixture starts as the seeded
 * player `late`, a vice leader, and opens the guild before each test. Canned answers from
 * replyWith() and refuse() are set before the tap that asks for them. Several tests write a post
 * straight into the sandbox and then call openGuild(), so that the client holds it too. The log
 * behind sent() grows through a test until forgetRequests() empties it.
 */
#include "contracts/challenges.h"
#include "drive/chat_tap.h"
#include "features/guild/home/club_home.h"
#include "home_test.h"
#include "kit/animation.h"

namespace ember {
namespace {

class GuildHome : public GuildHomeTest {
protected:
    void SetUp() override {
        start("late");
        openGuild();
        ASSERT_EQ(screen(), "clubMember");
        cid = sandboxGuild()->cid;
    }
    // Copied at the start because sandboxGuild() returns null once the player has left, while the
    // checks after leaving still need the id.
    Amount cid = 0;
};

// Two guilds are shown in turn: the seeded one as a vice leader sees it, then a canned one as a
// plain member sees it. The second opening must take away what the first showed, such as the
// second news line and btn_setting.
TEST_F(GuildHome, ShowsTheGuildWithItsTwoNewestNews) {
    EXPECT_EQ(text("lbl_cname"), "烈焰军团");
    EXPECT_EQ(text("lbl_cid"), toText(cid));
    EXPECT_EQ(text("lbl_count"), "9/30");
    EXPECT_EQ(text("lbl_leader"), "北境之狼");
    EXPECT_EQ(text("lbl_note"), "公告: 每晚八点公会BOSS，记得捐献！");
    EXPECT_EQ(text("lbl_news1"), "夜行者 正在攻击我们的城堡");
    EXPECT_EQ(text("lbl_time1"), "2分钟前");
    EXPECT_EQ(text("lbl_news2"), "无名刺客 正在攻击成员 铁血战神");
    EXPECT_TRUE(shows("btn_setting")) << "a vice leader may change the settings";
    EXPECT_FALSE(shows("img_pray"));
    EXPECT_EQ(model().donate, model().myclub->donate);
    EXPECT_EQ(game().user.postid, 100);

    // One news item after two, a worship window that has just closed, and a plain member.
    replyWith(
        "getMyClub",
        R"([1,{"cid":)" + toText(cid) + R"(,"state":1},{"cid":)" + toText(cid) +
            R"(,"cname":"烈焰军团","count":5,"maxcount":30,"prayleft":0,"clv":1},[{"type":"join","uname":"小桥流水","time":30}]])");
    openGuild();
    EXPECT_TRUE(shows("pnl_news1"));
    EXPECT_FALSE(shows("pnl_news2"));
    EXPECT_EQ(text("lbl_pray"), "膜拜雕像可以获得双倍奖励,快行动吧!(倒计时:0分钟)");
    EXPECT_TRUE(shows("img_pray"));
    EXPECT_FALSE(shows("btn_setting"));
    tap("btn_escort");
    EXPECT_THAT(toasts(), Contains("公会等级2级开放商队"));
    EXPECT_THAT(sent("getCarInfo"), IsEmpty());
}

TEST_F(GuildHome, TheWorshipMarkerGoesOnlyWhenTheServerLetsThePlayerIn) {
    game().user.guide["club"] = 0;
    openGuild();
    const auto marked = [this] { return badge::isOn(*find("btn_worship")->node); };
    EXPECT_TRUE(marked());
    // The refusal serves one request: the first tap meets it, and the second goes through to the
    // sandbox and opens the dialog.
    refuse("prayInfo", "不在公会");
    tap("btn_worship");
    EXPECT_THAT(toasts(), Contains("不在公会"));
    EXPECT_TRUE(marked()) << "a refusal leaves the marker";
    tap("btn_worship");
    EXPECT_TRUE(isOpen("ClubWorship"));
    kit().dialogs.closeDialog("ClubWorship");
    EXPECT_FALSE(marked());
}

TEST_F(GuildHome, TheNewsTheRankingAndTheExchange) {
    tap("pnl_notice");
    ASSERT_TRUE(isOpen("ClubRecentNews"));
    EXPECT_EQ(text("lbl_note"), "公告: 每晚八点公会BOSS，记得捐献！");
    EXPECT_EQ(text("lbl_title"), "公会动态");
    EXPECT_FALSE(shows("pnl_skill"));
    EXPECT_EQ(text("lbl_info#1"), "夜行者 正在攻击我们的城堡");
    EXPECT_EQ(text("lbl_info#3"), "小桥流水 加入了公会");
    EXPECT_EQ(text("lbl_name#3"), "1小时前");
    kit().dialogs.closeDialog("ClubRecentNews");

    tap("btn_rank");
    EXPECT_THAT(sent("getClubRank"), ElementsAre("[" + toText(cid) + "]"));
    ASSERT_TRUE(isOpen("ClubRank"));
    EXPECT_EQ(text("lbl_name#1"), "烈焰军团");
    EXPECT_TRUE(shows("lbl_name#8")) << "the server's guilds fill the eight rows";
    kit().dialogs.closeDialog("ClubRank");

    // A list of one guild tests the padding: rows 1 to 8 carry a rank, row 1 alone a name, and
    // there is no row 9.
    replyWith("getClubRank", R"([1,[{"cid":7,"cname":"甲","clv":2,"uname":"乙"}]])");
    tap("btn_rank");
    EXPECT_EQ(text("lbl_rank#8"), "8") << "at least eight rows";
    EXPECT_FALSE(shows("lbl_rank#9"));
    EXPECT_EQ(text("lbl_name#1"), "甲");
    EXPECT_FALSE(shows("lbl_name#2")) << "rows past the list show their rank alone";
    kit().dialogs.closeDialog("ClubRank");

    tap("btn_exchange");
    EXPECT_TRUE(isOpen("ShopExchange"));
}

TEST_F(GuildHome, MembersByPostOpenTheirCardsAndARefusedCardOpensNothing) {
    tap("btn_member");
    ASSERT_TRUE(isOpen("ClubMemberView"));
    EXPECT_EQ(text("lbl_group#1"), "会长");
    EXPECT_EQ(text("lbl_name#1"), "北境之狼");
    EXPECT_FALSE(shows("lbl_name#2")) << "only the leader's group is open";
    // Closed groups are counted in their headers too: 1 leader, 2 vice leaders and 6 members make
    // the 9 of "9/30" on the guild screen.
    EXPECT_EQ(text("lbl_number#2"), "2");
    EXPECT_EQ(text("lbl_number#3"), "6");
    tap("btn_group#3");
    EXPECT_TRUE(shows("铁血战神"));
    EXPECT_EQ(text("btn_exit"), "退出公会");

    // Heads are numbered over the open groups alone. With the leader's and the members' groups
    // open, head 1 is the leader and head 2 the first plain member.
    tap("img_head#1");
    ASSERT_TRUE(isOpen("PvpDetail"));
    EXPECT_EQ(text("btn_ignore"), "关闭") << "a vice leader has no actions on the leader";
    kit().dialogs.closeDialog("PvpDetail");

    refuse("getPvpDetail", "玩家数据读取失败");
    tap("img_head#2");
    EXPECT_THAT(toasts(), Contains("玩家数据读取失败"));
    EXPECT_FALSE(isOpen("PvpDetail"));
}

TEST_F(GuildHome, EachMemberShowsWhenLastOnlineAndTheLatestComeFirst) {
    tap("btn_member");
    // btn_group toggles: the first tap closes the leader's group, which starts open, and the
    // second opens the vice leaders', so all() returns the rows of that one group.
    tap("btn_group#1");
    tap("btn_group#2");
    // The player is online while playing; the other vice leader left five hours ago.
    EXPECT_THAT(all("lbl_name"), ElementsAre(player().uname, "剑舞苍穹"));
    EXPECT_THAT(all("lbl_online"), ElementsAre("在线", "5小时前"));

    tap("btn_group#2");
    tap("btn_group#3");
    // The seeded members left none, 240 seconds, 45 minutes, 130 minutes and two days ago; the last of the
    // six, fifteen days ago, is below them.
    EXPECT_THAT(all("lbl_name"), ElementsAre("醉卧沙场", "小桥流水", "红尘客", "铁血战神", "暗夜猎手"));
    EXPECT_THAT(all("lbl_online"), ElementsAre("在线", "在线", "45分钟前", "2小时前", "2天前"));
    EXPECT_EQ(color("lbl_online#2"), color::green);
    EXPECT_NE(color("lbl_online#3"), color::green);
    // The sixth row is out of view until the list is scrolled. Its fifteen days show as 10天前
    // because the text stops at ten days.
    scrollTo("lbl_online");
    settle();
    EXPECT_EQ(all("lbl_name").back(), "云中鹤");
    EXPECT_EQ(all("lbl_online").back(), "10天前");
}

TEST_F(GuildHome, TheLeadersGroupCountsOneWhateverTheListHolds) {
    // Three leaders and no vice leader but the player, so that the vice leaders' group still shows below
    // them.
    int leaders = 0;
    // A vice leader is first lowered to 1, then posts are raised until three have been; the comma
    // keeps the counting under the same if. The player's post must be set after the loop, which
    // would otherwise overwrite it.
    for (auto& [uid, post] : sandboxGuild()->posts) {
        if (post == 100) post = 1;
        if (leaders < 3) post = 1000, ++leaders;
    }
    sandbox::setPost(*sandboxGuild(), player(), 100);
    tap("btn_member");
    ASSERT_TRUE(isOpen("ClubMemberView"));
    EXPECT_EQ(text("lbl_group#1"), "会长");
    EXPECT_EQ(text("lbl_number#1"), "1");
    EXPECT_EQ(text("lbl_number#2"), "1") << "the player alone is a vice leader";
}

TEST_F(GuildHome, AMemberLeavesAndTheChatServerHearsIt) {
    drive::chat::frames(*this);
    tap("btn_member");
    tap("btn_exit");
    EXPECT_THAT(alert(), ElementsAre("退出公会", HasSubstr("您确定退出公会吗")));
    yes();
    // The command carries the player's power and then the guild id, taken from the fixture since
    // user.clubid is 0 by now.
    EXPECT_THAT(sent("exitClub"), ElementsAre("[" + toText(game().user.zhanli) + "," + toText(cid) + "]"));
    EXPECT_THAT(toasts(), Contains("你已成功退出公会"));
    EXPECT_FALSE(isOpen("ClubMemberView"));
    EXPECT_EQ(screen(), "mainUI");
    EXPECT_EQ(game().user.clubid, 0);
    EXPECT_EQ(sandboxGuild(), nullptr);
    std::vector<sandbox::Json> told;
    // Exactly one frame of kind 19 may go out, with 0 in its second field, the value that
    // user.clubid has now; a repeated frame would fail as well.
    for (const auto& [uid, frame] : drive::chat::frames(*this))
        if (frame.kind == 19) told.push_back(frame.fields[1]);
    EXPECT_THAT(told, ElementsAre(0));
}

TEST_F(GuildHome, ALeaderWithMembersMustHandOverFirst) {
    // The two posts are swapped so that the player leads, and openGuild() brings the new post to
    // the client. btn_exit keeps its leaving text because a leader dissolves the guild only when
    // alone in it.
    sandbox::setPost(*sandboxGuild(), player(), 1000);
    sandbox::setPost(*sandboxGuild(), server().realm.world.players.at(computer("北境之狼")), 100);
    openGuild();
    tap("btn_member");
    EXPECT_EQ(text("btn_exit"), "退出公会");
    tap("btn_exit");
    EXPECT_THAT(toasts(), Contains("请将会长卸任给副会长才能退出"));
    EXPECT_THAT(alert(), IsEmpty());
    EXPECT_THAT(sent("exitClub"), IsEmpty());
}

TEST_F(GuildHome, TheSettingsSaveAndTheirLimitsHold) {
    tap("btn_setting");
    ASSERT_TRUE(isOpen("ClubManage"));
    EXPECT_TRUE(isTicked("chk_allow"));
    EXPECT_EQ(text("lbl_allow"), "加入公会需要先申请(已开启)");
    tap("chk_allow");
    EXPECT_EQ(text("lbl_allow"), "加入公会需要先申请(已关闭)");

    // Forty characters of four bytes each: within the box, beyond the bytes.
    std::string emoji;
    // 40 times 4 is 160 bytes. The client itself refuses them, and the dialog stays open with the
    // box unticked, so the next save goes on from there.
    for (int i = 0; i < 40; ++i) emoji += "😀";
    type("edit_xuanyan", emoji);
    tap("btn_save");
    EXPECT_THAT(toasts(), Contains("您输入的字太长了"));
    EXPECT_THAT(sent("clubAdmin"), IsEmpty());

    type("edit_xuanyan", "只收活跃玩家");
    tap("btn_save");
    // The first field is the box, now unticked, the second the power limit, then come both texts;
    // the notice is sent although it was not edited.
    EXPECT_THAT(sent("clubAdmin"), ElementsAre(R"([0,0,"只收活跃玩家","每晚八点公会BOSS，记得捐献！"])"))
        << "an empty power box sends the number 0";
    EXPECT_THAT(toasts(), Contains("修改成功"));
    EXPECT_FALSE(isOpen("ClubManage"));
    EXPECT_EQ(sandboxGuild()->allow, 0);
    EXPECT_EQ(model().sysclub->xuanyan, "只收活跃玩家");

    tap("btn_setting");
    forgetRequests();
    type("edit_power", "5000");
    tap("btn_save");
    EXPECT_THAT(sent("clubAdmin"), ElementsAre(HasSubstr(R"([0,"5000",)"))) << "the limit goes as typed";
    EXPECT_EQ(sandboxGuild()->zhanli, 5000);
}

TEST_F(GuildHome, TheRequestsAreForTheLeadersAlone) {
    tap("btn_member");
    tap("btn_apply");
    ASSERT_TRUE(isOpen("ClubApply")) << "a computer player has asked meanwhile";
    EXPECT_FALSE(isOpen("ClubMemberView"));
    EXPECT_EQ(text("lbl_time#1"), "0分钟前");
    const auto& requests = sandboxGuild()->requests;
    ASSERT_FALSE(requests.empty());
    // Copied, as the id is needed after the tap that settles the request. It must belong to row 1,
    // since the tap on btn_agree#1 is checked against it.
    const Amount asking = requests.begin()->first;
    tap("btn_agree#1");
    EXPECT_THAT(sent("agreeClub"), ElementsAre("[" + toText(asking) + "]"));
    EXPECT_EQ(text("lbl_state"), "已同意");
    EXPECT_FALSE(shows("btn_agree"));
    EXPECT_EQ(sandbox::postIn(*sandboxGuild(), server().realm.world.players.at(asking)), 1);
    kit().dialogs.closeDialog("ClubApply");

    sandbox::setPost(*sandboxGuild(), player(), 1);
    openGuild();
    tap("btn_member");
    tap("btn_apply");
    EXPECT_THAT(sent("applyList"), testing::SizeIs(2)) << "asked before the post is checked";
    EXPECT_THAT(toasts(), Contains("只有会长或者副会长可以开启"));
    EXPECT_FALSE(isOpen("ClubApply"));
}

TEST_F(GuildHome, TheCardAndTheNoticeEditorThatNothingOpens) {
    // The card that the driver opens is of the first other member.
    Amount shown = 0;
    for (const auto& [uid, each] : server().realm.world.players)
        if (shown == 0 && uid != player().uid && sandbox::postIn(*sandboxGuild(), each) != 0) shown = uid;
    // The keys written already exist, so the container being walked does not change its structure.
    // The player becomes a plain member here too.
    for (const auto& [uid, post] : sandboxGuild()->posts)
        sandboxGuild()->posts[uid] = uid == shown ? 1000 : 1;
    open("ClubMemberViewDetail");
    ASSERT_TRUE(isOpen("ClubMemberViewDetail"));
    EXPECT_EQ(text("lbl_post"), "会长");
    EXPECT_TRUE(shows("btn_close2")) << "nothing to do to the leader";
    tap("btn_close2");
    EXPECT_FALSE(isOpen("ClubMemberViewDetail"));

    sandbox::setPost(*sandboxGuild(), player(), 1000);
    sandboxGuild()->posts[shown] = 1;
    // The buttons on the card follow the player's post, so the client must learn of the new
    // leadership before the card opens again.
    openGuild();
    forgetRequests();
    open("ClubMemberViewDetail");
    EXPECT_TRUE(shows("btn_kick"));
    tap("btn_up");
    EXPECT_THAT(sent("upMember"), ElementsAre("[" + toText(shown) + "," + toText(cid) + "]"));
    EXPECT_THAT(toasts(), Contains("任命副会长成功!"));
    EXPECT_FALSE(isOpen("ClubMemberViewDetail"));
    EXPECT_TRUE(isOpen("ClubMemberView")) << "the card goes back to a fresh list";

    open("ClubSetGongGao");
    type("edit_notice", "周末攻城");
    tap("btn_set");
    EXPECT_THAT(sent("setClubNote"), ElementsAre(R"(["周末攻城",)" + toText(cid) + "]"));
    EXPECT_EQ(sandboxGuild()->note, "周末攻城");
    EXPECT_EQ(model().sysclub->note, "周末攻城");
}

TEST_F(GuildHome, TheMemberCardHandsTheLeadOverAndThePlayerBecomesViceLeader) {
    // The card that the driver opens is of the first other member.
    Amount heir = 0;
    for (const auto& [uid, each] : server().realm.world.players)
        if (heir == 0 && uid != player().uid && sandbox::postIn(*sandboxGuild(), each) != 0) heir = uid;
    // This lowers the player to 1 as well, so setPost() has to come after it. The heir is left as
    // the only vice leader, the post that a hand-over goes to.
    for (auto& [uid, post] : sandboxGuild()->posts) post = uid == heir ? 100 : 1;
    sandbox::setPost(*sandboxGuild(), player(), 1000);
    openGuild();
    ASSERT_EQ(game().user.postid, 1000);
    open("ClubMemberViewDetail");
    tap("btn_change");
    EXPECT_THAT(alert(), ElementsAre("转让公会", "确定要将公会转让给此人吗?"));
    yes();
    EXPECT_THAT(sent("changeClub"), ElementsAre("[" + toText(heir) + "," + toText(cid) + "]"));
    EXPECT_THAT(toasts(), Contains("转让公会成功"));
    EXPECT_EQ(sandboxGuild()->posts.at(heir), 1000);
    EXPECT_EQ(game().user.postid, 100) << "as after a hand-over from the player card";
    EXPECT_TRUE(isOpen("ClubMemberView"));
}

} // namespace
} // namespace ember

namespace ember {
namespace {

TEST_F(GuildHome, TheBossOperationsThatNothingCallsKeepTheModel) {
    // The test calls these operations on the screen object itself; settle() after each lets the
    // canned reply arrive before the model is checked.
    auto& home = kit().screens.get<ClubHome>();
    replyWith("openBoss",
              R"([1,{"cid":)" + toText(cid) + R"(,"cname":"烈焰军团","bosshp":5000,"bosstemphp":5000}])");
    home.openBoss();
    settle();
    EXPECT_THAT(sent("openBoss"), ElementsAre("[" + toText(cid) + "]"));
    EXPECT_EQ(model().sysclub->bosshp, 5000);
    replyWith("joinBoss", R"([1,{"cid":)" + toText(cid) + R"(,"state":100,"tempscore":1200}])");
    home.joinBoss();
    settle();
    EXPECT_THAT(sent("joinBoss"), ElementsAre("[" + toText(cid) + "]"));
    EXPECT_THAT(sent("getMyClub"), Not(IsEmpty())) << "the guild is read anew";
    home.showDamageTips(home.root(), 1200);
    EXPECT_TRUE(shows("-1200"));
    wait(2.1);
    EXPECT_FALSE(shows("-1200"));
}

} // namespace
} // namespace ember

namespace ember {
namespace {

TEST_F(GuildHome, TheBossRankingOpensWithTheGuildsMembersOrNotAtAll) {
    auto& home = kit().screens.get<ClubHome>();
    model().sysclub->bosshp = 10000;
    refuse("getClubMember", "公会不存在");
    // The same call is made twice: refused, it leaves only a toast; answered, it opens the dialog.
    // The members are therefore fetched before anything is shown.
    home.viewBoss();
    settle();
    EXPECT_THAT(toasts(), Contains("公会不存在"));
    EXPECT_FALSE(isOpen("ClubBoss"));

    forgetRequests();
    home.viewBoss();
    settle();
    EXPECT_THAT(sent("getClubMember"), ElementsAre("[" + toText(cid) + "]"));
    ASSERT_TRUE(isOpen("ClubBoss"));
    EXPECT_FALSE(wasAskedFor("ClubBoss"));
    const auto members = sandbox::membersOf(server().realm, *sandboxGuild()).size();
    // The check stops at row 8: with 9 members it looks for row 8, with 5 for row 5. The template
    // argument is spelled out because size() and the literal 8 differ in type.
    EXPECT_TRUE(shows("lbl_rank#" + toText(std::min<std::size_t>(members, 8))));
    EXPECT_THAT(text("lbl_myrank"), HasSubstr("我的排名"));
    tap("btn_close2");
    EXPECT_FALSE(isOpen("ClubBoss"));
}

} // namespace
} // namespace ember
