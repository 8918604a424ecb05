#pragma once

#include "kit/alert_manager.h"
#include "model/user.h"

namespace ember {

/// Asks whether to buy one more boss sweep, with the day's allowance in small print of that colour.
Question sweepPurchaseQuestion(const ConfigData& tables, const User& user, Color smallPrint, Callback onYes);

} // namespace ember
