#pragma once

#include <functional>
#include <map>

#include "contracts/activities.h"
#include "contracts/game.h"

namespace ember {

/// The dialogs of the numbered activities, "Activity" + the number, each opened with the reply to its query
/// "Act" + the number + "Info". A dialog's route reads that reply once, in `static R from(const Reply&)`,
/// throwing `BadReply` when it does not fit, which is reported as any reply that does not fit.
class ActivityDialogs {
public:
    explicit ActivityDialogs(Game& game) : game_(game) {}
    ActivityDialogs(const ActivityDialogs&) = delete;

    template <class Dialog>
    void add(int number) {
        using R = typename Dialog::RouteType;
        game_.addDialog<Dialog>();
        openers_.insert_or_assign(number, [this, number](const Reply& state) {
            try {
                game_.kit.dialogs.showDialog(R::from(state));
            } catch (const BadReply& error) {
                unfit(number, error);
            }
        });
    }

    bool has(int number) const { return openers_.contains(number); }
    /// Asks for the activity's state, and opens its dialog with it. An activity without a dialog is reported
    /// as any dialog that the game lacks.
    void open(Owner caller, int number, ActivityQuery query);

private:
    void answer(int number, const ActivityQuery& query, const Reply& reply) const;
    /// Told as any reply that does not fit: a problem, and a toast.
    void unfit(int number, const BadReply& error) const;

    Game& game_;
    std::map<int, std::function<void(const Reply&)>> openers_;
    Lifetime lifetime_;
};

} // namespace ember
