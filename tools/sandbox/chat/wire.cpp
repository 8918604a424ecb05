/*
 * Converts chat frames to and from bytes. One table, layouts(), gives the field types of each kind
 * and steers both directions. Writing is strict: encode() throws if a frame does not match its
 * layout. Reading is lenient about fields but not about framing: Reader::feed() collects bytes
 * until a frame is whole and passes its body to decode(), which keeps what it can, while an
 * impossible length throws.
 */
#include "sandbox/chat/wire.h"

namespace sandbox::chat {
namespace {

/// The fields of each kind: n a number, t a text, r a record.
const std::map<int, std::string_view>& layouts() {
    // One letter per field after the kind, in wire order. A kind without an entry here cannot be
    // encoded, and decodes to a frame with no fields.
    static const std::map<int, std::string_view> fields = {
        {Login, "nnn"},     {Probe, "nn"},          {Text, "nr"},           {ClubChanged, "nn"},
        {Voice, "nr"},      {CountryChanged, ""},   {LoginReply, "nnnnnn"}, {Message, "ntrn"},
        {Broadcast, "r"},   {VoiceMessage, "nntr"}, {GameEvent, "ntrn"},    {Dropped, "nn"},
        {ThroneLog, "ntt"},
    };
    return fields;
}

void putNumber(std::string& out, std::int64_t value) {
    // Keeps the low 32 bits, so larger values wrap. 258 becomes 00 00 01 02 and -1 becomes FF FF
    // FF FF.
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(bits >> shift & 0xFF));
}

void putText(std::string& out, const std::string& text) {
    // The count has 16 bits and is in bytes, not characters. A text of 300 bytes starts with 01
    // 2C.
    if (text.size() > 0xFFFF) throw std::runtime_error("a chat text is too long");
    out.push_back(static_cast<char>(text.size() >> 8));
    out.push_back(static_cast<char>(text.size() & 0xFF));
    out += text;
}

std::int32_t number(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // The caller must make sure that four bytes are there. Without the cast, a byte from 80 up
    // could be sign-extended and spoil the higher bits.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<std::int32_t>(value);
}

/// Whether JSON text nests deeper than any message record, which writing it again would pay for in stack.
bool nestsTooDeep(std::string_view text) {
    constexpr int deepest = 16;
    int depth = 0;
    bool quoted = false, escaped = false;
    for (const char each : text) {
        // The character after a backslash is skipped, so an escaped quote does not end the string;
        // brackets inside strings do not count.
        if (escaped) {
            escaped = false;
        } else if (quoted) {
            escaped = each == '\\';
            quoted = each != '"';
        } else if (each == '"') {
            quoted = true;
        } else if (each == '[' || each == '{') {
            // Sixteen open levels pass, the seventeenth does not.
            if (++depth > deepest) return true;
        } else if (each == ']' || each == '}') {
            --depth;
        }
    }
    return false;
}

/// Reads the fields of a client's frame; nothing for a field that runs past the frame. A record that is no
/// JSON, or too deep, is kept as its text.
Frame decode(std::string_view body) {
    // Needs a body of at least four bytes, which feed() checks.
    Frame frame{number(body, 0)};
    const auto layout = layouts().find(frame.kind);
    if (layout == layouts().end()) return frame;
    std::size_t at = 4;
    for (const char field : layout->second) {
        if (field == 'n') {
            // A cut-off field ends the reading, so a frame may hold fewer fields than its layout.
            if (at + 4 > body.size()) break;
            frame.fields.push_back(number(body, at));
            at += 4;
            continue;
        }
        if (at + 2 > body.size()) break;
        const std::size_t count =
            static_cast<unsigned char>(body[at]) << 8 | static_cast<unsigned char>(body[at + 1]);
        if (at + 2 + count > body.size()) break;
        const std::string text(body.substr(at + 2, count));
        at += 2 + count;
        // With exceptions off, a failed parse gives a discarded value, replaced below by the text.
        // For an r field, "{}" becomes an object and "{x" stays a string.
        const Json record =
            field == 'r' && !nestsTooDeep(text) ? Json::parse(text, nullptr, false) : Json(text);
        frame.fields.push_back(record.is_discarded() ? Json(text) : record);
    }
    return frame;
}

} // namespace

std::string encode(const Frame& frame) {
    const auto layout = layouts().find(frame.kind);
    if (layout == layouts().end() || layout->second.size() != frame.fields.size())
        throw std::runtime_error("no chat frame " + std::to_string(frame.kind) + " with " +
                                 frame.fields.dump());
    std::string body;
    putNumber(body, frame.kind);
    for (std::size_t i = 0; i < frame.fields.size(); ++i) {
        const Json& value = frame.fields[i];
        if (layout->second[i] == 'n') {
            // Numbers may also come as decimal strings; stoll throws if there are no digits to
            // read.
            putNumber(body,
                      value.is_string() ? std::stoll(value.get<std::string>()) : value.get<std::int64_t>());
        } else {
            // A string goes out as it is, without JSON quotes, so a record already written as text
            // is not encoded twice.
            putText(body, value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    std::string whole;
    // The length leaves out its own four bytes but counts the kind: a Probe has a body of 12 and
    // takes 16 bytes in all.
    putNumber(whole, static_cast<std::int64_t>(body.size()));
    return whole + body;
}

std::vector<Frame> Reader::feed(std::string_view bytes) {
    held_.append(bytes);
    std::vector<Frame> frames;
    std::size_t at = 0;
    while (held_.size() - at > 4) {
        const std::int32_t length = number(held_, at);
        // A body must at least hold its kind. This also stops negative lengths before the casts to
        // size_t below, and the upper limit bounds what one frame can make held_ store.
        if (length < 4 || length > maxBody)
            throw std::runtime_error("a chat frame of length " + std::to_string(length));
        // Not whole yet: the length stays in held_ too and is read again on the next call.
        if (held_.size() - at - 4 < static_cast<std::size_t>(length)) break;
        frames.push_back(decode(std::string_view(held_).substr(at + 4, static_cast<std::size_t>(length))));
        at += 4 + static_cast<std::size_t>(length);
    }
    // Drops all the frames read in one go. They hold copies of their texts, so nothing points into
    // held_ any more.
    held_.erase(0, at);
    return frames;
}

} // namespace sandbox::chat
