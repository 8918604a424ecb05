#pragma once

#include <optional>

#include "contracts/contract.h"
#include "engine/base/lifetime.h"
#include "kit/runs.h"
#include "model/chat_line.h"
#include "model/friends.h"
#include "model/mail.h"

namespace ember {
namespace route {

struct Friend {
    static constexpr std::string_view name = "Friend";
    /// The list that the opener fetched; without one the dialog asks for it.
    std::optional<FriendList> friends;
};

/// The recruitment code of the friend who invited a new player.
struct FriendKey {
    static constexpr std::string_view name = "FriendKey";
};

/// A letter to another player.
struct FriendMail {
    static constexpr std::string_view name = "FriendMail";
    Amount uid = 0;
    std::string uname;
};

/// The chat settings.
struct ChatSet {
    static constexpr std::string_view name = "ChatSet";
};

struct Mail {
    static constexpr std::string_view name = "Mail";
    /// What "getMail" answered.
    std::vector<MailRecord> mails;
};

} // namespace route

/// The newest line of the tickers, in its compact form, and when it came (seconds of the wall clock).
struct ChatTickerLine {
    Runs line;
    double time = 0;
};

/// What the chat hears from its server, each frame read once into its record. Nobody provides it: the chat
/// that speaks and the features that listen find the same one, whichever of them comes first. Listeners
/// connect with their owner.
class ChatStream final : public Service {
public:
    /// A text or voice line of the world or the guild, from a sender who is not ignored.
    Signal<const ChatLine&> lines;
    /// A private line, from a sender who is not ignored: the player's own too, as the server echoes it.
    Signal<const ChatLine&> privateLines;
    /// The runs of a system broadcast.
    Signal<const Runs&> broadcasts;
    /// A new entry of the territory-war log; true when the territory war is open to the player.
    Signal<bool> warLog;
    /// The `method` of a game event.
    Signal<const std::string&> gameEvents;
    /// The compact form of a line of the world or the guild, for the tickers.
    Signal<const ChatTickerLine&> tickerLines;

    /// The newest line of the tickers, for a screen that shows it later; none before the first.
    const std::optional<ChatTickerLine>& newestTickerLine() const { return newest_; }
    /// Keeps the line as the newest and tells the tickers.
    void showOnTickers(ChatTickerLine line) {
        newest_ = std::move(line);
        tickerLines(*newest_);
    }

private:
    std::optional<ChatTickerLine> newest_;
};

/// A private line that the player writes to a friend.
struct PrivateText {
    Amount touid = 0;
    Amount myUid = 0;
    std::string text;
};

class ChatService : public Service {
public:
    /// Builds the chat window on the game scene, hidden.
    virtual void create() {}
    /// Hides the window and puts it back on its own layer.
    virtual void hide() {}
    /// Opens the window, or closes it when it shows.
    virtual void toggle() {}
    virtual void setLocalZOrder(int) {}
    /// Opens the window with the link to a piece of equipment in its input.
    virtual void shareEquip(Amount /*eid*/, const std::string& /*linkText*/, int /*star*/) {}
    /// Tells the chat server the player's guild; 0 for none.
    virtual void updateClub(Amount /*clubid*/) {}
    /// Tells the chat server that the player's country changed; the lines that follow carry it.
    virtual void updateCvc(int /*countryId*/, int /*memberClass*/) {}
    /// Drops the player's lines until leaving.
    virtual void addToIgnoreList(Amount /*uid*/) {}
    /// Whether the player's lines are dropped in this login.
    virtual bool isIgnored(Amount /*uid*/) const { return false; }

    /// The stored settings, as the settings dialog saves them. Chat: 1 on, 0 off.
    virtual void chatSetup(int /*flag*/) {}
    /// Copied into every line sent.
    virtual void chatSetupAddr(int /*flag*/) {}
    /// 0: the VIP level goes with every line sent; 1: it does not.
    virtual void chatVipSetup(int /*flag*/) {}
    /// Whether the chat server is connected now.
    virtual bool connected() const { return false; }
    /// Before a line that the player sends: a server that stays silent is dropped and connected anew.
    virtual void checkMyServer() {}
    /// Sends a private line; dropped when the chat is not connected.
    virtual void sendPrivate(const PrivateText& /*line*/) {}
};

} // namespace ember
