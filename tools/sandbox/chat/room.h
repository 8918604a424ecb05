#pragma once

#include <deque>
#include <functional>

#include "sandbox/chat/wire.h"
#include "sandbox/realm.h"

namespace sandbox::chat {

/// A computer player who talks now and then: in the world, and every other time in the guild when in one.
struct Chatter {
    Amount uid = 0;
    std::vector<std::string> lines;
};

/// Who is connected, what they say and to whom it goes: the chat server without its sockets.
class Room {
public:
    using Session = int;
    /// Bytes for a session, or the session's end (empty bytes and `close`).
    struct Outlet {
        std::function<void(Session, std::string bytes)> send;
        std::function<void(Session)> close;
    };

    Room(Realm& realm, std::int32_t loginKey, Outlet outlet);

    void opened(Session session) { sessions_[session]; }
    void closed(Session session) {
        sessions_.erase(session);
        readers_.erase(session);
    }
    /// Bytes from a session's client; a stream that cannot be read ends the session.
    void received(Session session, std::string_view bytes);
    /// What the open sessions hold of frames not yet whole.
    std::size_t heldBytes() const;
    /// Lets the computer players talk, when it is their time.
    void tick();

    /// Sends a frame to every logged-in session of the player, or of everyone for uid 0.
    void push(Amount uid, const Frame& frame);
    void pushBytes(Amount uid, const std::string& bytes);
    /// A system broadcast: rich-text runs, each with a text, a size and a colour.
    void announce(const Json& runs) { push(0, {Kind::Broadcast, Json::array({runs})}); }
    /// A new entry of the player's territory-war log.
    void newThroneLog(Amount uid) { push(uid, {Kind::ThroneLog, Json::array({0, "", "1"})}); }
    /// Ends every session of the player, or everyone's for uid 0.
    void drop(Amount uid);

    /// The guild that a player is in, as the game server knows it.
    std::function<Amount(Amount uid)> clubOf = [](Amount) { return Amount{0}; };
    std::vector<Chatter> chatters;
    /// Seconds between two lines of the computer players.
    double chatterPause = 45;
    /// A server that has stopped answering: it takes bytes and does nothing with them.
    bool deaf = false;

    /// What clients have sent, with the sender's id, for whoever runs the server to collect: the newest, as
    /// a server that nobody collects from runs for days.
    static constexpr std::size_t heardKept = 1000;
    std::deque<std::pair<Amount, Frame>> heard;

private:
    struct Member {
        Amount uid = 0;
        Amount club = 0;
    };
    struct Line {
        Amount club = 0;
        double ts = 0;
        Frame frame;
    };

    void handle(Session session, const Frame& frame);
    void hear(Amount uid, const Frame& frame);
    void logIn(Session session, const Frame& frame);
    void say(Session session, const Frame& frame);
    /// `bytes` are the frame's.
    void route(Amount from, const std::string& channel, Amount club, Amount to, const Frame& frame,
               const std::string& bytes);
    Frame lineOf(Amount uid, const std::string& name, int sex, Json record, bool voice) const;
    void chatterSpeaks();

    Realm& realm_;
    const std::int32_t loginKey_;
    Outlet outlet_;
    std::map<Session, Member> sessions_;
    std::map<Session, Reader> readers_;
    std::deque<Line> clubLines_;
    std::map<Amount, std::vector<Line>> offline_;
    double nextChatter_ = 0;
    std::size_t spoken_ = 0;
};

} // namespace sandbox::chat
