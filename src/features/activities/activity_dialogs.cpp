/*
 * Sends the query for a numbered activity and passes the reply to the opener registered under that
 * number, which shows the dialog.
 */
#include "features/activities/activity_dialogs.h"

#include "core/text.h"

namespace ember {

void ActivityDialogs::open(Owner caller, int number, ActivityQuery query) {
    // Taken out first, because the rest of the query moves into the reply handler.
    Params params = std::move(query.params);
    auto onReply = [this, caller, number, query = std::move(query)](const Reply& reply) {
        // A reply that outlives its caller is dropped silently, onOpen included.
        if (!caller.expired()) answer(number, query, reply);
    };
    game_.kit.channel.send(lifetime_, {.name = "Act" + toText(number) + "Info",
                                       .params = std::move(params),
                                       .onReply = std::move(onReply),
                                       .loading = Loading::AtOnce});
}

void ActivityDialogs::answer(int number, const ActivityQuery& query, const Reply& reply) const {
    // Without onlySuccess, only a result of 0 keeps the dialog shut.
    const bool opens = query.onlySuccess ? reply.ok() : reply.result() != 0;
    if (!opens) {
        if (!reply.message().empty()) game_.kit.messages.show(reply.message());
        return;
    }
    const auto opener = openers_.find(number);
    // Called even when no dialog is registered. The iterator found above stays valid if the
    // callback adds one.
    if (query.onOpen) query.onOpen();
    if (opener == openers_.end()) return game_.kit.reportUnregistered("Activity" + toText(number));
    opener->second(reply);
}

void ActivityDialogs::unfit(int number, const BadReply& error) const {
    game_.kit.errors.reportSkipped(
        Error("the reply to Act" + toText(number) + "Info does not fit: " + std::string(error.what())));
    game_.kit.messages.show(game_.kit.tr("服务器错误"));
}

} // namespace ember
