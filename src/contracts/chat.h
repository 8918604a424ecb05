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
    /// The newest line of the tickers, for a screen that shows it later; none before the first.
    virtual std::optional<ChatTickerLine> newestTickerLine() const { return std::nullopt; }
};

} // namespace ember
