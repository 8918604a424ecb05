/*
 * Takes a player without a guild through the guild list: unfolding rows, joining, asking to join,
 * founding and searching. Where a test needs a certain demand or reply, it sets it before the list
 * is loaded. The outcome is then read from several sides: the requests sent, the client's screens
 * and model, and the sandbox's guilds. Where joining, founding or dissolving changes the player's
 * guild, the chat frames must carry the new id.
 */
#include "drive/chat_tap.h"
#include "home_test.h"

namespace ember {
namespace {

class GuildList : public GuildHomeTest {
protected:
    /// The guild ids that the client told the chat server since last asked.
    std::vector<Amount> toldChat() {
        // Reading the frames also uses them up, so a call whose result is dropped clears what came
        // before. The second field of a matching frame is the guild id.
        std::vector<Amount> told;
        for (const auto& [uid, frame] : drive::chat::frames(*this))
            if (frame.kind == 19) told.push_back(frame.fields[1].get<Amount>());
        return told;
    }
};

TEST_F(GuildList, RowsFoldAndAPlayerStrongEnoughJoinsAtOnce) {
    start("mid");
    sandbox::Guild& open = seeded("清风阁");
    // Lowered before the list is loaded, so that the player's power is enough and the row offers
    // to join at once.
    open.zhanli = 10;
    openGuild();
    ASSERT_EQ(screen(), "clubUI");
    EXPECT_EQ(text("lbl_name#2"), "清风阁");
    EXPECT_FALSE(shows("lbl_leader")) << "every row starts folded";

    tap("btn_head#2");
    EXPECT_EQ(text("lbl_leader"), "会长：风起云涌");
    EXPECT_EQ(text("lbl_xuanyan"), "公会宣言：休闲公会，战力两万以上直接加入");
    EXPECT_TRUE(shows("btn_join"));
    EXPECT_FALSE(shows("btn_apply"));
    tap("btn_head#3");
    // Row 2 is still unfolded, so the text of row 3 is the second label of this name.
    EXPECT_EQ(text("lbl_xuanyan#2"), "公会宣言：无");
    EXPECT_TRUE(shows("btn_apply")) << "孤城 takes requests";
    // A second tap folds row 3 again, while row 2 keeps its join button for the tap below.
    tap("btn_head#3");
    EXPECT_FALSE(shows("btn_apply"));

    // Drops the ids told before the join.
    toldChat();
    tap("btn_join");
    EXPECT_THAT(sent("joinClub"), ElementsAre("[" + toText(open.cid) + "]"));
    EXPECT_THAT(toasts(), Contains("已成功加入"));
    EXPECT_EQ(screen(), "clubMember");
    EXPECT_EQ(text("lbl_cname"), "清风阁");
    EXPECT_EQ(game().user.clubid, open.cid);
    ASSERT_TRUE(model().myclub);
    EXPECT_EQ(model().myclub->post, Post::Member);
    EXPECT_EQ(sandboxGuild(), &open);
    EXPECT_THAT(toldChat(), ElementsAre(open.cid))
        << "the chat server routes the guild's lines to the player";
}

TEST_F(GuildList, TooWeakAPlayerSeesThePowerAndMayAskElsewhere) {
    start("mid");
    // A demand far above the player's power, which the row then shows instead of a join button.
    seeded("清风阁").zhanli = 900000000;
    openGuild();
    tap("btn_head#2");
    EXPECT_EQ(text("lbl_power"), "战力>900000000");
    EXPECT_FALSE(shows("btn_join"));

    tap("btn_head#1");
    tap("btn_apply");
    EXPECT_THAT(toasts(), Contains("申请成功"));
    EXPECT_TRUE(seeded("烈焰军团").requests.contains(player().uid));
    EXPECT_EQ(screen(), "clubUI") << "the list stays as it was";
    // The first request still waits in the sandbox, so asking again is refused.
    tap("btn_apply");
    EXPECT_THAT(toasts(), Contains("您已经申请过该公会"));
}

TEST_F(GuildList, AnEmptyListSaysSoAtEveryRebuild) {
    start("mid");
    // An empty object in place of the list counts as no guilds, and the two toasts must come in
    // this order.
    replyWith("getMyClub", "[2,{}]");
    openGuild();
    EXPECT_THAT(toasts(), ElementsAre("当前没有满足条件的公会", "请提升战力或稍晚点来看看"));
}

TEST_F(GuildList, FoundingLeadsHomeAndALoneLeaderDissolves) {
    start("mid");
    openGuild();
    tap("btn_create");
    // An empty name is stopped in the client, before any request goes out.
    tap("btn_found");
    EXPECT_THAT(toasts(), Contains("请输入公会名"));
    EXPECT_THAT(sent("createClub"), IsEmpty());

    // Founding costs 100, but the model shows it only after the player information is read again,
    // hence the short wait before the comparison.
    const Amount diamonds = game().user.ug;
    toldChat();
    type("edit_name", "星火燎原");
    tap("btn_found");
    EXPECT_THAT(sent("createClub"), ElementsAre(R"(["星火燎原",""])"));
    EXPECT_FALSE(isOpen("ClubSet"));
    EXPECT_EQ(screen(), "clubMember");
    ASSERT_NE(sandboxGuild(), nullptr);
    const Amount cid = sandboxGuild()->cid;
    EXPECT_EQ(game().user.clubid, cid);
    EXPECT_EQ(game().user.postid, 1000);
    EXPECT_EQ(text("lbl_leader"), player().uname);
    EXPECT_TRUE(shows("btn_setting"));
    wait(0.2);
    EXPECT_EQ(game().user.ug, diamonds - 100) << "the player information is read again";
    EXPECT_THAT(toldChat(), ElementsAre(cid));

    // The founder leads the guild and is its only member, so the exit button dissolves it instead
    // of leaving.
    tap("btn_member");
    EXPECT_EQ(text("btn_exit"), "解散公会");
    tap("btn_exit");
    EXPECT_THAT(alert(), ElementsAre("解散公会", HasSubstr("您确定解散公会吗")));
    yes();
    EXPECT_THAT(sent("delClub"), ElementsAre("{}"));
    EXPECT_THAT(toasts(), Contains("你已成功解散公会"));
    EXPECT_EQ(screen(), "mainUI");
    EXPECT_EQ(game().user.clubid, 0);
    EXPECT_EQ(game().user.postid, 0);
    EXPECT_EQ(sandboxGuild(), nullptr);
    // Zero tells the chat that the player has no guild any more.
    EXPECT_THAT(toldChat(), ElementsAre(0));
}

TEST_F(GuildList, TheSearchSendsTheIdAsTyped) {
    start("mid");
    openGuild();
    tap("btn_search");
    tap("btn_find");
    EXPECT_THAT(toasts(), Contains("请输入公会ID"));
    type("edit_search", "9999");
    tap("btn_find");
    // The id travels as quoted text, whereas joinClub sends a bare number.
    EXPECT_THAT(sent("findClub"), ElementsAre(R"(["9999"])"));
    EXPECT_TRUE(isOpen("ClubSet")) << "a refused search keeps its text";

    const std::string cid = toText(seeded("清风阁").cid);
    type("edit_search", cid);
    tap("btn_find");
    EXPECT_FALSE(isOpen("ClubSet"));
    // The guild found replaces the whole list, so a single row is left.
    ASSERT_EQ(model().clubs.size(), 1U);
    EXPECT_EQ(text("lbl_name"), "清风阁");
    EXPECT_FALSE(shows("lbl_name#2"));
}

} // namespace
} // namespace ember
