/*
 * Checks friend requests, searches, the friend list, private chat and letters by driving the
 * client against the test server. The fixture starts the ready-made player without friends and
 * picks one computer player as the peer. Tests then change friendships on the server directly or
 * by taps, and feed in chat frames as the chat server would send them. A return to the friend tab
 * within five seconds of the last read does not normally read the list again, so tests let time
 * pass before they expect a change.
 */
#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "drive/chat_tap.h"
#include "features/friends/book.h"
#include "model/user.h"
#include "sandbox/rules/friendships.h"
#include "sandbox/rules/mailbox.h"
#include "support/client_test.h"

namespace ember {
namespace {

using testing::SizeIs;

/// "late", with a chat connection and the computer player 风起云涌 among the population.
class Friends : public ClientTest {
protected:
    Friends() {
        start("late");
        // Without the ready-made player's old companions.
        for (const Amount uid : stateOf<sandbox::Friendships>(player()).friends)
            std::erase(stateOf<sandbox::Friendships>(sandboxPlayer(uid)).friends, player().uid);
        // A friendship stands in both players' lists. The companions' ends are removed first,
        // because this list is what leads to them.
        stateOf<sandbox::Friendships>(player()).friends.clear();
        wait(0.2);
        // Takes away the frames sent while starting, so that a test later finds just its own
        // lines.
        drive::chat::frames(*this);
        peer = server().realm.world.players.at(computerUid("风起云涌")).uid;
    }

    // An unknown name throws, which fails the test at once instead of letting it go on with a uid
    // that belongs to nobody.
    Amount computerUid(const std::string& name) {
        for (const auto& [uid, one] : server().realm.world.players)
            if (one.uname == name) return uid;
        throw std::runtime_error("no player " + name);
    }
    sandbox::Player& sandboxPlayer(Amount uid) { return server().realm.world.players.at(uid); }

    // Changes the server's players directly; the client learns of it when it next reads the list.
    void befriend(Amount uid) { sandbox::befriend(player(), sandboxPlayer(uid)); }

    void openFriends() {
        tap("btn_gift");
        settle();
    }

    /// A private line as the chat server sends it: the frame's sender and the record's own `myUid`.
    void lineFrom(Amount sender, const std::string& name, Amount myUid, Amount touid,
                  const std::string& text) {
        // Name and text are pasted into the JSON without escaping, so neither may hold a quotation
        // mark or a backslash.
        drive::chat::send(*this, 1022,
                          "[" + std::to_string(sender) + ",\"" + name + R"(",{"channel":"friend","myUid":)" +
                              std::to_string(myUid) + R"(,"touid":)" + std::to_string(touid) +
                              R"(,"content":[{"msg":")" + text + R"("}]},1])");
        wait(0.2);
    }

    Texts chatLines() {
        Texts lines;
        for (const auto& shown : widgets())
            if (shown.name == "rich_line") lines.push_back(shown.text);
        return lines;
    }

    // An own line appears when its echo returns from the chat server, and the wait gives it time
    // to arrive.
    void say(const std::string& text) {
        type("edit_chat", text);
        tap("btn_send");
        wait(0.2);
    }

    Amount peer = 0;
};

TEST_F(Friends, ARequestFromAComputerPlayerIsAcceptedAndTheFriendTabReadsAgain) {
    openFriends();
    // The button reads the list for the dialog, which reads it again on its first switch to the tab.
    EXPECT_THAT(sent("friendList"), SizeIs(2));
    EXPECT_EQ(text("lbl_count"), "好友数：0/30");
    EXPECT_EQ(color("lbl_count"), color::gold);
    tap("btn_req");
    settle();
    ASSERT_TRUE(shows("btn_accept"));
    // From here on, the count of list reads covers just the acceptance and the return to the tab.
    forgetRequests();
    tap("btn_accept");
    settle();
    EXPECT_THAT(toasts(), Contains("接受成功"));
    EXPECT_EQ(text("lbl_state"), "已接受");
    EXPECT_TRUE(sandbox::areFriends(player(), peer));
    // Within five seconds of the last read, yet the accepted friend is read at once.
    tap("btn_list");
    settle();
    EXPECT_THAT(sent("friendList"), SizeIs(1));
    EXPECT_EQ(text("lbl_count"), "好友数：1/30");
}

// Built on the plain client test, because the fixture above removes the very companions that are
// counted here.
class ReadyMadeFriends : public ClientTest {};

TEST_F(ReadyMadeFriends, TheLatePlayerHasItsCompanions) {
    start("late");
    tap("btn_gift");
    settle();
    EXPECT_EQ(text("lbl_count"), "好友数：3/30");
    EXPECT_THAT(all("btn_row"), SizeIs(3));
}

TEST_F(Friends, EveryHintIsReadWhole) {
    openFriends();
    EXPECT_EQ(text("edit_chat"), "请在这里输入聊天内容...");
    EXPECT_THAT(problems(), IsEmpty());
    tap("btn_find");
    EXPECT_EQ(text("edit_find"), "请输入玩家名字或者ID");
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(Friends, ARefusedRequestSaysSo) {
    openFriends();
    tap("btn_req");
    settle();
    tap("btn_refuse");
    settle();
    EXPECT_THAT(toasts(), Contains("拒绝成功"));
    EXPECT_EQ(text("lbl_state"), "已拒绝");
    EXPECT_TRUE(stateOf<sandbox::Friendships>(player()).askedBy.empty());
}

TEST_F(Friends, SearchSendsIdsAsNumbersAndAnythingElseAsANameThenTheComputerPlayerAccepts) {
    openFriends();
    tap("btn_find");
    // The peer's uid is searched as an id, while 0, though a digit, is searched as a name.
    for (const auto& [typed, command] : std::vector<std::pair<std::string, std::string>>{
             {std::to_string(peer), "selectByUid"}, {"0", "selectByName"}, {"风起云涌", "selectByName"}}) {
        forgetRequests();
        type("edit_find", typed);
        tap("btn_search");
        settle();
        EXPECT_THAT(commands(), Contains(command)) << typed;
    }
    // The loop ended with a search by name, so the id is searched again. Its request must hold a
    // bare number, without quotation marks.
    type("edit_find", std::to_string(peer));
    tap("btn_search");
    settle();
    EXPECT_EQ(sent("selectByUid"), Texts{"[" + std::to_string(peer) + "]"});
    tap("btn_add");
    settle();
    EXPECT_THAT(toasts(), Contains("申请好友成功"));
    EXPECT_EQ(text("lbl_state"), "已申请");

    type("edit_find", "");
    tap("btn_search");
    EXPECT_THAT(toasts(), Contains("名字或者ID不能为空！ "));

    passTime(31);
    tap("btn_list");
    // The wait outlasts the five seconds since the last read, so the second tap can fetch the list
    // anew.
    wait(6);
    tap("btn_list");
    settle();
    EXPECT_TRUE(shows("风起云涌"));
}

TEST_F(Friends, AFullListRefusesRequestsAndSaysSoInRed) {
    auto& mine = stateOf<sandbox::Friendships>(player());
    // The length is what counts here, so plain numbers from 1 up to the limit fill the list.
    for (Amount uid = 1; uid <= Amount(sandbox::mostFriends); ++uid) mine.friends.push_back(uid);
    openFriends();
    tap("btn_find");
    type("edit_find", "风起云涌");
    tap("btn_search");
    settle();
    tap("btn_add");
    settle();
    EXPECT_THAT(toasts(), Contains("好友数量已达上限"));
    EXPECT_TRUE(shows("btn_add"));

    // The last value is the limit: two friends against 2 give "2/2" and the red colour, in place
    // of the usual 30.
    replyWith("friendList",
              R"([1,[{"uid":7,"uname":"甲","tsleft":0},{"uid":8,"uname":"乙","tsleft":90}],2])");
    forgetRequests();
    passTime(6);
    tap("btn_list");
    settle();
    EXPECT_THAT(sent("friendList"), SizeIs(1));
    EXPECT_EQ(text("lbl_count"), "好友数：2/2(到达好友上限)");
    EXPECT_EQ(color("lbl_count"), (Color{139, 0, 0}));
}

TEST_F(Friends, PrivateLinesTravelBothWaysAndOwnLinesShowOnTheirEcho) {
    befriend(peer);
    openFriends();
    say("你好");
    const auto sent = drive::chat::frames(*this);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].second.kind, 16);
    const auto& record = sent[0].second.fields[1];
    EXPECT_EQ(record["channel"], "friend");
    EXPECT_EQ(record["touid"], peer);
    EXPECT_EQ(record["myUid"], game().user.uid);
    EXPECT_EQ(record["content"][0]["msg"], "你好");
    EXPECT_EQ(text("edit_chat"), "请在这里输入聊天内容...");
    // The server stamps the time at which it took the line.
    EXPECT_THAT(chatLines(), ElementsAre("我:你好[离线信息:0分钟前]"));
    // The answer comes right after the echo, on the same connection.
    lineFrom(peer, "风起云涌", peer, game().user.uid, "在的");
    // The answer has no time note, because lineFrom puts no time into the record.
    EXPECT_THAT(chatLines(), ElementsAre("我:你好[离线信息:0分钟前]", "风起云涌:在的"));
}

TEST_F(Friends, SendingIsCheckedInOrder) {
    openFriends();
    say("你好");
    EXPECT_THAT(toasts(), Contains("请先选择聊天好友"));
    befriend(peer);
    tap("btn_list");
    wait(6);
    tap("btn_list");
    settle();
    const std::string fifty = [] {
        std::string text;
        for (int i = 0; i < 50; ++i) text += "字";
        return text;
    }();
    say("");
    EXPECT_THAT(toasts(), Contains("聊天消息不能为空！ "));
    // The box takes no more than 50 characters, of any width.
    say(fifty + "多");
    // This follows within two seconds of the line before, so it is refused and its text stays in
    // the box.
    say("又一句");
    EXPECT_THAT(toasts(), Contains("发言过快，请隔2秒再发送"));
    EXPECT_EQ(text("edit_chat"), "又一句");
    const auto sent = drive::chat::frames(*this);
    ASSERT_THAT(sent, SizeIs(1));
    // Of the 51 characters typed, the last was cut, and the refused line sent no frame.
    EXPECT_EQ(sent[0].second.fields[1]["content"][0]["msg"], fifty);

    drive::chat::close(*this);
    server().chat->room.deaf = true;
    wait(0.1);
    // Three seconds get past the two-second limit, so the closed chat is what stops the next line.
    passTime(3);
    say("又一句");
    EXPECT_THAT(toasts(), Contains("聊天未开启，请在聊天设置内进行开启"));
}

TEST_F(Friends, ALineIsOwnOnlyWhenTheFrameSaysSoAndOneInAnothersNameIsDropped) {
    befriend(peer);
    // The last of the world's players serves as the second friend; the test relies on it not being
    // the peer.
    const Amount other = computerUid(server().realm.world.players.rbegin()->second.uname);
    befriend(other);
    openFriends();
    // A friend who writes the player's id, or another friend's, into the record poses as them.
    lineFrom(peer, "风起云涌", game().user.uid, peer, "冒充我");
    lineFrom(peer, "风起云涌", other, game().user.uid, "冒充别人");
    // Both frames come from the peer while their records carry another uid as myUid, and that
    // mismatch drops them.
    EXPECT_THAT(chatLines(), IsEmpty());
}

TEST_F(Friends, TheEchoIsFiledUnderItsFriendAndShownOnlyWhileThatFriendIsSelected) {
    befriend(peer);
    openFriends();
    say("给风起云涌");
    const Amount other = computerUid(server().realm.world.players.rbegin()->second.uname);
    befriend(other);
    passTime(6);
    // Leaving the tab and coming back after more than five seconds reads the list again, which
    // brings in the second friend.
    tap("btn_req");
    settle();
    tap("btn_list");
    settle();
    const std::string otherName = sandboxPlayer(other).uname;
    tap(otherName);
    settle();
    EXPECT_THAT(chatLines(), IsEmpty());
    // The echo of a line sent to the first friend comes while the second is selected.
    lineFrom(game().user.uid, game().user.uname, game().user.uid, peer, "迟到的回声");
    // The player is the sender, so the line belongs to the friend in touid, the peer, and stays
    // hidden until that friend is selected.
    EXPECT_THAT(chatLines(), IsEmpty());
    tap("风起云涌");
    settle();
    EXPECT_THAT(chatLines(), Contains(HasSubstr("迟到的回声")));
}

TEST_F(Friends, ALineBeforeTheListLoadsIsKeptEvenWhenTheListFails) {
    befriend(peer);
    // The first line makes the client read the list, and that read is refused. Both lines must
    // last until the dialog opens and reads it with success.
    refuse("friendList", "服务器繁忙");
    lineFrom(peer, "风起云涌", peer, game().user.uid, "第一句");
    EXPECT_THAT(toasts(), Contains("服务器繁忙"));
    lineFrom(peer, "风起云涌", peer, game().user.uid, "第二句");
    EXPECT_TRUE(shows("img_new_friend"));
    openFriends();
    EXPECT_THAT(chatLines(), ElementsAre(HasSubstr("第一句"), HasSubstr("第二句")));
    EXPECT_FALSE(shows("img_new_friend"));
}

TEST_F(Friends, DeletingAFriendAsksFirstAndForgetsTheirLines) {
    befriend(peer);
    openFriends();
    lineFrom(peer, "风起云涌", peer, game().user.uid, "旧话");
    tap("btn_delete");
    settle();
    EXPECT_THAT(alert(), Contains(HasSubstr("风起云涌")));
    tap("btn_yes");
    settle();
    EXPECT_THAT(toasts(), Contains("解除好友成功!"));
    EXPECT_FALSE(sandbox::areFriends(player(), peer));
    // Once they are friends again, a line kept from before the deletion would show up with the
    // peer.
    befriend(peer);
    tap("btn_req");
    passTime(6);
    tap("btn_list");
    settle();
    EXPECT_THAT(chatLines(), IsEmpty());
}

TEST_F(Friends, TheRecruitmentCodeAndTheLetterCheckTheirInput) {
    open("FriendKey");
    tap("btn_ok");
    EXPECT_THAT(toasts(), Contains("请输入正确的好友邀请码"));
    // The code is the other player's uid, and entering it makes the two friends without a request
    // to accept.
    type("edit_code", std::to_string(peer));
    tap("btn_ok");
    settle();
    EXPECT_THAT(toasts(), Contains("输入招募码成功"));
    EXPECT_FALSE(isOpen("FriendKey"));
    EXPECT_TRUE(sandbox::areFriends(player(), peer));

    open("FriendMail");
    EXPECT_EQ(text("lbl_to"), "发送给风起云涌的邮件");
    // Forty characters of three bytes are 120 bytes: one more is too long.
    std::string letter;
    for (int i = 0; i < 40; ++i) letter += "信";
    type("edit_letter", letter + "!");
    tap("btn_send");
    EXPECT_THAT(toasts(), Contains("您输入的字太长了"));
    type("edit_letter", letter);
    tap("btn_send");
    settle();
    EXPECT_THAT(toasts(), Contains("发送成功"));
    EXPECT_FALSE(isOpen("FriendMail"));
    const auto& mails = stateOf<sandbox::Mailbox>(sandboxPlayer(peer)).mails;
    ASSERT_THAT(mails, SizeIs(1));
    EXPECT_EQ(mails[0]["mtype"], sandbox::mail::letter);
    EXPECT_EQ(mails[0]["mcontent"], letter);
    // A letter carries its sender's uid in the count field.
    EXPECT_EQ(mails[0]["count"], game().user.uid);
}

TEST(FriendBook, KeepsTheLast20LinesOfAFriend) {
    friends::FriendBook book;
    for (int i = 0; i < 21; ++i) {
        // Sender and myUid agree, as in a genuine line from a friend. The texts run from 0 to 20,
        // so the 21st line pushes out "0" and "1" becomes the first.
        book.receive({.sender = {5, "甲", 1}, .record = {.content = {toText(i)}, .myUid = 5}}, 9);
    }
    ASSERT_EQ(book.linesOf(5).size(), 20u);
    EXPECT_EQ(book.linesOf(5).front().record.content.at(0), "1");
}

} // namespace
} // namespace ember
