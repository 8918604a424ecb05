#include "features/activities/activity_dialogs.h"

#include "core/text.h"

namespace ember {

void ActivityDialogs::open(int number, const Reply& state) const {
    const auto opener = openers_.find(number);
    if (opener == openers_.end()) return game_.kit.reportUnregistered("Activity" + toText(number));
    opener->second(state);
}

} // namespace ember
