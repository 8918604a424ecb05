#pragma once

#include <optional>

#include "contracts/chat.h"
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

/// Where a notice of the connection goes: the world log, or the log of the channel shown.
enum class NoticeLog { World, Current };

/// The one connection of the game to the chat server: it logs in, keeps the connection alive with probes
/// and checks, sends frames only while connected, and reads every frame that comes once, into the records
/// that the chat's stream carries. It alone writes the chat's memory. It lives for one entry into the game.
class ChatConnection {
public:
    static constexpr double probeWait = 10;
    static constexpr double checkEvery = 60;

    ChatConnection(Kit& kit, const User& user, ChatMemory& memory, ChatStream& stream);
    ChatConnection(const ChatConnection&) = delete;
    ~ChatConnection();

    void connectChat();
    void closeChat();
    void closeAndConnect();
    /// 0 closes a connection that is there, with a line that says so; 1 opens one where there is none.
    void chatSetup(int flag);
    /// Drops the frame when not connected.
    void sendFrame(const ByteBuffer& body);
    /// Only while the window shows.
    void sendProbe();
    /// Before every message that the player sends: a server that sends nothing back within a while is
    /// dropped and connected anew.
    void checkMyServer();
    void updateClub(Amount clubId);
    void updateCvc(int countryId, int memberClass);

    /// Drops the player's lines until leaving; the system is never ignored.
    void ignore(Amount uid) { ignored_.push_back(uid); }
    bool isIgnored(Amount uid) const;

    bool connected() const { return connected_; }
    bool hasSocket() const { return socket_ != nullptr; }
    bool isChecking() const { return isChecking_; }
    const ChatMemory& memory() const { return memory_; }

    /// The lines that the connection writes into the logs.
    Signal<NoticeLog, const std::string&> notices;

private:
    void onConnected();
    void onData(std::string_view bytes);
    void dispatch(std::int32_t kind, ByteBuffer& fields);
    void onLine(const ChatLine& line);
    void connectionLost();
    void startWait(bool& sign);
    void report(const std::string& text);
    double now() const;

    Kit& kit_;
    const User& user_;
    ChatMemory& memory_;
    ChatStream& stream_;
    std::vector<Amount> ignored_;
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
