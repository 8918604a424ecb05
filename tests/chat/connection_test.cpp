/*
 * Runs a ChatConnection against the sandbox's chat server and checks both ends: the frames that
 * reach the server, and the notices and chat lines that come out at the client. The fixture turns
 * the game's own chat off first, then each test calls open(), which hooks up the listeners before
 * it connects. Tests let time pass with wait(), so retries and probe limits show as notices or
 * frames after some seconds. Asking for the sent frames also uses them up, which is why several
 * tests ask once just to drop the login.
 */
#include "features/chat/connection.h"

#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "core/socket.h"
#include "drive/chat_tap.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// A connection of the player "mid" to the sandbox's chat server, with its news written down.
class Connection : public ClientTest {
protected:
    Connection() {
        start("mid");
        // The game's own chat steps aside, so that only the connection under test talks to the server.
        game().services.get<ChatService>().chatSetup(0);
        settle();
        // Drops what the game's own chat has sent, or the login test would count more than its one
        // frame.
        drive::chat::frames(*this);
    }

    void open() {
        // The connection is handed memory and stream, which are declared before it and so outlive
        // it.
        connection = std::make_unique<ChatConnection>(kit(), game().user, memory, stream);
        connection->notices.connect(listening, [this](NoticeLog log, const std::string& text) {
            lines.push_back((log == NoticeLog::World ? "world " : "current ") + text);
        });
        stream.lines.connect(listening, [this](const ChatLine& line) { heard.push_back(line.sender.name); });
        stream.privateLines.connect(
            listening, [this](const ChatLine& line) { heard.push_back("private " + line.sender.name); });
        // Called after the listeners are in place, since the "connecting" notice is the first line
        // that tests expect.
        connection->connectChat();
        wait(0.2);
    }

    /// The kinds of frame that the client has sent since this was last asked.
    std::vector<int> sentKinds() {
        std::vector<int> kinds;
        for (const auto& [uid, frame] : drive::chat::frames(*this)) kinds.push_back(frame.kind);
        return kinds;
    }

    /// A line from another player, as the chat server sends it.
    void lineFrom(Amount uid, const std::string& name, const std::string& channel) {
        // The fields stand in the order that chat::readLine takes them: uid, name, record, sex.
        drive::chat::send(
            *this, 1022,
            R"([)" + std::to_string(uid) + R"(,")" + name + R"(",{"channel":")" + channel + R"("},1])");
        wait(0.2);
    }

    ChatMemory memory;
    ChatStream stream;
    std::unique_ptr<ChatConnection> connection;
    Texts lines;
    Texts heard;
    // Declared last and so destroyed first, before the lists that the listeners write to.
    Lifetime listening;
};

TEST_F(Connection, LogsInWithTheKeyAndTheGuildTime) {
    // Set before open(), because the login frame carries it as its third field.
    memory.clubRecentChatTs = 1234;
    open();
    EXPECT_THAT(lines, ElementsAre("world 正在连接服务器...", "current 已成功连接到服务器..."));
    const auto sent = drive::chat::frames(*this);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second.kind, 4);
    EXPECT_EQ(sent[0].second.fields,
              sandbox::Json::array({game().user.uid, kit().config.settings.chatKey, 1234}));
    EXPECT_TRUE(connection->connected());
}

TEST_F(Connection, HandsLinesOnButThoseOfTheIgnored) {
    open();
    // Ignoring goes by uid and covers both channels: 20002 is dropped from "world" and from
    // "friend", while the "friend" line of 20003 comes out as a private one.
    connection->ignore(20002);
    lineFrom(20001, "阿强", "world");
    lineFrom(20002, "小明", "world");
    lineFrom(20003, "阿芳", "friend");
    lineFrom(20002, "小明", "friend");
    EXPECT_THAT(heard, ElementsAre("阿强", "private 阿芳"));
}

TEST_F(Connection, ReconnectsWhenTheServerGoes) {
    open();
    sentKinds();
    lines.clear();
    drive::chat::close(*this);
    wait(0.2);
    EXPECT_THAT(lines, ElementsAre("current 网络连接已关闭...", "current 网络错误，正在尝试重新连接..."));
    EXPECT_FALSE(connection->connected());
    // Long enough for the retry, which had not yet connected 0.2 seconds after the close.
    wait(5);
    EXPECT_TRUE(connection->connected());
    EXPECT_THAT(sentKinds(), ElementsAre(4));
}

TEST_F(Connection, DropsASilentServerAfterAProbeAndNoticesOneAgainLater) {
    open();
    server().chat->room.deaf = true;
    connection->sendProbe();
    // A send check while the probe waits does nothing.
    connection->checkMyServer();
    EXPECT_EQ(memory.lastServerTime, 0);
    // The unanswered probe runs out within this time. One "connecting" notice is from open() and
    // the second from the new attempt, hence two.
    wait(10.2);
    EXPECT_THAT(lines, Contains("world 正在连接服务器...").Times(2));
    server().chat->room.deaf = false;
    wait(0.5);
    ASSERT_TRUE(connection->connected());
    // The check must be over after the reconnect, or the next checkMyServer() would do nothing, as
    // it did above while the probe waited.
    EXPECT_FALSE(connection->isChecking());
    server().chat->room.deaf = true;
    lines.clear();
    connection->checkMyServer();
    wait(10.2);
    EXPECT_THAT(lines, Contains("world 正在连接服务器..."));
}

TEST_F(Connection, AProbeAnsweredInTimeKeepsTheConnection) {
    open();
    sentKinds();
    connection->sendProbe();
    // Longer than the 10.2 seconds in which a silent server is dropped, so an answer that failed
    // to end the check would show as further notices.
    wait(11);
    EXPECT_THAT(sentKinds(), ElementsAre(13));
    EXPECT_THAT(lines, ElementsAre("world 正在连接服务器...", "current 已成功连接到服务器..."));
}

TEST_F(Connection, ABrokenStreamIsReportedAndBegunAnew) {
    open();
    lines.clear();
    // The first four bytes, read as a signed big-endian length, give -16. No later frame can be
    // found after that, so the connection starts over.
    drive::chat::sendRaw(*this, "ff ff ff f0 00 00 03 f4");
    wait(0.3);
    EXPECT_THAT(problems(), Contains(HasSubstr("聊天帧长度无效")));
    EXPECT_THAT(lines, Contains("world 正在连接服务器..."));
    EXPECT_TRUE(connection->connected());
    drive::chat::send(*this, 1027, "[0,0]");
    // A well-formed frame: length 4, then kind 0x63, which is 99, without fields. An unknown kind
    // is reported and nothing more. The exact match below also shows that the 1027 frame before it
    // raised no problem.
    drive::chat::sendRaw(*this, "00 00 00 04 00 00 00 63");
    wait(0.2);
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("未定义的聊天指令: 99")));
}

TEST_F(Connection, TellsTheServerOfTheGuildAndTheCountry) {
    memory.clubRecentChatTs = 99;
    open();
    drive::chat::frames(*this);
    // A new guild also resets the time of the last guild line, from 99 to 0.
    connection->updateClub(77);
    connection->updateCvc(1003, 1000);
    const auto sent = drive::chat::frames(*this);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].second.fields, sandbox::Json::array({game().user.uid, 77}));
    EXPECT_EQ(sent[1].second.kind, 26);
    EXPECT_EQ(memory.clubRecentChatTs, 0);
    EXPECT_EQ(memory.myCountryId, 1003);
}

TEST_F(Connection, AnIdleConnectionLetsTheLoopSleepUntilBytesCome) {
    open();
    wait(1);
    // Nothing polls the socket: the loop sleeps until the next timer of the screen behind.
    EXPECT_GT(engine().restsFor(false), 4 * Socket::pollSeconds);
    drive::chat::send(*this, 1022, R"([20001,"阿强",{"channel":"world"},1])");
    // Moves the server's bytes out without advancing the client, so the zero rest that follows
    // comes from the waiting bytes alone.
    server().chat->poll();
    EXPECT_EQ(engine().restsFor(false), 0) << "bytes on their way wake the loop";
    engine().advance(drive::Driver::frameTime);
    EXPECT_THAT(heard, ElementsAre("阿强"));
    EXPECT_GT(engine().restsFor(false), 4 * Socket::pollSeconds);
}

TEST_F(Connection, TurningChatOffSaysSoAndStaysOff) {
    open();
    lines.clear();
    connection->chatSetup(0);
    // Outlasts the wait in which a lost server is connected again, so an unwanted retry would add
    // lines here.
    wait(6);
    EXPECT_THAT(lines, ElementsAre("current 正在关闭聊天...", "current 网络连接已关闭..."));
    EXPECT_FALSE(connection->hasSocket());
    // Without a socket, turning chat off again adds no notice.
    connection->chatSetup(0);
    EXPECT_EQ(lines.size(), 2u);
}

} // namespace
} // namespace ember
