#pragma once

#include <optional>

#include "core/socket.h"
#include "features/chat/frames.h"

namespace ember {

class Kit;
struct User;

/// What the chat remembers of the player for the whole run: leaving the game does not reset it.
struct ChatMemory {
    /// 0: no guild.
    Amount myClubId = 0;
    /// 1000: no country.
    int myCountryId = 1000;
    int myCountryMemberClass = 1;
    std::optional<int> isEmperor;
    /// Whole seconds of the wall clock at which the last guild line came; 0 again after a change of guild.
    Amount clubRecentChatTs = 0;
    /// Seconds of the wall clock at which the last send check started.
    double lastServerTime = 0;
};

/// Where the connection's news goes: the chat window, its logs, the friends and the badges.
struct ChatSinks {
    /// A plain line of the world log, or of the log of the channel shown.
    std::function<void(const std::string& text)> toWorldLog;
    std::function<void(const std::string& text)> toCurrentLog;
    /// A line of the world or the guild, or a voice line, from a sender who is not ignored.
    std::function<void(const chat::Message&)> onLine;
    /// A private line, from a sender who is not ignored.
    std::function<void(const chat::Message&)> onPrivate;
    /// The runs of a system broadcast.
    std::function<void(const Value& runs)> onBroadcast;
    /// A new entry of the territory-war log.
    std::function<void()> onThroneLog;
    std::function<void(const std::string& method)> onGameEvent;
    std::function<bool(Amount uid)> isIgnored;
    std::function<bool()> isWindowShown;
};

/// The one connection of the game to the chat server: it logs in, keeps the connection alive with probes
/// and checks, sends frames only while connected, and hands every frame that comes to its sink. It lives
/// for one entry into the game.
class ChatConnection {
public:
    static constexpr double probeWait = 10;
    static constexpr double checkEvery = 60;

    ChatConnection(Kit& kit, const User& user, ChatMemory& memory, ChatSinks sinks);
    ChatConnection(const ChatConnection&) = delete;
    ~ChatConnection();

    void connectChat();
    void closeChat();
    void closeAndConnect();
    /// 0 closes a connection that is there, with a line that says so; 1 opens one where there is none.
    void chatSetup(int flag);
    /// Drops the frame when not connected.
    void sendFrame(const ByteBuffer& body);
    void sendProbe();
    /// Before every message that the player sends: a server that sends nothing back within a while is
    /// dropped and connected anew.
    void checkMyServer();
    void updateClub(Amount clubId);
    void updateCvc(int countryId, int memberClass);

    bool connected() const { return connected_; }
    bool hasSocket() const { return socket_ != nullptr; }
    bool isChecking() const { return isChecking_; }
    const ChatMemory& memory() const { return memory_; }

private:
    void onConnected();
    void onData(std::string_view bytes);
    void dispatch(std::int32_t kind, ByteBuffer& fields);
    void onMessage(const chat::Message& message);
    void connectionLost();
    void startWait(bool& sign);
    void report(const std::string& text);
    double now() const;

    Kit& kit_;
    const User& user_;
    ChatMemory& memory_;
    ChatSinks sinks_;
    std::shared_ptr<Socket> socket_;
    std::shared_ptr<chat::FrameReader> reader_;
    bool connected_ = false;
    bool checkSign_ = true;
    bool checkNotSign_ = true;
    bool isChecking_ = false;
    Timer wait_;
    Lifetime lifetime_;
};

} // namespace ember
