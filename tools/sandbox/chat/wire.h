#pragma once

#include <optional>

#include "sandbox/wire.h"

/// The chat socket's frames as the server writes and reads them: a 32-bit big-endian body length, then the
/// body, whose first field is the frame's kind. Numbers are 32-bit big-endian, texts a 16-bit byte count and
/// the bytes.
namespace sandbox::chat {

enum Kind : int {
    Login = 4,
    Probe = 13,
    Text = 16,
    ClubChanged = 19,
    Voice = 25,
    CountryChanged = 26,
    LoginReply = 1005,
    Message = 1022,
    Broadcast = 1024,
    VoiceMessage = 1025,
    GameEvent = 1026,
    Dropped = 1027,
    ThroneLog = 1028,
};

/// A frame with its fields in order: numbers, texts, and records (objects or lists) that travel as JSON
/// text.
struct Frame {
    int kind = 0;
    Json fields = Json::array();

    bool operator==(const Frame&) const = default;
};

/// The whole frame, length first. Throws for a kind the server never sends, or fields that do not fit it.
std::string encode(const Frame& frame);

/// Cuts one connection's stream into the frames that clients send.
class Reader {
public:
    static constexpr int maxBody = 1 << 20;

    /// The frames that have come whole. Throws when the stream can no longer be read.
    std::vector<Frame> feed(std::string_view bytes);
    /// The bytes of a frame not yet whole.
    std::size_t held() const { return held_.size(); }

private:
    std::string held_;
};

} // namespace sandbox::chat
