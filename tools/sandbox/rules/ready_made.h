#pragma once

#include "sandbox/realm.h"

/// These turn a fresh player into the one of the account "mid" or "late".
namespace sandbox {

void makeMid(Realm& realm, Player& player);
void makeLate(Realm& realm, Player& player);

} // namespace sandbox
