/*
 * Checks the chat log, the composer that feeds it and the ticker on the home screen. A record is
 * parsed from JSON, LineComposer turns it into text runs and a layout that says where header,
 * message and link lie, and RichTextScroll builds a row from these together with a LineData, which
 * keeps what a tap on the row will need. Lines can be appended ready made or as a function that is
 * called when the row is built. Rows appear only after a refresh, and their boxes are right only
 * after a layout, so the tests do both before they measure.
 */
#include "features/chat/log_list.h"

#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "engine/widgets/scroll_view.h"
#include "model/config_data.h"
#include "model/equipment.h"
#include "support/client_test.h"

namespace ember {
namespace {

using Sender = ChatSender;

// The uid sets the kind of speaker apart: a player, a character of the game, and 0 for the system,
// which also has no name of its own.
const Sender speaker{20001, "阿飞", 1};
const Sender npc{500, "老铁匠", 2};
const Sender systemSender{0, "", 0};

/// The words of a row, its bubble's too.
std::string wordsOf(const Node& node) {
    // A node's own text comes before that of its children, so a row's header precedes the words in
    // its bubble.
    std::string words;
    if (const auto* text = dynamic_cast<const RichText*>(&node)) words = text->text();
    for (const auto& child : node.children()) words += wordsOf(*child);
    return words;
}

/// A world log on the home screen, as the chat window holds it.
class ChatLog : public ClientTest {
protected:
    ChatLog() {
        start("mid");
        // The scene holds the view, and the fixture keeps only a plain pointer to it. The log is a
        // member, so it goes before the game that it refers to.
        view = &kit().stage.scene().attach(std::make_shared<ScrollView>(kit().stage), 50);
        view->setAnchor({0, 0});
        view->setPosition({20, 100});
        view->setSize({600, 500});
        log = std::make_unique<chat::RichTextScroll>(game(), *view);
    }

    chat::LineComposer composer() { return {kit().tr, game().tables}; }
    double now() { return kit().engine.clock.getSystemTime(); }

    // Turns JSON into runs as the chat would. With `data` it also fills in what the row needs
    // besides the runs; tests that look only at the text leave it out.
    chat::ComposedLine compose(const Sender& sender, const std::string& json,
                               chat::LineData* data = nullptr) {
        ChatRecord record = ChatRecord::read(Value::parse(json).value());
        auto line = composer().logLine(sender, record, now());
        if (data) {
            data->layout = line.layout;
            data->link = record.link;
            data->uid = sender.uid;
            // A record without a job yields no avatar, and then the line data stays without one.
            if (auto avatar = composer().avatar(kit().stage, sender.sex, record)) data->avatar = *avatar;
        }
        return line;
    }

    // Appends one line and brings the log up to date. refreshAll() makes the row, and layoutNow()
    // then settles sizes and positions, without which the boxes measured next would be stale.
    void say(const Sender& sender, const std::string& json) {
        chat::LineData data;
        auto line = compose(sender, json, &data);
        log->appendText(std::move(data), std::move(line.runs));
        log->refreshAll();
        kit().stage.scene().layoutNow();
    }

    // `text` goes into the JSON as it is, so a line break has to be passed as "\\n". `more` is
    // placed after the content and must begin with a comma.
    static std::string message(const std::string& text, const std::string& more = "") {
        return R"({"channel":"world","ujob":1,"content":[{"msg":")" + text + R"("}])" + more + "}";
    }

    /// The row whose text holds `words`.
    Node& rowWith(const std::string& words) {
        // The first row that holds the words wins. Numbered lines stay distinct because the sign
        // before the number is part of the search: "第1句" does not occur in "第51句". Tests also use
        // the throw below to show that a row has gone.
        for (const auto& row : view->content().children())
            if (wordsOf(*row).find(words) != std::string::npos) return *row;
        throw std::runtime_error("no row with " + words);
    }

    ScrollView* view = nullptr;
    std::unique_ptr<chat::RichTextScroll> log;
};

TEST_F(ChatLog, TheFiftyFirstLineRemovesTheFirstAndShowsTheNew) {
    for (int i = 1; i <= 50; ++i) say(speaker, message("第" + std::to_string(i) + "句"));
    // Measured now, because the first row no longer exists after the next line.
    const double firstHeight = rowWith("第1句").size().height;
    const double before = log->totalHeight();
    say(systemSender, R"({"content":[{"msg":"第51句"}]})");
    EXPECT_EQ(log->rowCount(), 50);
    EXPECT_THROW(rowWith("第1句"), std::runtime_error);
    // The total is the old one less the removed row plus the new one. A system line need not be as
    // high as a player's, so equal heights are not assumed.
    EXPECT_DOUBLE_EQ(log->totalHeight(), before - firstHeight + rowWith("第51句").size().height);
    // A view that stood at the end follows the new line to the end.
    EXPECT_DOUBLE_EQ(view->offset().y, view->maxOffset().y);
    EXPECT_TRUE(view->worldBox().contains(rowWith("第51句").worldBox().center()));
}

TEST_F(ChatLog, ALineOrANameWithoutEndTakesAFewRowsAtMost) {
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    say(speaker, message(repeated("长", 100))); // the longest that the window lets a player send
    // The yardstick for the rest: none of the oversized lines may be more than a quarter higher
    // than this one.
    const double longest = rowWith("长长长").size().height;
    say(speaker, message(repeated("洪", 3000)));
    // JSON turns each piece into a line break. The last sign must still be found, so it is the
    // breaks that give way and not the words behind them.
    say(speaker, message(repeated("\\n", 500) + "断"));
    say({20002, repeated("W", 2000), 1}, message("名字"));
    for (const char* words : {"洪洪洪", "断", "名字"})
        EXPECT_LE(rowWith(words).size().height, longest * 1.25) << words;
    // The lower bound rules out a limit that simply cuts a long line down to almost nothing.
    EXPECT_GT(rowWith("洪洪洪").size().height, longest * 0.8) << "what fits is shown";
}

TEST_F(ChatLog, ABurstOfLinesBuildsOnlyTheRowsThatStayAndComeIntoViewAndTheRestWhenScrolledTo) {
    int composed = 0;
    for (int i = 1; i <= 120; ++i)
        log->appendLine([this, i, &composed] {
            // Counts how often a line is really composed, which is the cost that the log puts off.
            ++composed;
            chat::LineData data;
            auto line = compose(speaker, message("第" + std::to_string(i) + "句"), &data);
            return chat::RichTextScroll::Content{std::move(data), std::move(line.runs)};
        });
    // Appending by itself neither composes a line nor builds a row; that happens in settle().
    EXPECT_THAT(view->content().children(), IsEmpty());
    EXPECT_EQ(composed, 0);
    settle();
    const auto& rows = view->content().children();
    EXPECT_LT(composed, 10) << "the rows that fill the view, and one more";
    EXPECT_EQ(static_cast<int>(rows.size()), composed);
    EXPECT_THAT(wordsOf(*rows.back()), HasSubstr("第120句"));
    EXPECT_DOUBLE_EQ(view->offset().y, view->maxOffset().y);
    // Heights grow upwards here, so the greater top is the higher one.
    EXPECT_GT(rows.front()->worldBox().top(), view->worldBox().top())
        << "the oldest row built reaches past the top";

    // Scrolled to the top of what it holds, the view takes in the rows above, and what it showed moves only
    // as far as it was scrolled.
    const int builtFirst = composed;
    const double shownAt = rowWith("第120句").worldBox().y;
    // Kept to compare against: going to offset 0 moves the rows down by exactly this distance.
    const double scrolled = view->offset().y;
    view->scrollTo({0, 0});
    kit().stage.scene().layoutNow();
    EXPECT_GT(composed, builtFirst);
    // The rows built above push the content down, and the offset grows by their height to make up
    // for it. That is why it is no longer 0 although 0 was asked for.
    EXPECT_GT(view->offset().y, 0) << "the rows taken in above stand over the top";
    EXPECT_DOUBLE_EQ(rowWith("第120句").worldBox().y, shownAt - scrolled);
    // Every scroll to the top takes in more rows. Even at one row a time, as many rounds as the
    // log can hold rows are enough.
    for (int i = 0; i < chat::RichTextScroll::maxRows; ++i) view->scrollTo({0, 0});
    kit().stage.scene().layoutNow();
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(composed, 50) << "each row once";
    // Of 120 lines the last 50 stay, so the first row is number 120 - 50 + 1 = 71.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_THAT(wordsOf(*rows[i]), HasSubstr("第" + std::to_string(71 + i) + "句")) << i;
    EXPECT_DOUBLE_EQ(view->offset().y, 0);
    // With every row built, the log's own total has to agree with the real height of the content.
    EXPECT_DOUBLE_EQ(log->totalHeight(), view->content().size().height);
}

TEST_F(ChatLog, AViewScrolledUpHoldsStillAsLinesCome) {
    for (int i = 1; i <= 50; ++i) say(speaker, message("第" + std::to_string(i) + "句"));
    // Somewhere between top and end, so that the view is not one that follows new lines.
    view->scrollTo({0, 2000});
    kit().stage.scene().layoutNow();
    const double shownAt = rowWith("第20句").worldBox().y;
    // Each new line takes the oldest row away above the view. The offset must shrink by that row's
    // height, or row 20 would jump.
    for (int i = 51; i <= 53; ++i) say(speaker, message("第" + std::to_string(i) + "句"));
    EXPECT_DOUBLE_EQ(rowWith("第20句").worldBox().y, shownAt);
    EXPECT_LT(view->offset().y, view->maxOffset().y);
}

// One case of the table below. The cases are filled in by position, so the order of the fields
// matters.
struct Composed {
    const char* name;
    Sender sender;
    std::string record;
    /// The runs' texts, joined.
    std::string text;
    /// The colour of the first run.
    Color first;
};

TEST_F(ChatLog, ComposesLines) {
    // Ninety seconds ago is shown as one minute, so the age is rounded down.
    const std::string ts = std::to_string(static_cast<Amount>(now()) - 90);
    // The pairs mark the limits. The system line has a vip level but shows nothing of it. Country
    // 1003 with class 100 gives a title, while 1000 counts as no country and the same class gives
    // none. The "lost link" names a piece whose text "[剑]" does not occur in the message, so the
    // line stays plain.
    const Composed cases[] = {
        {"system",
         systemSender,
         R"({"vip":3,"content":[{"msg":"服务器维护"}]})",
         "系统: \n服务器维护  \n",
         {255, 0, 0}},
        {"title", speaker, message("好", R"(,"chid":1)"), "[初出茅庐]阿飞: \n好  \n", starToColor(1)},
        {"country",
         speaker,
         message("好", R"(,"countryId":1003,"countryMemberClass":100)"),
         "[齐将军]阿飞: \n好  \n",
         {112, 91, 203}},
        {"no country", speaker, message("好", R"(,"countryId":1000,"countryMemberClass":100)"),
         "阿飞: \n好  \n", color::black},
        {"age", speaker, message("好", R"(,"ts":)" + ts), "阿飞: \n好  \n1分钟前", color::black},
        {"origin", speaker, message("好", R"(,"address":"北境")"), "阿飞: \n好  \n来自北境", color::black},
        {"lost link", speaker, message("看这个", R"(,"equipinfo":[7,"[剑]",3])"), "阿飞: \n看这个  \n",
         color::black},
    };
    for (const auto& each : cases) {
        const auto line = compose(each.sender, each.record);
        std::string joined;
        for (const auto& run : line.runs) joined += run.text;
        EXPECT_EQ(joined, each.text) << each.name;
        EXPECT_EQ(line.runs.front().style.color, each.first) << each.name;
        // Holds for the lost link too: without its text in the message there is no place for an
        // icon.
        EXPECT_FALSE(line.layout.linkAt) << each.name;
    }
}

TEST_F(ChatLog, TheSystemHasNoAvatarAndNoBadgeAndPlayersTheirSexInTheTicker) {
    ChatRecord system =
        ChatRecord::read(Value::parse(R"({"vip":2,"ujob":1,"content":[{"msg":"x"}]})").value());
    // The record has both a vip level and a job, so it is the sender alone that keeps the pictures
    // away.
    for (const auto& run : composer().compactLine(systemSender, system)) EXPECT_EQ(run.picture, "");
    ChatRecord record = ChatRecord::read(Value::parse(message("嗨", R"(,"vip":2,"address":"北境")")).value());
    const auto compact = composer().compactLine(speaker, record);
    // Guards the indexed checks below. The order is sex picture, name, vip badge, origin.
    ASSERT_GE(compact.size(), 4u);
    EXPECT_EQ(compact[0].picture, "res/ui/images/img_284.png");
    EXPECT_EQ(compact[1].text, "阿飞:");
    EXPECT_EQ(compact[1].style.color, color::white);
    EXPECT_EQ(compact[2].picture, "res/ui/icon/icon_64.png");
    EXPECT_EQ(compact[3].text, "[北境]:");
    // Without a job there is nothing to choose an avatar by, so none is made.
    ChatRecord jobless = ChatRecord::read(Value::parse(R"({"content":[]})").value());
    EXPECT_FALSE(composer().avatar(kit().stage, 1, jobless));
}

/// The runs of the one bubble of a row.
Runs bubbleOf(Node& row) {
    // A missing bubble or text throws, so a wrongly built row fails with a clear message instead
    // of comparing empty runs.
    Node* bubble = row.find("img_chat_bubble");
    if (!bubble) throw std::runtime_error("no bubble");
    for (const auto& child : bubble->children())
        if (auto* text = dynamic_cast<RichText*>(child.get())) return text->runs();
    throw std::runtime_error("no text in the bubble");
}

TEST_F(ChatLog, ALinkAtTheStartSitsInTheBubbleWithItsIconAndAGuildTagMovesTheBubbleOn) {
    // The link text has 5 characters and the rest 25, which gives the message length of 30 checked
    // below. It counts characters, not UTF-8 bytes.
    const std::string text = "[屠龙刀]今晚八点一起去打公会首领要来的都赶紧来报名一下吧啊";
    const std::string record = message(text, R"(,"equipinfo":[77,"[屠龙刀]",4])");
    chat::LineData data;
    auto line = compose(speaker, record, &data);
    ASSERT_EQ(line.layout.linkAt, 3); // name, blank and break, link text, then the blank that the icon takes
    // The name and the blank with the break stand above the bubble, so the bubble's text starts at
    // run 2.
    EXPECT_EQ(line.layout.headerCount, 2);
    EXPECT_EQ(line.runs[2].style.color, (Color{119, 94, 80}));
    EXPECT_EQ(line.layout.messageLength, 30);

    chat::LineData tagged;
    auto guild = compose(speaker, record, &tagged);
    guild.prepend(rte("[公会]", 25, {0, 183, 0}));
    // Taken after prepend(), since the tag adds a run in front and the layout stored by compose()
    // describes the runs without it.
    tagged.layout = guild.layout;
    // Copied, not moved, because the link and the runs are used again for the guild log below.
    log->appendText(data, line.runs);
    log->appendText(std::move(tagged), guild.runs);
    log->refreshAll();
    kit().stage.scene().layoutNow();

    const auto& rows = view->content().children();
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {
        const Runs bubble = bubbleOf(*row);
        // Link text, icon, the rest of the message and the closing run. The tag belongs to the
        // header and must not slip in here.
        ASSERT_EQ(bubble.size(), 4u);
        EXPECT_EQ(bubble[0].text, "[屠龙刀]");
        EXPECT_TRUE(bubble[1].node) << "the icon in place of the blank";
        EXPECT_EQ(bubble[2].text, "今晚八点一起去打公会首领要来的都赶紧来报名一下吧啊");
        EXPECT_EQ(bubble[3].text, "  \n");
    }
    // Equal widths show that the tag's length is not counted into the bubble.
    EXPECT_EQ(dynamic_cast<RichText&>(*rows[1]->find("img_chat_bubble")->children().back()).size().width,
              dynamic_cast<RichText&>(*rows[0]->find("img_chat_bubble")->children().back()).size().width);
    EXPECT_TRUE(wordsOf(*rows[1]).starts_with("[公会]阿飞:"));

    // The guild log shows the same runs: each row has a bubble and an icon of its own.
    auto& guildView = kit().stage.scene().attach(std::make_shared<ScrollView>(kit().stage), 50);
    guildView.setSize({600, 300});
    chat::RichTextScroll guildLog(game(), guildView);
    // The same runs are shown a second time, in another view.
    guildLog.appendText({.link = data.link, .layout = line.layout}, line.runs);
    guildLog.refreshAll();
    kit().stage.scene().layoutNow();
    const Runs again = bubbleOf(*guildView.content().children().front());
    ASSERT_EQ(again.size(), 4u);
    // A node has one parent, so a shared icon would leave the first row when the second took it.
    // The next check makes sure that the first is still attached.
    EXPECT_NE(again[1].node, bubbleOf(*rows[0])[1].node);
    EXPECT_EQ(bubbleOf(*rows[0])[1].node->parent() != nullptr, true);
}

TEST_F(ChatLog, ATapOnARowWithALinkOpensTheCardAndOneOnTheAvatarsDoesNothing) {
    // A piece that the player owns, so that the link names a real one.
    const Amount eid = player().pieces.begin()->first;
    say(speaker, message("[剑]给你们看看", R"(,"equipinfo":[)" + toText(eid) + R"(,"[剑]",2])"));
    const Rect row = rowWith("给你们看看").worldBox();
    // The log takes its touches in the view's own coordinates, so the point in the row is
    // converted from world coordinates first.
    const Vec2 inView = view->toLocal({row.x + 300, row.y + row.height / 2});
    forgetRequests();
    // At the same height but over by the avatars, so only the horizontal place decides that no
    // card is asked for.
    log->setTouchTarget({100, inView.y}, {});
    settle();
    EXPECT_THAT(sent("getEquipInfo"), IsEmpty());
    log->setTouchTarget(inView, {20001});
    settle();
    EXPECT_THAT(sent("getEquipInfo"), ElementsAre("[" + toText(eid) + "]"));
    EXPECT_TRUE(isOpen("EquipDetail"));
    // The ids handed in with the touch are the ones kept as recent.
    EXPECT_THAT(log->recentIds(), ElementsAre(20001));
}

TEST_F(ChatLog, AvatarsOfTheGameAnswerAToastAndThoseOfPlayersAskForTheCard) {
    say(npc, message("客官留步"));
    forgetRequests();
    tap("img_chat_head");
    settle();
    EXPECT_THAT(toasts(), Contains("我是NPC,请不要点我"));
    // The toast for a game character is made by the client, without asking the server.
    EXPECT_THAT(commands(), IsEmpty());
    // The character's line does not count as someone having spoken, so the list of recent speakers
    // is still empty.
    log->showRecent();
    EXPECT_THAT(toasts(), Contains("目前还没有人发言"));
    say(speaker, message("你好"));
    // The answer has to be ready before the tap that asks for it.
    replyWith("getPvpDetail", "[1,{},{},[]]");
    // The second avatar of that name, which belongs to the player's row.
    tap("img_chat_head#2");
    settle();
    EXPECT_THAT(sent("getPvpDetail"), ElementsAre("[20001]"));
    EXPECT_TRUE(shows("btn_friend")); // the player card
}

/// Voice clips as the log sees them: the icon, one clip that plays, and what was asked.
class Clips final : public chat::VoiceRows {
public:
    explicit Clips(Stage& stage) : stage_(stage) {}
    bool isOn() const override { return on; }
    Ptr<Node> sayIcon(double seconds, bool, int) override {
        auto icon = std::make_shared<Node>(stage_);
        icon->setName("voice_icon");
        icon->setSize({40, 40});
        // The length is noted in seconds, so the test can see how the clip's time was converted.
        asked.push_back("icon " + toText(seconds));
        return icon;
    }
    bool isPlaying() const override { return playing; }
    void stop(Owned<void()> then) override {
        asked.push_back("stop");
        playing = false;
        // Keeps the callback instead of calling it, so that the test decides when the clip has
        // stopped.
        stopped = std::move(then);
    }
    void play(const chat::LineData& line) override { asked.push_back("play " + line.voice->url); }

    bool on = true;
    bool playing = false;
    Owned<void()> stopped;
    Texts asked;

private:
    Stage& stage_;
};

TEST_F(ChatLog, AVoiceRowShowsItsIconAndATapStopsTheClipThatPlaysBeforeItPlaysItsOwn) {
    Clips clips(kit().stage);
    // Set before the line is appended, because the row asks it for the icon when it is built.
    log->setVoice(&clips);
    chat::LineData data;
    auto line = compose(speaker, message(""), &data);
    // The time is in milliseconds: 4500 reaches the icon as 4.5 seconds.
    data.voice = chat::VoiceClip{.url = "clip-7", .time = 4500};
    log->appendText(std::move(data), std::move(line.runs));
    log->refreshAll();
    kit().stage.scene().layoutNow();
    const Rect row = view->content().children().front()->worldBox();
    const Vec2 inView = view->toLocal({row.x + 300, row.y + row.height / 2});

    clips.playing = true;
    log->setTouchTarget(inView, {});
    // The clip of this row must not start yet; it waits for the callback given to stop().
    ASSERT_THAT(clips.asked, ElementsAre("icon 4.5", "stop"));
    clips.stopped();
    EXPECT_THAT(clips.asked, ElementsAre("icon 4.5", "stop", "play clip-7"));

    clips.on = false;
    log->setTouchTarget(inView, {});
    // Still the three entries from before, so neither a stop nor a play was asked for.
    EXPECT_EQ(clips.asked.size(), 3u) << "with the service off, a voice row plays nothing";
}

/// The chat window, as far as the tickers see it.
class CountedChat final : public ChatService {
public:
    void toggle() override { ++toggles; }
    int toggles = 0;
};

TEST_F(ChatLog, TheTickerReplacesItsRowAndTakesOnlyTheFirstTap) {
    view->setVisible(false);
    // Takes the place of the chat service, so that a tap on the ticker is counted here.
    auto& chat = game().services.provide<ChatService, CountedChat>();
    auto& stream = game().services.get<ChatStream>();
    ChatRecord record = ChatRecord::read(Value::parse(message("第一句")).value());
    stream.showOnTickers({composer().compactLine(speaker, record), 100});
    record = ChatRecord::read(Value::parse(message("第二句")).value());
    // Shown before anything settles, so the second line has to replace the first instead of
    // joining it.
    stream.showOnTickers({composer().compactLine(speaker, record), 200});
    settle();
    EXPECT_FALSE(shows("阿飞:第一句  \n"));
    EXPECT_EQ(text("rich_chat_ticker"), "阿飞:第二句  \n");
    ASSERT_TRUE(stream.newestTickerLine());
    EXPECT_EQ(stream.newestTickerLine()->time, 200);
    tap("img_chat_ticker");
    EXPECT_EQ(chat.toggles, 1);
    // The ticker turns its own touch off after the tap. The button tapped next is another widget
    // and still answers.
    EXPECT_FALSE(widget("img_chat_ticker").touchable);
    tap("img_chatback");
    EXPECT_EQ(chat.toggles, 2);
}

TEST_F(ChatLog, TheTickerShowsTheWholeLineAndLetsItsRowClipWhatRunsPast) {
    view->setVisible(false);
    auto& stream = game().services.get<ChatStream>();
    // Sixty letters run past the ticker's row, and the sign added after them shows whether the end
    // of the text was kept.
    const std::string words(60, 'w');
    ChatRecord record = ChatRecord::read(Value::parse(message(words + "尾", R"(,"vip":3)")).value());
    const Runs line = composer().compactLine(speaker, record);
    stream.showOnTickers({line, 100});
    settle();
    EXPECT_EQ(text("rich_chat_ticker"), "阿飞:" + words + "尾  \n");
    const auto& shown = dynamic_cast<const RichText&>(*kit().stage.scene().find("rich_chat_ticker"));
    EXPECT_EQ(shown.runs().size(), line.size()) << "the closing run too";
    // The text stays whole and the row around it does the cutting, so nothing is shown outside it.
    EXPECT_TRUE(kit().stage.scene().find("img_chat_ticker")->clips());
}

} // namespace
} // namespace ember
