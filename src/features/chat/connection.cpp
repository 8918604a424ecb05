/*
 * Takes the chat's socket from connecting through login to reading frames, and starts over when
 * the bytes make no sense or the server stays silent. Received bytes pass through a frame reader
 * to dispatch, which updates the memory or hands lines, broadcasts and events to the stream's
 * signals. Two checks of the server share one timer, and a frame of any kind counts as an answer
 * to both. The handlers are tied to lifetime_, so none of them runs once the destructor has
 * renewed it.
 */
#include "features/chat/connection.h"

#include "engine/engine.h"
#include "kit/kit.h"
#include "model/gates.h"
#include "model/user.h"

namespace ember {
namespace {

struct Address {
    std::string host;
    int port = 0;
};

/// "HOST:PORT"; without a port, one that never connects.
Address addressOf(const std::string& chatserver) {
    // The last colon counts: "HOST:9000" gives HOST and 9000, and an earlier colon would stay in
    // the host.
    const std::size_t colon = chatserver.rfind(':');
    if (colon == std::string::npos) return {chatserver, 0};
    return {chatserver.substr(0, colon), Value(chatserver.substr(colon + 1)).integer()};
}

} // namespace

ChatConnection::ChatConnection(Kit& kit, const User& user, ChatMemory& memory, ChatStream& stream)
    : kit_(kit), user_(user), memory_(memory), stream_(stream) {}

ChatConnection::~ChatConnection() {
    // Whoever listens may be gone already: nothing more reaches them.
    lifetime_.renew();
    if (socket_) socket_->close();
}

// An earlier socket is not closed here: closeAndConnect does that first, and chatSetup connects
// only when there is none.
void ChatConnection::connectChat() {
    notices(NoticeLog::World, kit_.tr("正在连接服务器..."));
    // With no server chosen the address is empty with port 0, the one that never connects.
    const Address address = addressOf(kit_.session.server ? kit_.session.server->chatserver : "");
    socket_ = std::make_shared<Socket>(
        kit_.scheduler, kit_.engine.watches, address.host, address.port, true,
        Socket::Events{
            .onConnected = {lifetime_, [this] { onConnected(); }},
            .onData = {lifetime_, [this](std::string_view bytes) { onData(bytes); }},
            .onClosed = {lifetime_,
                         [this] {
                             connected_ = false;
                             notices(NoticeLog::Current, kit_.tr("网络连接已关闭..."));
                         }},
            .onLost = {lifetime_, [this] { connectionLost(); }},
            .onConnectFailed = {lifetime_, [this] { connectionLost(); }},
        });
    socket_->connect();
}

void ChatConnection::connectionLost() {
    // socket_ stays, so hasSocket() remains true while connected() turns false.
    connected_ = false;
    notices(NoticeLog::Current, kit_.tr("网络错误，正在尝试重新连接..."));
}

void ChatConnection::closeChat() {
    if (!socket_) return;
    // The socket may be the one whose handler runs: it lives until that has returned.
    const auto closing = std::exchange(socket_, nullptr);
    kit_.engine.dispatcher.retire(closing);
    // socket_ is already null at this point, so a handler that runs during the close finds no
    // connection to use.
    closing->close();
}

void ChatConnection::closeAndConnect() {
    closeChat();
    connectChat();
}

void ChatConnection::chatSetup(int flag) {
    if (flag == 0 && socket_) {
        notices(NoticeLog::Current, kit_.tr("正在关闭聊天..."));
        closeChat();
    } else if (flag == 1 && !socket_) {
        connectChat();
    }
}

void ChatConnection::sendFrame(const ByteBuffer& body) {
    // The framing is added here, so callers pass the bare body.
    if (socket_ && socket_->isConnected()) socket_->send(chat::framed(body));
}

void ChatConnection::onConnected() {
    connected_ = true;
    // A wait begun on the old connection says nothing of the new one.
    wait_.cancel();
    // The cancelled timer would have cleared this flag. Left true, it would make sendProbe and
    // checkMyServer return early from then on.
    isChecking_ = false;
    notices(NoticeLog::Current, kit_.tr("已成功连接到服务器..."));
    // A new reader for each connection, so that half a frame from the old one is not joined to the
    // first bytes of the new one.
    reader_ = std::make_shared<chat::FrameReader>();
    sendFrame(chat::loginFrame(user_.uid, kit_.config.settings.chatKey, memory_.clubRecentChatTs));
}

void ChatConnection::onData(std::string_view bytes) {
    // After a broken stream there is no reader until the next login, and bytes that still arrive
    // are dropped.
    if (!reader_) return;
    const auto reader = reader_; // a frame's handler may end the connection
    const auto broken = reader->feed(
        bytes, {
                   .onFrame = [this](std::int32_t kind, ByteBuffer& fields) { dispatch(kind, fields); },
                   .onFault = [this](const std::string& error) { report(error); },
               });
    if (!broken) return;
    report(*broken);
    // Nothing after a length that cannot be right can be read: begin again on a new connection.
    reader_.reset();
    // Deferred because this still runs inside the old socket's data handler.
    kit_.engine.dispatcher.defer(lifetime_, [this] { closeAndConnect(); });
}

void ChatConnection::dispatch(std::int32_t kind, ByteBuffer& fields) {
    // Set before the kind is looked at, so even an unknown frame proves that the server is alive.
    checkSign_ = checkNotSign_ = true;
    switch (kind) {
    case chat::LoginAnswer: {
        const auto reply = chat::LoginReply::read(fields);
        kit_.engine.log("聊天登录: " + std::to_string(reply.result));
        memory_.myClubId = reply.clubId;
        memory_.myCountryId = reply.countryId;
        memory_.myCountryMemberClass = reply.countryMemberClass;
        memory_.isEmperor = reply.isEmperor;
        return;
    }
    case chat::Message: return onLine(chat::readLine(fields));
    case chat::VoiceMessage: return onLine(chat::readVoiceLine(fields));
    case chat::Broadcast:
        if (const auto runs = chat::readBroadcast(fields)) stream_.broadcasts(*runs);
        return;
    case chat::GameEvent: return stream_.gameEvents(chat::readGameEventMethod(fields));
    case chat::Dropped: return;
    case chat::ThroneLog:
        if (chat::readThroneLogIsNew(fields)) stream_.warLog(gate::manor.isOpen(user_));
        return;
    default: report("未定义的聊天指令: " + std::to_string(kind));
    }
}

void ChatConnection::onLine(const ChatLine& line) {
    // The order matters: ignoring covers private lines too, while a private line skips the test
    // for empty clips and never touches the guild time.
    if (isIgnored(line.sender.uid)) return;
    if (line.isPrivate()) return stream_.privateLines(line);
    // A clip with neither place nor length is nothing to show.
    if (line.isVoice && line.record.url.empty() && line.record.time <= 0) return;
    // Reached only by lines that are passed on, so an ignored player's line does not move the
    // time. The cast cuts off the fraction: 1000.9 is kept as 1000.
    if (line.isClub()) memory_.clubRecentChatTs = static_cast<Amount>(now());
    stream_.lines(line);
}

bool ChatConnection::isIgnored(Amount uid) const {
    // Id 0 is never ignored, even if it is in the list.
    return uid != 0 && std::ranges::find(ignored_, uid) != ignored_.end();
}

void ChatConnection::sendProbe() {
    if (isChecking_ || !connected_) return;
    // The wait starts before the frame goes out, so the answer cannot come first and then be wiped
    // out by the reset of the sign.
    startWait(checkSign_);
    sendFrame(chat::probeFrame(user_.uid));
}

void ChatConnection::checkMyServer() {
    // With a last check at 1000, a call at 1059 does nothing and one at 1060 starts the next. No
    // frame is sent from here; the wait is for whatever the server sends.
    if (memory_.lastServerTime + checkEvery > now() || isChecking_) return;
    memory_.lastServerTime = now();
    startWait(checkNotSign_);
}

void ChatConnection::startWait(bool& sign) {
    sign = false;
    isChecking_ = true;
    // The sign is captured by reference, since it is the value after the wait that counts; it must
    // therefore be a member and not a local. There is just one wait_, and isChecking_ keeps the
    // two checks from replacing each other's timer.
    wait_ = kit_.scheduler.performWithDelayGlobal(lifetime_, probeWait, [this, &sign] {
        isChecking_ = false;
        // A connection already known to be lost is not started anew from here.
        if (!sign && connected_) closeAndConnect();
    });
}

void ChatConnection::updateClub(Amount clubId) {
    memory_.myClubId = clubId;
    // The old time belonged to the former guild's lines. Memory changes even when the frame below
    // is dropped, and the next login sends the new time.
    memory_.clubRecentChatTs = 0;
    sendFrame(chat::clubChangedFrame(user_.uid, clubId));
}

void ChatConnection::updateCvc(int countryId, int memberClass) {
    memory_.myCountryId = countryId;
    memory_.myCountryMemberClass = memberClass;
    sendFrame(chat::countryChangedFrame());
}

void ChatConnection::report(const std::string& text) {
    kit_.errors.reportSkipped(Error(text));
}

double ChatConnection::now() const {
    return kit_.engine.clock.getSystemTime();
}

} // namespace ember
