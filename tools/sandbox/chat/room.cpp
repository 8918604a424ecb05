#include "sandbox/chat/room.h"

namespace sandbox::chat {
namespace {

/// Guild lines kept for those who log in later.
constexpr std::size_t keptClubLines = 50;

/// A frame's field as a number; 0 when it is missing or no number.
Amount amountOf(const Json& fields, std::size_t position) {
    if (position >= fields.size()) return 0;
    const Json& value = fields[position];
    if (value.is_number()) return value.get<Amount>();
    if (value.is_string()) return std::strtoll(value.get<std::string>().c_str(), nullptr, 10);
    return 0;
}

} // namespace

Room::Room(Realm& realm, std::int32_t loginKey, Outlet outlet)
    : realm_(realm), loginKey_(loginKey), outlet_(std::move(outlet)) {}

void Room::received(Session session, std::string_view bytes) {
    if (deaf) return;
    std::vector<Frame> frames;
    try {
        frames = readers_[session].feed(bytes);
    } catch (const std::exception&) {
        readers_.erase(session);
        outlet_.close(session);
        return;
    }
    for (const Frame& frame : frames) {
        if (!sessions_.contains(session)) return;
        handle(session, frame);
    }
}

void Room::hear(Amount uid, const Frame& frame) {
    heard.emplace_back(uid, frame);
    if (heard.size() > heardKept) heard.pop_front();
}

void Room::handle(Session session, const Frame& frame) {
    Member& member = sessions_[session];
    if (frame.kind != Login && member.uid == 0) return; // nothing counts before the login
    if (frame.kind != Login) hear(member.uid, frame);
    switch (frame.kind) {
    case Login: return logIn(session, frame);
    case Probe: return outlet_.send(session, encode({Dropped, Json::array({0, 0})}));
    case Text:
    case Voice: return say(session, frame);
    case ClubChanged: member.club = amountOf(frame.fields, 1); return;
    default: return;
    }
}

void Room::logIn(Session session, const Frame& frame) {
    const Amount uid = amountOf(frame.fields, 0);
    hear(uid, frame);
    if (amountOf(frame.fields, 1) != loginKey_ || !realm_.world.players.contains(uid)) {
        outlet_.close(session);
        return;
    }
    Member& member = sessions_[session];
    member = {uid, clubOf(uid)};
    outlet_.send(session, encode({LoginReply, Json::array({1, 0, member.club, 1000, 1, 0})}));
    const double since = static_cast<double>(amountOf(frame.fields, 2));
    for (const Line& line : clubLines_) {
        if (member.club != 0 && line.club == member.club && line.ts > since)
            outlet_.send(session, encode(line.frame));
    }
    for (const Line& line : std::exchange(offline_[uid], {})) outlet_.send(session, encode(line.frame));
}

void Room::say(Session session, const Frame& frame) {
    const Member& member = sessions_[session];
    if (frame.fields.size() < 2 || !frame.fields[1].is_object()) return;
    const Player& player = realm_.world.players.at(member.uid);
    Json record = frame.fields[1];
    const std::string channel = record.value("channel", "");
    const Frame line = lineOf(member.uid, player.uname, player.sex, std::move(record), frame.kind == Voice);
    route(member.uid, channel, member.club,
          line.fields[frame.kind == Voice ? 3 : 2].value("touid", Amount{0}), line);
}

Frame Room::lineOf(Amount uid, const std::string& name, int sex, Json record, bool voice) const {
    record["ts"] = static_cast<Amount>(realm_.now());
    if (voice) return {VoiceMessage, Json::array({uid, sex, name, std::move(record)})};
    return {Message, Json::array({uid, name, std::move(record), sex})};
}

void Room::route(Amount from, const std::string& channel, Amount club, Amount to, const Frame& frame) {
    const std::string bytes = encode(frame);
    if (channel == "world") return pushBytes(0, bytes);
    if (channel == "club") {
        if (club == 0) return;
        clubLines_.push_back({club, realm_.now(), frame});
        if (clubLines_.size() > keptClubLines) clubLines_.pop_front();
        for (const auto& [session, member] : sessions_) {
            if (member.uid != 0 && member.club == club) outlet_.send(session, bytes);
        }
        return;
    }
    if (channel != "friend" || to == 0) return;
    const bool online =
        std::ranges::any_of(sessions_, [to](const auto& each) { return each.second.uid == to; });
    if (online) {
        pushBytes(to, bytes);
    } else {
        offline_[to].push_back({0, realm_.now(), frame});
    }
    if (to != from) pushBytes(from, bytes);
}

void Room::push(Amount uid, const Frame& frame) {
    pushBytes(uid, encode(frame));
}

void Room::pushBytes(Amount uid, const std::string& bytes) {
    for (const auto& [session, member] : sessions_) {
        if (member.uid != 0 && (uid == 0 || member.uid == uid)) outlet_.send(session, bytes);
    }
}

void Room::drop(Amount uid) {
    std::vector<Session> ending;
    for (const auto& [session, member] : sessions_) {
        if (uid == 0 || member.uid == uid) ending.push_back(session);
    }
    for (const Session session : ending) outlet_.close(session);
}

void Room::tick() {
    const double now = realm_.now();
    if (nextChatter_ == 0) nextChatter_ = now + chatterPause;
    if (chatters.empty() || now < nextChatter_) return;
    nextChatter_ = now + chatterPause;
    chatterSpeaks();
}

void Room::chatterSpeaks() {
    const Chatter& chatter = chatters[spoken_ % chatters.size()];
    const auto found = realm_.world.players.find(chatter.uid);
    if (chatter.lines.empty() || found == realm_.world.players.end()) return;
    const Player& player = found->second;
    const std::string& said = chatter.lines[spoken_ / chatters.size() % chatter.lines.size()];
    ++spoken_;
    const Amount club = clubOf(chatter.uid);
    const bool inClub = club != 0 && spoken_ % 2 == 0;
    Json record = {{"channel", inClub ? "club" : "world"},
                   {"content", Json::array({{{"msg", said}}})},
                   {"ujob", player.ujob},
                   {"addrchat", 1},
                   {"countryId", 1000},
                   {"countryMemberClass", 1}};
    if (player.vip > 0) record["vip"] = player.vip;
    if (inClub) record["cid"] = club;
    route(chatter.uid, inClub ? "club" : "world", club, 0,
          lineOf(chatter.uid, player.uname, player.sex, std::move(record), false));
}

} // namespace sandbox::chat
