#pragma once

#include <functional>

#include "core/byte_buffer.h"

namespace ember::chat {

/// The kinds of frame on the chat socket: what the client sends, then what it receives.
enum Kind : std::int32_t {
    Login = 4,
    Probe = 13,
    Text = 16,
    ClubChanged = 19,
    Voice = 25,
    CountryChanged = 26,
    LoginAnswer = 1005,
    Message = 1022,
    Broadcast = 1024,
    VoiceMessage = 1025,
    GameEvent = 1026,
    Dropped = 1027,
    ThroneLog = 1028,
};

/// A frame's body, kind first, with its byte count before it: one piece for the socket.
std::string framed(const ByteBuffer& body);

/// Cuts the bytes received on one connection into frames, however the chunks split them.
class FrameReader {
public:
    /// No frame of the chat comes near this; a larger length means the stream can no longer be read.
    static constexpr std::int32_t maxBodyBytes = 1 << 20;

    struct Sink {
        /// With the buffer just after the frame's kind. What it leaves unread is skipped.
        std::function<void(std::int32_t kind, ByteBuffer& fields)> onFrame;
        /// A frame whose handler threw; reading goes on with the next.
        std::function<void(const std::string& error)> onFault;
    };

    /// Hands over every frame that has come whole. Returns why the stream cannot be read on (a length below
    /// that of the kind, or past the bound): the connection should be dropped then.
    std::optional<std::string> feed(std::string_view bytes, const Sink& sink);
    /// For a new connection.
    void reset() { buffer_.clear(); }
    /// Bytes held, of a frame not yet whole.
    std::size_t held() const { return buffer_.bytes().size(); }

private:
    ByteBuffer buffer_;
};

} // namespace ember::chat
