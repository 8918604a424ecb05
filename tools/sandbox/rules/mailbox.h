#pragma once

#include "sandbox/realm.h"
#include "sandbox/wire.h"

namespace sandbox {

/// The mails that wait for a player, in the order they came.
struct Mailbox {
    static constexpr const char* key = "mailbox";
    std::vector<Json> mails;
    Amount nextId = 1;
};
SANDBOX_FIELDS(Mailbox, mails, nextId)

/// Kinds of mail.
namespace mail {
constexpr int reward = 0, letter = 3;
}

/// Puts a mail in the player's mailbox with its id and the time of sending; fields it lacks are empty.
void sendMail(const Realm& realm, Player& to, int mtype, const std::string& title, const std::string& content,
              Json extra = Json::object());

} // namespace sandbox
