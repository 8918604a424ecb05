/*
 * Runs the chat window: its two logs, channel tabs, input box, push-to-talk button and the sending
 * of text and voice lines. Incoming lines are not drawn at once: they are held, and one deferred
 * call files them into the logs, while another passes the last text line to the tickers. Notices
 * file the held lines first, so that the order of arrival is kept. The channel, the recent
 * speakers and the time of the last sending live in the run's memory, outside the window, and so
 * outlast it.
 */
#include "features/chat/window.h"

#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "engine/widgets/edit_box.h"
#include "kit/runs.h"
#include "kit/z_order.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr const char* tabPicture = "res/ui/button2/btn_22.png";
constexpr const char* selectedTabPicture = "res/ui/button2/btn_23.png";
constexpr Color clubTagColor{0, 183, 0};
constexpr Color placeholderGrey{128, 128, 128};
/// A finger that moves less than this far taps.
constexpr double tapSlop = 8;

EditBox& makeInput(Kit& kit, Panel& holder) {
    auto& box = holder.add<EditBox>(EditBox::Options{
        .placeholder = kit.tr("请在这里输入聊天内容..."),
        .placeholderColor = placeholderGrey,
        .maxLength = ChatWindow::maxInputLength,
        .style = {25, color::white},
    });
    box.setName("editBox");
    box.setSize({370, 41});
    box.setPicture("res/ui/images/img_110.png");
    box.setSlice(Insets{8, 14, 8, 14});
    box.setZOrder(-1);
    return box;
}

void setDraggable(ScrollView& view, bool draggable) {
    view.setPans({.vertical = draggable});
}

/// A plain line: a notice of the connection, a refusal.
Runs plain(const std::string& text) {
    return {rte(text)};
}

} // namespace

// The oldest id drops off the end once there are more than 12. Ids are not made unique, so the
// list matches lines and not players.
void pushRecent(std::vector<Amount>& list, Amount uid) {
    list.insert(list.begin(), uid);
    if (list.size() > ChatWindow::maxRecent) list.pop_back();
}

// The bound itself is allowed: after a line sent at 100, one at 109.9 is too soon and one at 110
// goes out.
bool isTooSoon(double lastSendTime, double now) {
    return now - lastSendTime < ChatWindow::sendInterval;
}

// The order of the members matters here: the input box and both logs are built on nodes of the
// layout, which the View base has loaded by then. The run, the connection and the link are held by
// reference and must outlive the window.
ChatWindow::ChatWindow(GameParts& game, Node& layer, ChatRun& run, ChatConnection& connection,
                       EquipLink& link)
    : View(game.kit, "res/ui/chat.json"),
      game_(game),
      layer_(layer),
      memory_(run.window),
      chat_(run.memory),
      connection_(connection),
      link_(link),
      editBox_(makeInput(game.kit, ui.panel("Panel_input"))),
      worldLog_(game, ui.scroll("ScrollView_chatLog")),
      clubLog_(game, ui.scroll("ScrollView_clubChatLog")),
      composer_(game.kit.tr, game.tables),
      stream_(game.services.get<ChatStream>()) {
    // The root is stretched over the whole layer, so it takes no touches itself and leaves them to
    // pnl_window.
    root().setTouchable(false);
    ui.node("pnl_window").setTouchable(true);
    layer.attach(share(root()));
    root().setSize(layer.size());
    root().setVisible(false);

    // The logs take what the fixed parts leave of the layer's height. A layer 960 high gives an
    // input image of 654, a log panel of 564 and scroll views of 544, which is 20 less than their
    // background.
    const double height = layer.size().height;
    ui.node("Image_chatInput").setSize({603, height - 306});
    ui.node("Panel_chatLog").setSize({590, height - 396});
    ui.node("Image_chatLogBg").setSize({590, height - 396});
    ui.node("ScrollView_chatLog").setSize({540, height - 416});
    ui.node("ScrollView_clubChatLog").setSize({540, height - 416});
    ui.node("btn_say").setVisible(changeChat_ == 1);
    ui.node("btn_change").setTouchable(false);
    ui.node("img_saying").setVisible(false);

    onClick("Button_worldChat", [this] { selectChannel(WindowMemory::world); });
    onClick("Button_clubChat", [this] {
        // Without a club id the tab does not change, so the club channel cannot be chosen from
        // here.
        if (chat_.myClubId == 0) return toast(tr("聊天未连接或您尚未加入公会"));
        selectChannel(WindowMemory::club);
    });
    onClick("Button_chatSet", [this] {
        showChannelButtons();
        kit.dialogs.showDialog(route::ChatSet{});
    });
    onClick("Button_close", [this] { switchTo(false); });
    onClick("Button_send", [this] { send(); });
    ui.node("btn_say").onPress([this](bool down) { pushToTalk(down); });
    editBox_.onChange([this] { probe(); });
    listenToWorldLog();
    listenToStream();
    // While the window shows, a silent server is noticed within a minute.
    every(ChatConnection::checkEvery, [this] { probe(); });
}

// Defaults are written just for settings still empty, so a player's choice survives. The flags for
// addresses and VIP are set before anything can be sent, as record reads them. The window ends up
// hidden, on the channel remembered from before.
void ChatWindow::applySettings() {
    KeyValueStore& store = kit.engine.store;
    for (const char* key : {stored::disableChat, stored::disableAddrChat})
        if (store.get(key).empty()) store.set(key, "1");
    if (store.get(stored::disableVipChat).empty()) store.set(stored::disableVipChat, "0");
    const int chat = Value(store.get(stored::disableChat)).integer();
    // Despite the key's name, 0 is the value that means chat is off.
    if (chat == 0) toWorldLog(plain(tr("您已关闭聊天，如需聊天，请在设置中打开聊天功能。")));
    chatSetupAddr(Value(store.get(stored::disableAddrChat)).integer());
    connection_.chatSetup(chat);
    chatVipSetup(Value(store.get(stored::disableVipChat)).integer());
    switchTo(false);
    selectChannel(memory_.curChannel);
}

void ChatWindow::switchTo(bool show) {
    // Hiding puts the layer back to its usual depth, in case something raised it while the window
    // was open.
    if (!show) layer_.setZOrder(zorder::layerChat);
    const bool club = memory_.curChannel == WindowMemory::club;
    // A hidden log must not pan, so at most the log of the current channel can be dragged, and
    // neither while the window is hidden.
    setDraggable(clubLog_.view(), show && club);
    setDraggable(worldLog_.view(), show && !club);
    root().setVisible(show);
    // Comes after setVisible, because probe does nothing while the window is hidden.
    probe();
}

void ChatWindow::probe() {
    if (isShown()) connection_.sendProbe();
}

void ChatWindow::toggle() {
    // A link shared by the card is added behind whatever the player has typed already. The flag is
    // cleared so that the next toggle does not add it again.
    if (isChatFirst_) {
        editBox_.setText(editBox_.text() + link_.text);
        isChatFirst_ = false;
    }
    switchTo(!isShown());
    auto& shell = game_.services.get<ShellService>();
    if (shell.checkGuideIcon("chat")) shell.removeGuideIcon("chat");
}

// A null service hides the voice button, but both logs still get the rows, which draw the icons of
// clips without it.
void ChatWindow::setVoice(Gotye* gotye, chat::VoiceRows& rows) {
    gotye_ = gotye;
    changeChat_ = gotye ? 1 : 0;
    ui.node("btn_say").setVisible(changeChat_ == 1);
    worldLog_.setVoice(&rows);
    clubLog_.setVoice(&rows);
}

void ChatWindow::pushToTalk(bool down) {
    if (!gotye_) return;
    if (down) {
        gotye_->startTalk();
    } else {
        gotye_->stopTalk();
    }
    ui.node("img_saying").setVisible(down);
}

// Voice and text share lastSendTime, so a clip sent soon after a text line is refused too. A clip
// without a known length arrives here with duration 0 and is refused as empty.
void ChatWindow::sendVoiceMsg(const std::string& url, Amount duration) {
    if (url.empty() || duration <= 0 || !connection_.connected())
        return toast(tr("聊天未开启或发送消息为空！"));
    if (isTooSoon(memory_.lastSendTime, now())) return toCurrentLog(plain(tr("您发言太快啦，请稍事休息...")));
    memory_.lastSendTime = now();
    Value::Map fields = record().fields();
    fields.emplace_back("url", url);
    // The time field of a voice record holds milliseconds, as the voice service reports them.
    fields.emplace_back("time", duration);
    fields.emplace_back("say", 1);
    connection_.checkMyServer();
    connection_.sendFrame(chat::voiceFrame(game_.user.uid, Value::map(std::move(fields))));
}

void ChatWindow::selectChannel(std::string_view channel) {
    memory_.curChannel = std::string(channel);
    const bool club = channel == WindowMemory::club;
    ui.label("Label_title").setText(club ? tr("公会聊天") : tr("聊天"));
    worldLog_.view().setVisible(!club);
    clubLog_.view().setVisible(club);
    setDraggable(worldLog_.view(), !club);
    setDraggable(clubLog_.view(), club);
    showChannelButtons();
}

void ChatWindow::showChannelButtons() {
    const bool club = memory_.curChannel == WindowMemory::club;
    ui.button("Button_worldChat").setPicture(club ? tabPicture : selectedTabPicture);
    ui.button("Button_clubChat").setPicture(club ? selectedTabPicture : tabPicture);
}

// Built from the state at the moment of sending. Several fields are left out instead of being sent
// empty: the city id when 0, the club id outside the club channel, the emperor mark when unset,
// and the VIP level unless the VIP flag is 0. Callers append their content to it.
Value ChatWindow::record() const {
    const User& user = game_.user;
    const ChatMemory& chat = chat_;
    const bool club = memory_.curChannel == WindowMemory::club;
    Value::Map fields{{"channel", memory_.curChannel}};
    if (user.uCheng != 0) fields.emplace_back("chid", user.uCheng);
    fields.emplace_back("addrchat", addrchat_);
    if (vipchat_ == 0) fields.emplace_back("vip", user.vip);
    fields.emplace_back("ujob", user.ujob);
    if (club) fields.emplace_back("cid", chat.myClubId);
    fields.emplace_back("countryId", chat.myCountryId);
    fields.emplace_back("countryMemberClass", chat.myCountryMemberClass);
    if (chat.isEmperor) fields.emplace_back("isEmperor", *chat.isEmperor);
    return Value::map(std::move(fields));
}

// Each refusal returns before the input is cleared, so the player keeps the text and can try
// again.
void ChatWindow::send() {
    const std::string text = editBox_.text();
    if (!connection_.connected()) return toast(tr("聊天未开启，请在“聊天设置”中进行开启 "));
    if (text.empty()) return toast(tr("聊天消息不能为空！ "));
    // The limit counts decoded characters and not bytes: a Chinese character takes three bytes in
    // UTF-8 but counts as one.
    if (utf8::decode(text).size() > maxMessageLength)
        return toast(tr("发言字数超过{1}字请重新输入", maxMessageLength));
    if (isTooSoon(memory_.lastSendTime, now())) return toCurrentLog(plain(tr("您发言太快啦，请稍事休息...")));

    memory_.lastSendTime = now();
    Value::Map fields = record().fields();
    fields.emplace_back("content", Value::list({Value::map({{"msg", text}})}));
    if (holdsLink(link_, text))
        fields.emplace_back("equipinfo", Value::list({link_.eid, link_.text, link_.star}));
    // Cleared even if the text no longer held the link, so that it cannot attach itself to a later
    // message.
    link_ = {};
    connection_.checkMyServer();
    connection_.sendFrame(chat::textFrame(game_.user.uid, Value::map(std::move(fields))));
    editBox_.setText("");
}

void ChatWindow::listenToStream() {
    connection_.notices.connect(lifetime, [this](NoticeLog log, const std::string& text) {
        if (log == NoticeLog::World) return toWorldLog(plain(text));
        toCurrentLog(plain(text));
    });
    stream_.lines.connect(lifetime, [this](const ChatLine& line) { holdLine(line); });
    stream_.broadcasts.connect(lifetime, [this](const Runs& runs) { toWorldLog(runs); });
}

// A club line goes into both logs and both lists of speakers. The time is read once, so that both
// rows show the same one.
void ChatWindow::holdLine(const ChatLine& line) {
    const double time = now();
    // The first line of an event schedules the filing; those after it find the flag set and just
    // join the queue.
    if (!std::exchange(holding_, true)) kit.stage.dispatcher.defer(lifetime, [this] { fileHeldLines(); });
    if (line.isClub()) {
        forClub_.push(line, time);
        pushRecent(memory_.recentUidsClub, line.sender.uid);
    }
    forWorld_.push(line, time);
    pushRecent(memory_.recentUids, line.sender.uid);
    if (!line.isVoice) toTickers(line, time);
}

void ChatWindow::fileHeldLines() {
    // A notice may have filed the lines already; the deferred call then finds the flag down and
    // has nothing to do.
    if (!std::exchange(holding_, false)) return;
    forClub_.drain([this](ChatLine&& line, double time) {
        // The log may build the row after this drain has ended, so the callback shares ownership
        // of the line.
        auto kept = std::make_shared<const ChatLine>(std::move(line));
        clubLog_.appendLine([this, kept, time] { return logRow(*kept, time, false); });
    });
    forWorld_.drain([this](ChatLine&& line, double time) {
        // Each log composes its form only if it builds the row.
        auto kept = std::make_shared<const ChatLine>(std::move(line));
        worldLog_.appendLine([this, kept, time] { return logRow(*kept, time, kept->isClub()); });
    });
}

chat::RichTextScroll::Content ChatWindow::logRow(const ChatLine& line, double time, bool tagged) {
    const ChatSender& sender = line.sender;
    // A copy, because logLine may drop a link whose text is not in the message. The link is
    // therefore read from the record after that call.
    ChatRecord record = line.record;
    chat::ComposedLine composed = composer_.logLine(sender, record, time);
    chat::LineData data{.uid = sender.uid, .avatar = avatarOf(sender.sex, record)};
    if (line.isVoice) {
        data.voice = chat::VoiceClip{.uname = sender.name, .url = record.url, .time = record.time};
    } else {
        data.link = record.link;
        data.layout = composed.layout;
    }
    if (tagged) {
        composed.prepend(rte(tr("[公会]"), 25, clubTagColor));
        // The tag shifts the text, so the layout copied above is out of date. Voice lines have
        // none and stay without.
        if (data.layout) data.layout = composed.layout;
    }
    return {std::move(data), std::move(composed.runs)};
}

// Each further line of the same event overwrites the one before, so with five text lines in one
// event the tickers are told once, of the fifth.
void ChatWindow::toTickers(const ChatLine& line, double time) {
    if (!std::exchange(forTickers_, true)) kit.stage.dispatcher.defer(lifetime, [this] { tellTickers(); });
    tickerLine_ = line;
    tickerTime_ = time;
}

void ChatWindow::tellTickers() {
    if (!std::exchange(forTickers_, false)) return;
    ChatRecord record = tickerLine_.record;
    // The log form settles the link: one whose text is not in the message is none in the compact form either.
    composer_.logLine(tickerLine_.sender, record, tickerTime_);
    stream_.showOnTickers({composer_.compactLine(tickerLine_.sender, record), tickerTime_});
}

chat::Avatar ChatWindow::avatarOf(int sex, const ChatRecord& record) const {
    return composer_.avatar(kit.stage, sex, record).value_or(chat::Avatar{});
}

void ChatWindow::listenToWorldLog() {
    // Shared by the three handlers, which need one running sum for the touch.
    auto moved = std::make_shared<double>(0);
    worldLog_.view().listen(TouchListener{
        .began =
            [this, moved](const Touch&) {
                *moved = 0;
                // The touch is refused while the club log is in front or a dialog or alert lies
                // over the window.
                return isShown() && worldLog_.view().isVisible() && !kit.dialogs.isShowing() &&
                       !kit.alerts.isShowing();
            },
        .moved = [moved](const Touch& touch) { *moved += touch.delta().length(); },
        .ended =
            [this, moved](const Touch& touch) {
                // The sum is the length of the path and not the distance from the start: 5 out and
                // 5 back make 10, which is a drag.
                if (*moved >= tapSlop) return;
                ui.node("img_saying").setVisible(false);
                worldLog_.setTouchTarget(worldLog_.view().toLocal(touch.position), memory_.recentUids);
            },
    });
}

double ChatWindow::now() const {
    return kit.engine.clock.getSystemTime();
}

} // namespace ember
