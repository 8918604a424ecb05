#include "features/activities/activity_dialogs.h"

#include "core/text.h"

namespace ember {

void ActivityDialogs::open(int number, const Reply& state) const {
    const auto opener = openers_.find(number);
    if (opener == openers_.end()) return game_.kit.reportUnregistered("Activity" + toText(number));
    opener->second(state);
}

void ActivityDialogs::unfit(int number, const BadReply& error) const {
    game_.kit.errors.reportSkipped(
        Error("the reply to Act" + toText(number) + "Info does not fit: " + std::string(error.what())));
    game_.kit.messages.show(game_.kit.tr("服务器错误"));
}

} // namespace ember
