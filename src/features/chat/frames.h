#pragma once

#include "core/chat_frames.h"
#include "core/value.h"
#include "engine/widgets/rich_text.h"
#include "model/chat_line.h"

namespace ember::chat {

/// `CHAT_LOGIN_REPLY`: the chat's idea of the player's guild and country.
struct LoginReply {
    int result = 0;
    Amount clubId = 0;
    int countryId = 0;
    int countryMemberClass = 0;
    int isEmperor = 0;

    static LoginReply read(ByteBuffer& fields);
};

/// `CHAT_MESSAGE`: a line of the world, the guild or a friend, written by a player whose record may hold
/// anything. A text that is no JSON object fails the frame.
ChatLine readLine(ByteBuffer& fields);
/// `CHAT_VOICE_MESSAGE`: the same fields in another order.
ChatLine readVoiceLine(ByteBuffer& fields);

/// `CHAT_BROADCAST`: rich-text runs; none when the text runs past its frame or is no JSON.
std::optional<Runs> readBroadcast(ByteBuffer& fields);
/// `CHAT_GAME_EVENT`: its `method`.
std::string readGameEventMethod(ByteBuffer& fields);
/// `CHAT_THRONE_LOG`: whether it tells of a new entry of the territory-war log.
bool readThroneLogIsNew(ByteBuffer& fields);

/// The frames that the client sends, each a body with its kind first.
ByteBuffer loginFrame(Amount uid, std::int32_t loginKey, Amount clubRecentChatTs);
ByteBuffer probeFrame(Amount uid);
ByteBuffer textFrame(Amount uid, const Value& record);
ByteBuffer voiceFrame(Amount uid, const Value& record);
ByteBuffer clubChangedFrame(Amount uid, Amount clubId);
ByteBuffer countryChangedFrame();

} // namespace ember::chat
