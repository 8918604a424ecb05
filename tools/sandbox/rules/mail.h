#pragma once

#include "sandbox/realm.h"

/// The players' mailboxes, which the handlers of any feature may send to.
namespace sandbox {

struct Mail {
    Amount mid = 0;
    int mtype = 0;
    std::string mtitle, mcontent;
    Amount ucoin = 0, ug = 0, us = 0;
    int itemid = 0, ceid = 0;
    Amount count = 0;
    std::string items;
    double ts = 0;
};

namespace mail {
constexpr int reward = 0, teamBattle = 1, title = 2, letter = 3, vassals = 4, throne = 5, arena = 6;
} // namespace mail

/// The player's mails, oldest first. The ready-made accounts find theirs filled the first time.
std::vector<Mail>& mailboxOf(Realm& realm, Player& player);
/// Gives the mail its id and time, and puts it into the player's mailbox.
const Mail& sendMail(Realm& realm, Player& player, Mail mail);

} // namespace sandbox
