/*
 * Translates between chat frames and the model's values. The readers take fields off a ByteBuffer
 * in a fixed order, so the sequence of calls is itself the format, and a field that nobody wants
 * must still be read to reach the next. Apart from readBroadcast, which answers a missing text
 * with an empty optional, a reader throws Error when a field is missing, so its caller gets no
 * half-filled result. The builders start from body(), which writes the kind, and append their
 * fields behind it.
 */
#include "features/chat/frames.h"

#include "engine/base/error.h"
#include "kit/runs.h"

namespace ember::chat {
namespace {

std::int32_t readNumber(ByteBuffer& fields) {
    const auto read = fields.readInt();
    if (!read) throw Error("聊天帧缺少字段");
    return *read;
}

std::string readText(ByteBuffer& fields) {
    auto read = fields.readString();
    if (!read) throw Error("聊天帧缺少字段");
    return *std::move(read);
}

/// Other players write the record: whatever is no JSON object fails the frame, which is skipped.
Value recordOf(const std::string& json) {
    auto parsed = Value::parse(json);
    if (!parsed || !parsed->isMap()) throw Error("聊天消息不是对象: " + json.substr(0, 64));
    return *std::move(parsed);
}

// Integers go out as 32 bits and the cast does not check the range, so ids and timestamps must fit
// it.
std::int32_t wire(Amount value) {
    return static_cast<std::int32_t>(value);
}

ByteBuffer body(Kind kind) {
    ByteBuffer frame;
    frame.writeInt(kind);
    return frame;
}

} // namespace

LoginReply LoginReply::read(ByteBuffer& fields) {
    LoginReply reply;
    reply.result = readNumber(fields);
    // Read and dropped: without this call clubId would take this field's value, and the members
    // after it would each be one field off.
    readNumber(fields);
    reply.clubId = readNumber(fields);
    reply.countryId = readNumber(fields);
    reply.countryMemberClass = readNumber(fields);
    reply.isEmperor = readNumber(fields);
    return reply;
}

ChatLine readLine(ByteBuffer& fields) {
    ChatLine line;
    line.sender.uid = readNumber(fields);
    line.sender.name = readText(fields);
    line.record = ChatRecord::read(recordOf(readText(fields)));
    // The sex follows the record here but precedes the name in readVoiceLine; a swapped call would
    // take a field for its neighbour.
    line.sender.sex = readNumber(fields);
    return line;
}

ChatLine readVoiceLine(ByteBuffer& fields) {
    ChatLine line{.isVoice = true};
    line.sender.uid = readNumber(fields);
    line.sender.sex = readNumber(fields);
    line.sender.name = readText(fields);
    line.record = ChatRecord::read(recordOf(readText(fields)));
    return line;
}

std::optional<Runs> readBroadcast(ByteBuffer& fields) {
    const auto text = fields.readString();
    if (!text) return std::nullopt;
    const auto runs = Value::parse(*text);
    if (!runs) return std::nullopt;
    return readRuns(*runs);
}

std::string readGameEventMethod(ByteBuffer& fields) {
    readNumber(fields);
    readText(fields);
    return recordOf(readText(fields))["method"].text();
}

bool readThroneLogIsNew(ByteBuffer& fields) {
    readNumber(fields);
    readText(fields);
    // The text is compared as it came: "1" gives true, while "0", "01" or an empty text gives
    // false.
    return readText(fields) == "1";
}

ByteBuffer loginFrame(Amount uid, std::int32_t loginKey, Amount clubRecentChatTs) {
    ByteBuffer frame = body(Login);
    frame.writeInt(wire(uid)).writeInt(loginKey).writeInt(wire(clubRecentChatTs));
    return frame;
}

ByteBuffer probeFrame(Amount uid) {
    ByteBuffer frame = body(Probe);
    frame.writeInt(wire(uid)).writeInt(1);
    return frame;
}

ByteBuffer textFrame(Amount uid, const Value& record) {
    ByteBuffer frame = body(Kind::Text);
    frame.writeInt(wire(uid)).writeString(record.dump());
    return frame;
}

ByteBuffer voiceFrame(Amount uid, const Value& record) {
    ByteBuffer frame = body(Voice);
    frame.writeInt(wire(uid)).writeString(record.dump());
    return frame;
}

ByteBuffer clubChangedFrame(Amount uid, Amount clubId) {
    ByteBuffer frame = body(ClubChanged);
    frame.writeInt(wire(uid)).writeInt(wire(clubId));
    return frame;
}

ByteBuffer countryChangedFrame() {
    return body(CountryChanged);
}

} // namespace ember::chat
