/*
 * Takes points typed into rows, shows how many of the hundred are left, and sends the counted rows
 * in their order. The edit fields are the only store of the numbers: each count and the final
 * request read them afresh. Accepting makes two requests in turn, the training and then the arena,
 * before the screen is switched.
 */
#include "features/partners/partner_select_train.h"

#include "features/partners/commands.h"

#include "contracts/challenges.h"
#include "contracts/game_parts.h"

namespace ember {
namespace {

constexpr Amount allPoints = 100;
/// The last row takes input, but is neither counted nor sent.
constexpr int rowCount = 7, countedRows = 6;

} // namespace

PartnerSelectTrain::PartnerSelectTrain(GameParts& game)
    : Dialog(game.kit, "res/ui/partner_select_train.json") {
    for (int index = 0; index < rowCount; ++index) {
        EditBox& field = row(index).edit("edit_points");
        // Typing only updates the points left; the row's bar and label wait for the end of the
        // edit.
        field.onChange(ownedBy(lifetime, Callback([this] { recount(); })));
        field.onEditEnd(ownedBy(lifetime, Callback([this, index] {
                                    if (entry(index) > allPoints) toast(tr("剩余点数不足"));
                                    showEntry(index, entry(index));
                                    recount();
                                })));
    }
    onClick("btn_accept", [this] { accept(); });
}

void PartnerSelectTrain::onShow(const route::PartnerSelectTrain&) {
    for (int index = 0; index < rowCount; ++index) showEntry(index, 0);
    showPointsLeft(allPoints);
}

Amount PartnerSelectTrain::entry(int index) const {
    return Value(row(index).edit("edit_points").text()).whole();
}

void PartnerSelectTrain::showEntry(int index, Amount points) {
    // Points serve directly as a percentage because the whole allotment is 100: 25 points fill a
    // quarter of the bar.
    row(index).progress("bar_points").setPercent(static_cast<double>(points));
    row(index).label("lbl_points").setText(toText(points));
}

void PartnerSelectTrain::showPointsLeft(Amount points) {
    ui.label("lbl_left").setText(tr("剩余点数：{1}", points));
}

void PartnerSelectTrain::recount() {
    // Starts from the full amount each time, so repeated edits of one row don't add up: entries of
    // 30 and 20 leave 50.
    Amount left = allPoints;
    for (int index = 0; index < countedRows; ++index) left -= entry(index);
    showPointsLeft(left);
}

void PartnerSelectTrain::accept() {
    Params entries;
    for (int index = 0; index < countedRows; ++index) entries.emplace_back(entry(index));
    // The arena is asked for only in the reply to the training, and the dialog stays open until
    // both replies have come.
    requestAlert<partners::ArenaTraining>(entries, [this](const auto&) {
        requestAlert<Arena>({}, [this](const Arena& arena) {
            close();
            switchTo(route::PvpUI{arena});
        });
    });
}

} // namespace ember
