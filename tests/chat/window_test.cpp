/*
 * Follows chat lines both ways: typed text through the window to the frame that is sent, and
 * received frames through the chat stream to the ticker and the logs. Tests type and tap as a
 * player, play the server with drive::chat::send and close, and compare the sent records with the
 * rows shown. Time matters throughout, since sending is limited by a pause between lines and
 * reconnecting takes some seconds. Helpers that read sent records also consume them, so each check
 * covers what came after the last one.
 */
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "drive/chat_tap.h"
#include "engine/engine.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"
#include "equipment/equipment_test.h"
#include "features/chat/chat.h"
#include "kit/runs.h"
#include "model/user.h"

namespace ember {
namespace {

/// The player "late" on the home screen, connected to the chat server, with the chat window open.
/// Lines from others come before the window opens, as its probe is still unanswered then.
class ChatWindowTest : public EquipmentTest {
protected:
    void SetUp() override { start("late"); }

    // The last call throws away the text frames sent so far, so that tests count their own lines
    // from zero.
    void openWindow() {
        tap("img_chatback");
        settle();
        sentRecords();
    }

    Chat& chat() { return dynamic_cast<Chat&>(game().services.get<ChatService>()); }

    /// The records of the text frames sent since this was last asked.
    std::vector<sandbox::Json> sentRecords() {
        // Asking takes the frames of other kinds as well, and they are lost to later calls.
        std::vector<sandbox::Json> records;
        for (const auto& [uid, frame] : drive::chat::frames(*this))
            if (frame.kind == 16) records.push_back(frame.fields[1]);
        return records;
    }

    void say(const std::string& text) {
        type("editBox", text);
        send();
    }
    // Sends what already stands in the box, which lets a test retry a refused line without typing
    // it again. The wait gives the server's echo time to arrive.
    void send() {
        tap("Button_send");
        wait(0.2);
    }
    std::string input() { return dynamic_cast<EditBox&>(*widget("editBox").node).text(); }

    /// A line from another player, as the chat server sends it.
    void lineFrom(Amount uid, const std::string& channel, const std::string& text) {
        // The text is pasted into the JSON as it is, so it must hold no quotes or backslashes.
        drive::chat::send(*this, 1022,
                          "[" + std::to_string(uid) + R"(,"阿强",{"channel":")" + channel +
                              R"(","ujob":2,"content":[{"msg":")" + text + R"("}]},1])");
        wait(0.2);
    }

    bool ticked(const std::string& row) { return Ui(*widget(row).node).check("checkbox").isSelected(); }

    // Looks for a part of any text on the whole screen, not just in the log, so the words searched
    // for should not appear elsewhere.
    bool logShows(const std::string& text) {
        const Texts shown = texts();
        return std::ranges::any_of(
            shown, [&](const std::string& each) { return each.find(text) != std::string::npos; });
    }
};

TEST_F(ChatWindowTest, AWorldLineGoesOutWithTheRecordAndShowsOnItsEcho) {
    openWindow();
    say("大家好");
    const auto records = sentRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["channel"], "world");
    EXPECT_EQ(records[0]["content"], sandbox::Json::parse(R"([{"msg":"大家好"}])"));
    EXPECT_EQ(records[0]["ujob"], game().user.ujob);
    EXPECT_EQ(records[0]["vip"], game().user.vip.number());
    // A line without a guild or a shared item leaves these keys out instead of sending them empty.
    EXPECT_FALSE(records[0].contains("cid"));
    EXPECT_FALSE(records[0].contains("equipinfo"));
    EXPECT_EQ(input(), "");
    EXPECT_TRUE(logShows("大家好"));
    EXPECT_EQ(chat().window()->worldLog().rowCount(), 3); // the two notices and the echo
}

TEST_F(ChatWindowTest, RefusesWhatBreaksTheLimitsAndSendsNothing) {
    openWindow();
    say("");
    EXPECT_THAT(toasts(), Contains("聊天消息不能为空！ "));
    say("第一句");
    ASSERT_EQ(sentRecords().size(), 1u);
    // With the 0.2 seconds inside send, the next line comes about 5.2 seconds after the first and
    // is refused; the retry after another 5.2 seconds is past the limit of ten.
    wait(5);
    say("太快了");
    EXPECT_TRUE(sentRecords().empty());
    EXPECT_TRUE(logShows("您发言太快啦，请稍事休息..."));
    // A refused line stays in the box, so the player loses nothing and send alone can repeat it.
    EXPECT_EQ(input(), "太快了");
    wait(5);
    send();
    EXPECT_EQ(sentRecords().size(), 1u);

    // Lets the pause between lines run out, so that the refusal below can come from the closed
    // connection alone.
    wait(10);
    drive::chat::close(*this);
    wait(0.2);
    say("没有连接");
    EXPECT_THAT(toasts(), Contains("聊天未开启，请在“聊天设置”中进行开启 "));
    EXPECT_TRUE(sentRecords().empty());
}

TEST_F(ChatWindowTest, CountsTheLimitInCharactersNotBytes) {
    openWindow();
    // The box takes 50 characters; only a shared link takes a line past them.
    std::string typed;
    // Fifty characters of three bytes make 150 bytes, and the link adds 48 characters and two
    // brackets. Together that is 100 characters but 296 bytes, so a limit counted in bytes would
    // refuse the line.
    for (int i = 0; i < 50; ++i) typed += "字";
    std::string link = "[";
    for (int i = 0; i < 48; ++i) link += "剑";
    link += "]";
    // The typed text survives closing the window, and sharing opens it again with the link added
    // behind that text.
    const auto typeAndShare = [&](const std::string& linkText) {
        type("editBox", typed);
        tap("Button_close");
        chat().shareEquip(7, linkText, 2);
        send();
    };
    typeAndShare(link);
    EXPECT_EQ(input(), "") << "exactly 100 characters go out";
    ASSERT_EQ(sentRecords().size(), 1u);

    wait(10);
    // One character more makes 101, the first length that is refused.
    typeAndShare(link + "!");
    EXPECT_THAT(toasts(), Contains("发言字数超过100字请重新输入"));
    EXPECT_TRUE(sentRecords().empty());
}

TEST_F(ChatWindowTest, TheCardsLinkGoesWithTheLineOnceAndEditingItAwaySendsPlainText) {
    openWindow();
    type("editBox", "看我的");
    tap("Button_close");
    open("equipUI");
    // Finds the first slot with something worn, since the test doesn't depend on which one it is;
    // the bound ends the search if all are empty.
    int slot = 0;
    while (slot < 20 && !worn(slot)) ++slot;
    ASSERT_TRUE(worn(slot));
    const Equip piece = worn(slot);
    tap("equip_" + toText(slot));
    tap("btn_share");
    settle();
    ASSERT_TRUE(chat().window()->isShown());
    const std::string link = input();
    ASSERT_THAT(link, testing::StartsWith("看我的["));
    send();
    auto records = sentRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["content"][0]["msg"], link);
    // size counts bytes, as substr does, so this cuts off the three typed characters as nine bytes
    // and leaves the link alone.
    const std::string linkText = link.substr(std::string("看我的").size());
    EXPECT_EQ(records[0]["equipinfo"], sandbox::Json::array({piece->eid, linkText, piece->star}));

    wait(10);
    // The same link text typed by hand must not bring the item back, because the first send used
    // up the share.
    say("又一句" + linkText);
    records = sentRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].contains("equipinfo")) << "the link was reset after the first send";
}

// The text must stand in the line whole, brackets included. A link whose first field is 0 never
// counts, nor does one with an empty text, which a plain search would find in any line.
TEST(HoldsLink, OnlyWhenTheWholeLinkTextStandsInTheLine) {
    const EquipLink link{5, "[破军]", 3};
    EXPECT_TRUE(holdsLink(link, "看[破军]好"));
    EXPECT_FALSE(holdsLink(link, "看[破军好"));
    EXPECT_FALSE(holdsLink({0, "[破军]", 3}, "[破军]"));
    EXPECT_FALSE(holdsLink({5, "", 3}, "[破军]"));
}

TEST(PushRecent, KeepsTheTwelveNewestFirstAndRepeats) {
    std::vector<Amount> recent;
    // Fourteen pushes in all, the last a repeat of 13, leave 13, 13, 12 and so on down to 3.
    // Repeats are kept and take up a place, so 1 and 2 have dropped off the end.
    for (Amount uid = 1; uid <= 13; ++uid) pushRecent(recent, uid);
    pushRecent(recent, 13);
    ASSERT_EQ(recent.size(), 12u);
    EXPECT_EQ(recent.front(), 13);
    EXPECT_EQ(recent[1], 13);
    EXPECT_EQ(recent.back(), 3);
}

TEST_F(ChatWindowTest, GuildLinesStandInBothLogsAndTheGuildChannelSendsTheGuild) {
    openWindow();
    // The sandbox puts this player in a guild, which the chat server names at the login.
    tap("Button_clubChat");
    EXPECT_THAT(toasts(), Not(Contains("聊天未连接或您尚未加入公会")));
    EXPECT_EQ(text("Label_title"), "公会聊天") << "the title names the channel shown";
    tap("Button_worldChat");
    EXPECT_EQ(text("Label_title"), "聊天");
    tap("Button_close");
    drive::chat::close(*this);
    // Long enough for the client to reconnect by itself after the close.
    wait(5.5);
    // The 555 in this frame is the guild that the line sent at the end must carry as its cid.
    drive::chat::send(*this, 1005, "[1,0,555,1000,1,0]");
    wait(0.2);
    lineFrom(20001, "club", "兄弟们好");
    openWindow();
    EXPECT_TRUE(logShows("[公会]阿强:"));
    EXPECT_GT(chat().connection().memory().clubRecentChatTs, 0);
    // The guild log holds just the guild line, while the world log has it beside its other rows.
    EXPECT_EQ(chat().window()->clubLog().rowCount(), 1);
    EXPECT_THAT(chat().window()->worldLog().rowCount(), testing::Gt(1));

    tap("Button_clubChat");
    EXPECT_FALSE(logShows("[公会]")) << "the guild log shows its lines without the tag";
    EXPECT_TRUE(logShows("兄弟们好"));
    say("收到");
    const auto records = sentRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["channel"], "club");
    EXPECT_EQ(records[0]["cid"], 555);
}

TEST_F(ChatWindowTest, ANewEntryOfTheWarLogMarksTheBottomBarAwayFromTheMap) {
    auto& shell = game().services.get<ShellService>();
    // Clears the mark first, so that it can only come from the frames below. A last item of "0"
    // leaves it off and "1" sets it.
    shell.setNewThrone(false);
    drive::chat::send(*this, 1028, R"([0,"","0"])");
    wait(0.2);
    EXPECT_FALSE(shows("img_new_throne"));
    drive::chat::send(*this, 1028, R"([0,"","1"])");
    wait(0.2);
    EXPECT_TRUE(shows("img_new_throne"));
}

TEST_F(ChatWindowTest, AnIgnoredPlayerIsNotHeardUntilTheNextLogin) {
    chat().addToIgnoreList(20002);
    lineFrom(20002, "world", "你听不见我");
    // Uid 0 is the system's; its line proves that lines do reach the log, so the other one is
    // absent because its sender is ignored.
    lineFrom(0, "world", "系统的话");
    openWindow();
    EXPECT_FALSE(logShows("你听不见我"));
    EXPECT_TRUE(logShows("系统的话"));
    EXPECT_TRUE(chat().isIgnored(20002));
    EXPECT_FALSE(chat().isIgnored(0));
}

TEST_F(ChatWindowTest, TheSettingsStoreOnlyWhenSavedAndTurnChatOff) {
    openWindow();
    KeyValueStore& store = engine().store;
    tap("Button_chatSet");
    ASSERT_TRUE(isOpen("ChatSet"));
    EXPECT_FALSE(ticked("row_chat"));
    EXPECT_FALSE(ticked("row_chat_1"));
    EXPECT_TRUE(ticked("row_chat_2"));
    // Changes one row and cancels: the other rows keep their ticks, and the store keeps its old
    // value.
    tap("row_chat_2");
    EXPECT_FALSE(ticked("row_chat"));
    EXPECT_FALSE(ticked("row_chat_2"));
    tap("btn_cancel");
    // A ticked row_chat_2 is stored as "0" and an unticked one as "1".
    EXPECT_EQ(store.get("disableVipChat"), "0");

    tap("Button_chatSet");
    EXPECT_TRUE(ticked("row_chat_2")) << "the dialog reads the stored values anew";
    tap("row_chat_2");
    tap("btn_save");
    EXPECT_EQ(store.get("disableVipChat"), "1");
    say("不带VIP");
    // The key is left out altogether, not sent as zero. Using at makes the test fail if no line
    // went out.
    EXPECT_FALSE(sentRecords().at(0).contains("vip"));

    tap("Button_chatSet");
    tap("row_chat");
    tap("btn_save");
    settle();
    EXPECT_EQ(store.get("disableChat"), "0");
    EXPECT_TRUE(logShows("正在关闭聊天..."));
    EXPECT_FALSE(chat().connection().hasSocket());
    // Longer than the 5.5 seconds in which a lost connection is back in the other tests, so a
    // reconnect would have shown by now.
    wait(6);
    EXPECT_FALSE(chat().connected()) << "no reconnect follows";
}

TEST_F(ChatWindowTest, ABurstOfLinesGoesToTheTickersOnceWithItsLastAndFillsTheLogWithItsNewest) {
    auto& stream = game().services.get<ChatStream>();
    // Notes the words of each ticker line, with the texts of its runs joined.
    std::vector<std::string> heard;
    Lifetime listening;
    stream.tickerLines.connect(listening, [&heard](const ChatTickerLine& line) {
        std::string words;
        for (const auto& run : line.line) words += run.text;
        heard.push_back(words);
    });
    const auto record =
        ChatRecord::read(Value::parse(R"({"channel":"world","ujob":2,"content":[{"msg":"集合"}]})").value());
    // As one poll of the socket hands them on.
    constexpr int lines = chat::RichTextScroll::maxRows + 10;
    // All the lines are handed on inside one run of the dispatcher, which is what makes them a
    // burst; the ticker then hears the last alone.
    engine().dispatcher.run([&] {
        for (int i = 0; i < lines; ++i)
            stream.lines({.sender = {20000 + i, "玩家" + std::to_string(i), 1}, .record = record});
    });
    EXPECT_THAT(heard, ElementsAre("玩家59:集合  \n"));
    settle();
    EXPECT_EQ(text("rich_chat_ticker"), "玩家59:集合  \n");

    openWindow();
    auto& log = chat().window()->worldLog();
    // Sixty lines, numbered 0 to 59, meet a log of 50 rows, so 10 to 59 stay and 10 is the oldest
    // left.
    EXPECT_EQ(log.rowCount(), chat::RichTextScroll::maxRows);
    EXPECT_TRUE(logShows("玩家59:"));
    // Each step to the top takes in the rows above it, until the oldest.
    for (int i = 0; i < chat::RichTextScroll::maxRows; ++i) log.view().scrollTo({0, 0});
    settle();
    EXPECT_TRUE(logShows("玩家10:"));
    EXPECT_FALSE(logShows("玩家9:")) << "the oldest lines have gone";
}

TEST_F(ChatWindowTest, ABroadcastAmidABurstStandsInTheLogBetweenTheLinesAroundIt) {
    auto& stream = game().services.get<ChatStream>();
    const auto record =
        ChatRecord::read(Value::parse(R"({"channel":"world","ujob":2,"content":[{"msg":"集合"}]})").value());
    // The broadcast travels by another signal than the lines, so nothing but the order of the
    // calls tells the log where it belongs.
    engine().dispatcher.run([&] {
        stream.lines({.sender = {20001, "甲", 1}, .record = record});
        stream.broadcasts(Runs{rte("开服公告")});
        stream.lines({.sender = {20002, "乙", 1}, .record = record});
    });
    openWindow();
    const Texts shown = texts();
    // The place of the first text that starts with these words, or shown.size() if none does.
    // Checking the last one against the size is enough, since a missing text before it would fail
    // the comparisons that follow.
    const auto at = [&](const std::string& words) {
        return std::ranges::find_if(shown, [&](const auto& each) { return each.starts_with(words); }) -
               shown.begin();
    };
    // The log's form, with the message on a line of its own; the ticker shows "乙:集合".
    ASSERT_LT(at("乙: \n"), static_cast<std::ptrdiff_t>(shown.size()));
    EXPECT_LT(at("甲: \n"), at("开服公告"));
    EXPECT_LT(at("开服公告"), at("乙: \n"));
}

TEST_F(ChatWindowTest, AServerThatGoesAndComesBackIsTalkedToAgain) {
    openWindow();
    drive::chat::close(*this);
    wait(0.2);
    EXPECT_TRUE(logShows("网络连接已关闭..."));
    EXPECT_TRUE(logShows("网络错误，正在尝试重新连接..."));
    wait(5.5);
    ASSERT_TRUE(chat().connected());
    EXPECT_TRUE(logShows("已成功连接到服务器..."));
    say("又回来了");
    EXPECT_EQ(sentRecords().size(), 1u);
}

// The first line carries a url and shows its 7000 milliseconds as 7 seconds; the second has none
// and never reaches the log. Showing a voice line doesn't need voice to be on.
TEST_F(ChatWindowTest, VoiceLinesShowAndOnesWithoutAClipAreDropped) {
    drive::chat::send(*this, 1025,
                      R"([20003,2,"小美",{"channel":"world","ujob":1,"url":"http://v/1","time":7000}])");
    drive::chat::send(*this, 1025, R"([20004,1,"阿明",{"channel":"world","ujob":1}])");
    settle();
    openWindow();
    EXPECT_TRUE(logShows("小美:"));
    EXPECT_FALSE(shows("btn_say")) << "voice is off";
    EXPECT_EQ(chat().voice(), nullptr);
    EXPECT_FALSE(logShows("阿明:"));
    EXPECT_TRUE(logShows("7'"));
}

} // namespace
} // namespace ember
