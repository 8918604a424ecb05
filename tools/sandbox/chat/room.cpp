/*
 * Runs the chat between connected clients. Bytes of a session go through its own reader, which
 * yields frames; handle lets in nothing but a login until one has succeeded, and then sends spoken
 * lines through say, lineOf and route to the outlet. Guild and private lines are also kept for
 * players who log in later. The tick makes computer players speak, and their lines take the same
 * way through lineOf and route. Throughout, a member's uid of 0 means not logged in.
 */
#include "sandbox/chat/room.h"

#include <charconv>
#include <limits>

namespace sandbox::chat {
namespace {

/// Guild lines kept for those who log in later, and private lines for one who is away.
constexpr std::size_t keptClubLines = 50;
constexpr std::size_t keptOfflineLines = 50;

/// A whole number, or its text; none for anything else, or a number past 64 bits.
std::optional<Amount> wholeOf(const Json& value) {
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<Amount>::max());
    // An unsigned number above the largest Amount would turn negative in the conversion, so it is
    // refused first.
    if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() > largest))
        return value.get<Amount>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        Amount number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The number must fill the whole text: "42" is read, but "42a", " 42" and an empty text
        // are not.
        if (error == std::errc() && end == text.data() + text.size()) return number;
    }
    return std::nullopt;
}

/// A frame's field as a number; 0 when it is missing or no number.
Amount amountOf(const Json& fields, std::size_t position) {
    return position < fields.size() ? wholeOf(fields[position]).value_or(0) : 0;
}

/// What a client's message record says of where it goes; none when it does not say it plainly.
struct Address {
    std::string channel;
    Amount to = 0;

    static std::optional<Address> of(const Json& record) {
        const auto channel = record.find("channel");
        if (channel == record.end() || !channel->is_string()) return std::nullopt;
        Address address{channel->get<std::string>()};
        // The receiver matters only for a private line, so a malformed "touid" does not spoil a
        // line to another channel. A private line without one keeps 0.
        if (const auto to = record.find("touid"); address.channel == "friend" && to != record.end()) {
            const auto number = wholeOf(*to);
            if (!number) return std::nullopt;
            address.to = *number;
        }
        return address;
    }
};

} // namespace

Room::Room(Realm& realm, std::int32_t loginKey, Outlet outlet)
    : realm_(realm), loginKey_(loginKey), outlet_(std::move(outlet)) {}

void Room::received(Session session, std::string_view bytes) {
    if (deaf) return;
    std::vector<Frame> frames;
    try {
        // The reader stays between calls, as a frame may arrive in pieces. Once it throws, the
        // place of the next frame in the stream is unknown, so the session is closed.
        frames = readers_[session].feed(bytes);
    } catch (const std::exception&) {
        readers_.erase(session);
        outlet_.close(session);
        return;
    }
    for (const Frame& frame : frames) {
        // Handling a frame may end the session. Its later frames must then be skipped, as handle
        // would otherwise create the member anew through sessions_[session].
        if (!sessions_.contains(session)) return;
        try {
            handle(session, frame);
        } catch (const std::exception&) {
            // What no check foresaw ends this client's session, not the server.
            readers_.erase(session);
            outlet_.close(session);
            return;
        }
    }
}

std::size_t Room::heldBytes() const {
    std::size_t held = 0;
    for (const auto& [session, reader] : readers_) held += reader.held();
    return held;
}

// Keeps the latest frames only, up to heardKept, and drops the oldest beyond that.
void Room::hear(Amount uid, const Frame& frame) {
    heard.emplace_back(uid, frame);
    if (heard.size() > heardKept) heard.pop_front();
}

void Room::handle(Session session, const Frame& frame) {
    Member& member = sessions_[session];
    if (frame.kind != Login && member.uid == 0) return; // nothing counts before the login
    // A login is recorded by logIn instead, under the uid that it claims, as the member has none
    // yet.
    if (frame.kind != Login) hear(member.uid, frame);
    switch (frame.kind) {
    case Login: return logIn(session, frame);
    case Probe: return outlet_.send(session, encode({Dropped, Json::array({0, 0})}));
    case Text:
    case Voice: return say(session, frame);
    // The guild that the client names is a cue: the game server's word is what counts.
    case ClubChanged: member.club = clubOf(member.uid); return;
    default: return;
    }
}

void Room::logIn(Session session, const Frame& frame) {
    const Amount uid = amountOf(frame.fields, 0);
    // Recorded before the checks, so refused logins are among the frames heard too.
    hear(uid, frame);
    // Every client holds the key: only a player signed in to the game may speak as that player.
    if (amountOf(frame.fields, 1) != loginKey_ || !realm_.signedIn.contains(uid) ||
        !realm_.world.players.contains(uid)) {
        outlet_.close(session);
        return;
    }
    Member& member = sessions_[session];
    member = {uid, clubOf(uid)};
    outlet_.send(session, encode({LoginReply, Json::array({1, 0, member.club, 1000, 1, 0})}));
    const double since = static_cast<double>(amountOf(frame.fields, 2));
    for (const Line& line : clubLines_) {
        // The client sends the time of the last line it knows, and gets only later ones of its
        // guild. Without that time it counts as 0 and brings all the guild lines still kept.
        if (member.club != 0 && line.club == member.club && line.ts > since)
            outlet_.send(session, encode(line.frame));
    }
    // The exchange empties the queue, so a private line is handed over at one login and not
    // repeated at the next.
    for (const Line& line : std::exchange(offline_[uid], {})) outlet_.send(session, encode(line.frame));
}

/// A record that cannot be read, or a line that cannot be written, is passed over, as a client passes over a
/// frame that it cannot read.
void Room::say(Session session, const Frame& frame) {
    const Member& member = sessions_[session];
    if (frame.fields.size() < 2 || !frame.fields[1].is_object()) return;
    const auto address = Address::of(frame.fields[1]);
    const auto player = realm_.world.players.find(member.uid);
    if (!address || player == realm_.world.players.end()) return;
    // Name and sex come from the game's own record of the player; what the client says about them
    // in the frame's fields is not used.
    const Frame line =
        lineOf(member.uid, player->second.uname, player->second.sex, frame.fields[1], frame.kind == Voice);
    std::string bytes;
    try {
        // Encoding once, before route, serves all receivers and means that a line which cannot be
        // written is neither sent nor kept.
        bytes = encode(line);
    } catch (const std::exception&) {
        return; // too long, once the time is added
    }
    route(member.uid, address->channel, member.club, address->to, line, bytes);
}

// The time is set here by the server's clock, over whatever the client wrote. Voice and text lines
// carry the same four values in a different order.
Frame Room::lineOf(Amount uid, const std::string& name, int sex, Json record, bool voice) const {
    record["ts"] = static_cast<Amount>(realm_.now());
    if (voice) return {VoiceMessage, Json::array({uid, sex, name, std::move(record)})};
    return {Message, Json::array({uid, name, std::move(record), sex})};
}

void Room::route(Amount from, const std::string& channel, Amount club, Amount to, const Frame& frame,
                 const std::string& bytes) {
    if (channel == "world") return pushBytes(0, bytes);
    if (channel == "club") {
        if (club == 0) return;
        // The guilds share this one queue, so a busy guild pushes out the lines of a quiet one.
        clubLines_.push_back({club, realm_.now(), frame});
        if (clubLines_.size() > keptClubLines) clubLines_.pop_front();
        for (const auto& [session, member] : sessions_) {
            if (member.uid != 0 && member.club == club) outlet_.send(session, bytes);
        }
        return;
    }
    // An unknown channel or receiver is passed over without an answer to the sender.
    if (channel != "friend" || !realm_.world.players.contains(to)) return;
    const bool online =
        std::ranges::any_of(sessions_, [to](const auto& each) { return each.second.uid == to; });
    // A private line is either sent now or kept for later, not both; one open session of the
    // receiver is enough for sending.
    if (online) {
        pushBytes(to, bytes);
    } else {
        auto& waiting = offline_[to];
        waiting.push_back({0, realm_.now(), frame});
        if (waiting.size() > keptOfflineLines) waiting.erase(waiting.begin());
    }
    // The sender gets a copy of the private line too, but not a second one when writing to
    // themselves.
    if (to != from) pushBytes(from, bytes);
}

void Room::push(Amount uid, const Frame& frame) {
    pushBytes(uid, encode(frame));
}

// Here uid 0 stands for everyone logged in, while sessions that have not logged in get nothing.
void Room::pushBytes(Amount uid, const std::string& bytes) {
    for (const auto& [session, member] : sessions_) {
        if (member.uid != 0 && (uid == 0 || member.uid == uid)) outlet_.send(session, bytes);
    }
}

void Room::drop(Amount uid) {
    // The sessions are collected first, because closing one may change sessions_ while it is being
    // walked. Here uid 0 takes in the sessions without a login as well.
    std::vector<Session> ending;
    for (const auto& [session, member] : sessions_) {
        if (uid == 0 || member.uid == uid) ending.push_back(session);
    }
    for (const Session session : ending) outlet_.close(session);
}

void Room::tick() {
    const double now = realm_.now();
    // The first tick only sets the time, so that with a pause the room does not start with
    // chatter.
    if (nextChatter_ == 0) nextChatter_ = now + chatterPause;
    if (chatters.empty() || now < nextChatter_) return;
    // Counted from now and not from the time that was due, so after a long gap one line is spoken,
    // not a burst.
    nextChatter_ = now + chatterPause;
    chatterSpeaks();
}

void Room::chatterSpeaks() {
    const Chatter& chatter = chatters[spoken_ % chatters.size()];
    const auto found = realm_.world.players.find(chatter.uid);
    if (chatter.lines.empty() || found == realm_.world.players.end()) return;
    const Player& player = found->second;
    // The counter goes round the chatters first and moves to the next line after each round: with
    // three chatters, counts 0 to 2 give first lines and 3 to 5 second ones.
    const std::string& said = chatter.lines[spoken_ / chatters.size() % chatter.lines.size()];
    ++spoken_;
    const Amount club = clubOf(chatter.uid);
    // The counter has already been raised: the first line goes to the world and the second to the
    // guild, if that speaker has one.
    const bool inClub = club != 0 && spoken_ % 2 == 0;
    Json record = {{"channel", inClub ? "club" : "world"},
                   {"content", Json::array({{{"msg", said}}})},
                   {"ujob", player.ujob},
                   {"addrchat", 1},
                   {"countryId", 1000},
                   {"countryMemberClass", 1}};
    if (player.vip > 0) record["vip"] = player.vip;
    if (inClub) record["cid"] = club;
    const Frame line = lineOf(chatter.uid, player.uname, player.sex, std::move(record), false);
    // Uses the same route as a player's line, so guild chatter is also kept for those who log in
    // later.
    route(chatter.uid, inClub ? "club" : "world", club, 0, line, encode(line));
}

} // namespace sandbox::chat
