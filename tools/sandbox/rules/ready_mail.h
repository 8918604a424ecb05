#pragma once

#include "sandbox/realm.h"

namespace sandbox {

/// The mails that wait for the accounts "mid" and "late": one of every kind.
void fillReadyMadeMailbox(Realm& realm, Player& player);

} // namespace sandbox
