#include "core/chat_frames.h"

namespace ember::chat {

std::string framed(const ByteBuffer& body) {
    ByteBuffer whole;
    whole.writeInt(static_cast<std::int32_t>(body.bytes().size()));
    whole.append(body.bytes());
    return whole.bytes();
}

std::optional<std::string> FrameReader::feed(std::string_view bytes, const Sink& sink) {
    buffer_.append(bytes);
    while (buffer_.available() > 4) {
        const std::int32_t length = *buffer_.readInt();
        if (length < 4 || length > maxBodyBytes) {
            buffer_.clear();
            return "聊天帧长度无效: " + std::to_string(length);
        }
        if (buffer_.available() < static_cast<std::size_t>(length)) {
            buffer_.offset(-4);
            break;
        }
        const std::size_t end = buffer_.position() + static_cast<std::size_t>(length);
        const std::int32_t kind = *buffer_.readInt();
        // The handler reads from a copy cut at the frame's end, so that it can never read into the next.
        ByteBuffer fields(buffer_.bytes().substr(buffer_.position(), end - buffer_.position()));
        buffer_.setPosition(end);
        try {
            if (sink.onFrame) sink.onFrame(kind, fields);
        } catch (const std::exception& error) {
            if (sink.onFault) sink.onFault(error.what());
        }
    }
    // Whole frames are gone; a frame still being received keeps only its own bytes.
    buffer_.dropRead();
    return std::nullopt;
}

} // namespace ember::chat
