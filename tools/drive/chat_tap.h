#pragma once

#include "drive/driver.h"
#include "sandbox/chat/server.h"

/// The chat server's side of the driver, as the wire tap is the game server's.
namespace drive::chat {

/// What the client has sent to the chat server since this was last asked, decoded, with the sender's id.
std::vector<std::pair<ember::Amount, sandbox::chat::Frame>> frames(Driver& driver);
/// Has the chat server send a frame to every client that has logged in: numbers, texts, and records
/// (objects or lists) that travel as JSON text.
void send(Driver& driver, int kind, const std::string& fieldsJson);
/// Sends these bytes, written as hexadecimal digits (blanks are passed over), as they are.
void sendRaw(Driver& driver, const std::string& hex);
/// Ends every chat connection.
void close(Driver& driver);

} // namespace drive::chat
