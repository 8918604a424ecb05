#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// A growable string of bytes with a read position: the chat's frames are written and read with it. Numbers
/// are signed 32-bit big-endian; a string is its unsigned 16-bit big-endian byte count, then its bytes.
class ByteBuffer {
public:
    static constexpr std::size_t maxStringBytes = 65535;

    ByteBuffer() = default;
    explicit ByteBuffer(std::string bytes) : bytes_(std::move(bytes)) {}

    /// Empties the bytes and reads from the start.
    void clear() {
        bytes_.clear();
        position_ = 0;
    }
    std::size_t position() const { return position_; }
    /// Clamped to the bytes held.
    void setPosition(std::size_t position) { position_ = std::min(position, bytes_.size()); }
    /// Moves the read position; never before the start or past the end.
    void offset(std::ptrdiff_t count);
    std::size_t available() const { return bytes_.size() - position_; }
    const std::string& bytes() const { return bytes_; }

    void append(std::string_view bytes) { bytes_.append(bytes); }
    /// Forgets the bytes before the read position.
    void dropRead() {
        bytes_.erase(0, position_);
        position_ = 0;
    }

    /// Nothing when fewer than 4 bytes are left; the position stays then.
    std::optional<std::int32_t> readInt();
    /// Nothing when the bytes end before the count or before the text; the position stays then.
    std::optional<std::string> readString();

    ByteBuffer& writeInt(std::int32_t value);
    /// A longer text is cut, between characters, to the most that a count can say.
    ByteBuffer& writeString(std::string_view text);

    /// For the log: every byte as two hexadecimal digits, a blank before a lone one, joined by blanks.
    std::string dump() const;

private:
    std::string bytes_;
    std::size_t position_ = 0;
};

} // namespace ember
