#pragma once

#include "contracts/tutorials.h"
#include "features/help/help_pages.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The one help dialog: a page of the book, the descriptions of a world activity, or one kind of map object.
class HelpDialog final : public Dialog<route::HelpDialog> {
public:
    explicit HelpDialog(GameParts& game);

    /// A super point's collection an hour, from the collection table's `speed`.
    static double superPointSpeed(double speed) { return (speed / 40000 + 1) * 36000; }

private:
    void onShow(const route::HelpDialog& args) override;
    void showObject(int kind, int cellType, int cellLevel);
    void showActivity(const std::string& title, int kind);
    void showPage(const std::string& name);
    void showBody(bool page);
    void addRow(int row);
    void openCastleAward();

    GameParts& game_;
    HelpText book_;
};

} // namespace ember
