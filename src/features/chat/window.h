#pragma once

#include "features/chat/connection.h"
#include "features/chat/log_list.h"
#include "features/chat/newest_lines.h"
#include "features/chat/voice.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// What the chat window keeps from one entry into the game to the next.
struct WindowMemory {
    static constexpr std::string_view world = "world";
    static constexpr std::string_view club = "club";

    std::string curChannel{world};
    /// Recent speakers, newest first; one may stand more than once.
    std::vector<Amount> recentUids;
    std::vector<Amount> recentUidsClub;
    /// Wall-clock seconds of the last line sent, text or voice.
    double lastSendTime = 0;
};

/// What the chat keeps for the whole run.
struct ChatRun {
    ChatMemory memory;
    WindowMemory window;
};

/// Whether the text holds the link that the card shared: a player who edits it away sends plain text.
inline bool holdsLink(const EquipLink& link, const std::string& text) {
    return link.eid != 0 && !link.text.empty() && text.find(link.text) != std::string::npos;
}

/// Stored settings, their values as text.
namespace stored {
constexpr const char* disableChat = "disableChat";
constexpr const char* disableAddrChat = "disableaddrChat";
constexpr const char* disableVipChat = "disableVipChat";
} // namespace stored

/// Pushes an id to the front of a list of recent speakers that keeps the 12 newest.
void pushRecent(std::vector<Amount>& list, Amount uid);
/// Whether a line sent now would come too soon after the last.
bool isTooSoon(double lastSendTime, double now);

/// The chat window on the chat layer: the world and guild logs, the channel buttons and the input.
class ChatWindow final : public View {
public:
    static constexpr std::size_t maxMessageLength = 100;
    static constexpr std::size_t maxInputLength = 50;
    static constexpr double sendInterval = 10;
    static constexpr std::size_t maxRecent = 12;

    ChatWindow(GameParts& game, Node& layer, ChatRun& run, ChatConnection& connection, EquipLink& link);

    /// Writes the settings' defaults, applies them and opens the connection when chat is on.
    void applySettings();
    void switchTo(bool show);
    /// Adds a link that the card shared to the input first.
    void toggle();
    bool isShown() const { return root().isVisible(); }
    chat::RichTextScroll& worldLog() { return worldLog_; }
    chat::RichTextScroll& clubLog() { return clubLog_; }
    /// The card has just set the link: the window opens with it in the input.
    void shareLink() {
        isChatFirst_ = true;
        toggle();
    }

    void chatSetupAddr(int flag) { addrchat_ = flag; }
    void chatVipSetup(int flag) { vipchat_ = flag; }

    void toWorldLog(const Runs& runs) {
        fileHeldLines();
        worldLog_.appendText({}, runs);
    }
    void toCurrentLog(const Runs& runs) {
        fileHeldLines();
        currentLog().appendText({}, runs);
    }

    /// The voice service, or none while it is off; the rows show clips either way.
    void setVoice(Gotye* gotye, chat::VoiceRows& rows);
    /// A clip that the voice service has stored, as a line of the channel shown.
    void sendVoiceMsg(const std::string& url, Amount duration);

    /// The message record of a line sent now, without its content.
    Value record() const;
    void send();

private:
    void selectChannel(std::string_view channel);
    void pushToTalk(bool down);
    void showChannelButtons();
    void listenToWorldLog();
    void listenToStream();
    /// A line of the world or the guild, or a voice line: held until the present event is over, or until a
    /// notice follows it.
    void holdLine(const ChatLine& line);
    /// The lines held go to the logs, in the order that they came.
    void fileHeldLines();
    /// A line's row in a log, the guild's tag in front when `tagged`.
    chat::RichTextScroll::Content logRow(const ChatLine& line, double time, bool tagged);
    /// The tickers show only the newest line: they are told once the present event is over, of its last.
    void toTickers(const ChatLine& line, double time);
    void tellTickers();
    /// The liveness probe, which runs only while the window shows.
    void probe();
    /// The avatar of one log; none without a job.
    chat::Avatar avatarOf(int sex, const ChatRecord& record) const;
    chat::RichTextScroll& currentLog() {
        return memory_.curChannel == WindowMemory::club ? clubLog_ : worldLog_;
    }
    double now() const;

    GameParts& game_;
    Node& layer_;
    WindowMemory& memory_;
    ChatMemory& chat_;
    ChatConnection& connection_;
    EquipLink& link_;
    EditBox& editBox_;
    chat::RichTextScroll worldLog_;
    chat::RichTextScroll clubLog_;
    chat::LineComposer composer_;
    ChatStream& stream_;
    chat::NewestLines forWorld_{chat::RichTextScroll::maxRows};
    chat::NewestLines forClub_{chat::RichTextScroll::maxRows};
    bool holding_ = false;
    /// The newest line of the present event and when it came, while `forTickers_`: still to go to the
    /// tickers.
    ChatLine tickerLine_;
    double tickerTime_ = 0;
    bool forTickers_ = false;
    bool isChatFirst_ = false;
    int addrchat_ = 1;
    int vipchat_ = 0;
    /// The voice button shows only when this is 1.
    int changeChat_ = 0;
    Gotye* gotye_ = nullptr;
};

} // namespace ember
