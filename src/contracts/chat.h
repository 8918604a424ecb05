#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "kit/runs.h"

namespace ember {
namespace route {

struct Friend {
    static constexpr std::string_view name = "Friend";
    /// The reply to "friendList".
    Reply friends;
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
    /// The reply to "getMail".
    Reply mails;
};

} // namespace route

/// The newest line of the tickers, in its compact form, and when it came (seconds of the wall clock).
struct ChatTickerLine {
    Runs line;
    double time = 0;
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
    /// The newest line of the tickers, for a screen that shows it later; none before the first.
    virtual std::optional<ChatTickerLine> newestTickerLine() const { return std::nullopt; }
    /// Whether the chat server is connected now.
    virtual bool connected() const { return false; }
    /// Before a line that the player sends: a server that stays silent is dropped and connected anew.
    virtual void checkMyServer() {}
    /// Sends a message record as a text frame; dropped when the chat is not connected.
    virtual void sendText(const Value& /*record*/) {}
};

/// The friends, who take every private line of the chat.
class FriendsService : public Service {
public:
    /// A private line: its record, and the sender's id, name and sex as the chat frame carries them.
    virtual void getNewFriendMsg(const Value& /*record*/, Amount /*senderUid*/, const std::string& /*name*/,
                                 int /*sex*/) {}
};

} // namespace ember
