/*
 * Tests the card of a player, opened from different places, and what its buttons do in each. The
 * card's mode and, in a guild, the posts of both players decide which actions the two buttons
 * offer. The fixture signs in as "late" and reads the guild into the client first. Tests then
 * arrange posts in the sandbox, show a card, and check the labels, the requests and the state on
 * both sides.
 */
#include "contracts/challenges.h"
#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "model/config_data.h"
#include "model/guild.h"
#include "model/user.h"
#include "sandbox/rules.h"
#include "sandbox/rules/guilds.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// "late", vice leader of 烈焰军团, whose leader is 北境之狼 and whose plain members include 铁血战神.
class PlayerCardTest : public ClientTest {
protected:
    // The guild has to be read here, because takePost writes into the client's myclub, which must
    // exist by then.
    PlayerCardTest() {
        start("late");
        game().guild.take(MyClub::read(ask("getMyClub", {0})));
    }

    // Finds a player by the name shown in the game. An unknown name throws, so a misspelt one ends
    // the test instead of passing on a wrong uid.
    Amount uidOf(const std::string& name) {
        for (const auto& [uid, one] : server().realm.world.players)
            if (one.uname == name) return uid;
        throw std::runtime_error("no player " + name);
    }
    void showCard(Amount uid, const std::string& mode = "") {
        game().services.get<ChallengeService>().showPlayerCard(uid, mode);
        settle();
    }
    sandbox::Guild& guild() { return *sandbox::guildOf(server().realm, player()); }
    /// Gives "late" a post in the sandbox and in the client's guild model, as a reload would.
    void takePost(int post) {
        // The post is kept in three places. The sandbox judges requests by the first and the
        // client picks its buttons from its own copies, so changing one alone would let the two
        // sides disagree.
        guild().accounts["late"] = post;
        game().guild.myclub->post = postOf(post);
        game().user.postid = post;
    }
    // Opens the card as the member list does. The member's post is taken from the sandbox at this
    // moment, so a test must set posts before it calls this.
    void showMemberCard(const std::string& name) {
        const Amount uid = uidOf(name);
        const Reply detail = ask("getPvpDetail", {uid});
        ClubMemberEntry member{
            .uid = uid, .post = postOf(sandbox::postIn(guild(), server().realm.world.players.at(uid)))};
        kit().dialogs.showDialog(route::PvpDetail{
            .uid = uid, .mode = "club", .detail = PlayerDetail::read(detail), .member = member});
        settle();
    }
};

TEST_F(PlayerCardTest, ShowsAComputerPlayerWithWhatTheyWearAndAsksForFriendship) {
    const Amount uid = uidOf("风起云涌");
    forgetRequests();
    showCard(uid);
    EXPECT_THAT(sent("getPvpDetail"), ElementsAre("[" + std::to_string(uid) + "]"));
    EXPECT_EQ(text("lbl_title"), "Lv.62 风起云涌");
    EXPECT_EQ(text("lbl_club"), "清风阁");
    // The expected power is worked out by the sandbox's own rule, so the check holds when the
    // figures of this player change.
    EXPECT_EQ(text("lbl_power"), "战力：" + std::to_string(sandbox::power(
                                                server().realm, server().realm.world.players.at(uid))));
    // This player is a stranger and the card comes from neither chat nor guild, so only the
    // request for friendship is offered. No title is worn, so its picture is hidden.
    EXPECT_FALSE(shows("btn_ignore"));
    EXPECT_FALSE(shows("btn_give"));
    EXPECT_FALSE(shows("img_chenghao"));

    tap("equip_1");
    EXPECT_TRUE(isOpen("EquipDetail"));
    kit().dialogs.closeDialog("EquipDetail");
    forgetRequests();
    tap("btn_friend");
    EXPECT_THAT(sent("reqFriend"), ElementsAre("[" + std::to_string(uid) + "]"));
    EXPECT_THAT(toasts(), Contains("申请好友成功"));
}

TEST_F(PlayerCardTest, ThePortraitHasItsOwnFrameAboveTheFigure) {
    showCard(uidOf("风起云涌"));
    const auto portrait = widget("img_job");
    // The part in view is lower than the picture itself, which shows that the frame cuts it.
    EXPECT_LT(portrait.inView.height, portrait.box.height) << "a bust cut to its frame";
    EXPECT_EQ(portrait.node->opacity(), 1.0);
    EXPECT_GT(portrait.inView.y - widget("pnl_backS").box.y, 150) << "clear of the figure's head";
}

TEST_F(PlayerCardTest, TheAttributesAgreeWithThoseOfTheCharacterScreen) {
    const char* labels[] = {"lbl_hp",         "lbl_mp",        "lbl_physic_dmg", "lbl_magic_dmg",
                            "lbl_physic_def", "lbl_magic_def", "lbl_crit",       "lbl_dodge"};
    showCard(game().user.uid);
    // The texts are kept before the card closes, because the character screen uses the same label
    // names.
    std::map<std::string, std::string> onCard;
    for (const char* label : labels) onCard[label] = text(label);
    kit().dialogs.closeDialog("PvpDetail");
    tap("角色");
    ASSERT_EQ(screen(), "equipUI");
    for (const char* label : labels) EXPECT_EQ(text(label), onCard[label]) << label;
    // Guards against a hollow match in which both screens show 0.
    EXPECT_NE(onCard["lbl_hp"], "0");
}

/// A card that the server refuses opens nothing and leaves the card shown before with its own player.
TEST_F(PlayerCardTest, ARefusedCardKeepsThePlayerShownBefore) {
    const Amount first = uidOf("风起云涌"), second = uidOf("铁血战神");
    showCard(first);
    refuse("getPvpDetail", "玩家不存在");
    showCard(second);
    EXPECT_THAT(toasts(), Contains("玩家不存在"));
    EXPECT_EQ(text("lbl_title"), "Lv.62 风起云涌");
    // After the refusal the button must still act for the first player, whose title is on the
    // card, and not for the one asked for last.
    forgetRequests();
    tap("btn_friend");
    EXPECT_THAT(sent("reqFriend"), ElementsAre("[" + std::to_string(first) + "]"));

    // The same refusal with no card open: nothing may appear.
    kit().dialogs.closeDialog("PvpDetail");
    refuse("getPvpDetail", "玩家不存在");
    showCard(second);
    EXPECT_FALSE(isOpen("PvpDetail"));
}

/// Also: a player who wears nothing shows empty slots, which open nothing.
TEST_F(PlayerCardTest, ShowsTitlesOneToNineOnly) {
    // 1 and 9 are the ends of the range that has a picture; 10 and 0 lie just outside it.
    const std::pair<int, bool> titles[] = {{1, true}, {9, true}, {10, false}, {0, false}};
    for (const auto& [title, shown] : titles) {
        replyWith("getPvpDetail", R"([1,{"uid":20001,"ujob":1,"sex":1,"ulv":5,"uname":"甲","nowchid":")" +
                                      std::to_string(title) + R"("},{},[]])");
        showCard(20001);
        EXPECT_EQ(shows("img_chenghao"), shown) << title;
        if (shown) {
            EXPECT_EQ(text("lbl_chenghao"), game().tables.cfgChenghao[title]["name"].text());
        }
    }
    // The last reply carried no worn pieces, so the slot is empty and a tap on it opens no detail.
    tap("equip_3");
    EXPECT_FALSE(isOpen("EquipDetail"));
}

TEST_F(PlayerCardTest, TheLeadersActionsFollowThePosts) {
    struct Case {
        int own;
        std::string member;
        std::string first, second;
    };
    // 北境之狼 leads, 铁血战神 is a plain member; 月下独酌 of another guild stands in for nobody.
    guild().posts[uidOf("暗夜猎手")] = 100;
    // Read as own post, member, first and second button. A leader (1000) may demote a vice leader
    // (100) or hand the guild over; a vice leader can do nothing to an equal but may kick a plain
    // member; a plain member (1) can only close the card.
    const Case cases[] = {{1000, "暗夜猎手", "解除副会长", "转让公会"},
                          {100, "暗夜猎手", "关闭", ""},
                          {100, "铁血战神", "踢出公会", "任命副会长"},
                          {1, "铁血战神", "关闭", ""}};
    for (const auto& [own, member, first, second] : cases) {
        takePost(own);
        showMemberCard(member);
        EXPECT_EQ(text("btn_ignore"), first) << own << member;
        EXPECT_EQ(shows("btn_give"), !second.empty()) << own << member;
        if (!second.empty()) {
            EXPECT_EQ(text("btn_give"), second);
        }
        kit().dialogs.closeDialog("PvpDetail");
    }
}

TEST_F(PlayerCardTest, AViceLeaderKicksAMemberAndGoesBackToTheList) {
    const Amount member = uidOf("铁血战神");
    showMemberCard("铁血战神");
    forgetRequests();
    // The button for appointing is shown to a vice leader too, but the client objects with a toast
    // and sends nothing.
    tap("btn_give");
    EXPECT_THAT(toasts(), Contains("只有会长可以进行此操作"));
    EXPECT_THAT(commands(), IsEmpty());

    tap("btn_ignore");
    EXPECT_THAT(alert(), ElementsAre("踢出会员", "确定要将此人踢出公会吗?"));
    tap("btn_yes");
    EXPECT_THAT(sent("delMember"),
                ElementsAre("[" + std::to_string(member) + "," + std::to_string(guild().cid) + "]"));
    EXPECT_THAT(toasts(), Contains("踢出会员成功!"));
    // After the dismissal the guild and its members are read again, so the list that replaces the
    // card no longer shows the one who was kicked.
    EXPECT_THAT(commands(), ElementsAre("delMember", "getMyClub", "getClubMember"));
    EXPECT_FALSE(guild().posts.contains(member));
    EXPECT_FALSE(isOpen("PvpDetail"));
    EXPECT_TRUE(isOpen("ClubMemberView"));
}

TEST_F(PlayerCardTest, ALeaderHandsTheGuildOverAndBecomesViceLeader) {
    const Amount heir = uidOf("暗夜猎手");
    // The former leader steps down so that "late" can lead alone, and the heir must be a vice
    // leader, since the card offers the handover only for that post.
    guild().posts[uidOf("北境之狼")] = 1;
    guild().posts[heir] = 100;
    takePost(1000);
    showMemberCard("暗夜猎手");
    tap("btn_give");
    EXPECT_THAT(alert(), ElementsAre("转让公会", "确定要将公会转让给此人吗?"));
    // The player's own post changes with the reply, not only once the guild has been read again.
    forgetRequests();
    wire().delay("getMyClub", 1);
    tap("btn_yes");
    EXPECT_THAT(toasts(), Contains("转让公会成功"));
    EXPECT_THAT(commands(), ElementsAre("changeClub", "getMyClub"));
    EXPECT_EQ(game().user.postid, 100);
    // Lets the delayed guild reply arrive; it must confirm the post and not bring back the old
    // one.
    wait(1.2);
    EXPECT_EQ(game().user.postid, 100);
    EXPECT_EQ(guild().posts.at(heir), 1000);
    EXPECT_EQ(guild().accounts.at("late"), 100);
}

TEST_F(PlayerCardTest, TheCountryRaidsAttackClosesTheCardFirst) {
    const Amount uid = uidOf("风起云涌");
    bool attacked = false;
    // The callback notes whether the card is gone at the moment it runs, so attacked becomes true
    // only if it was called and the card had closed before.
    kit().dialogs.showDialog(
        route::PvpDetail{.uid = uid,
                         .mode = "CvcSteal",
                         .detail = PlayerDetail::read(ask("getPvpDetail", {uid})),
                         .onAttack = {lifetime, [this, &attacked] { attacked = !isOpen("PvpDetail"); }}});
    settle();
    EXPECT_EQ(text("btn_ignore"), "攻击");
    EXPECT_FALSE(shows("btn_give"));
    tap("btn_ignore");
    EXPECT_TRUE(attacked);
}

TEST_F(PlayerCardTest, IgnoresAChatterForThisLogin) {
    const Amount uid = uidOf("风起云涌");
    showCard(uid, "chat");
    EXPECT_EQ(text("btn_ignore"), "屏蔽聊天");
    tap("btn_ignore");
    EXPECT_THAT(toasts(), Contains("屏蔽成功!本次登录将屏蔽该玩家的发言"));
    EXPECT_FALSE(shows("btn_ignore"));
    EXPECT_TRUE(game().services.get<ChatService>().isIgnored(uid));
    // A fresh card for the same player must come without the button, which shows that the choice
    // is remembered by the chat service and not by the dialog.
    kit().dialogs.closeDialog("PvpDetail");
    showCard(uid, "chat");
    EXPECT_FALSE(shows("btn_ignore"));
}

} // namespace
} // namespace ember
