#pragma once

#include "kit/view.h"

namespace ember {
class GameParts;

namespace route {

struct PartnerSelectTrain {
    static constexpr std::string_view name = "PartnerSelectTrain";
};

} // namespace route

/// Allots a hundred points, then leads to the arena. No button leads to it.
class PartnerSelectTrain final : public Dialog<route::PartnerSelectTrain> {
public:
    explicit PartnerSelectTrain(GameParts& game);

private:
    void onShow(const route::PartnerSelectTrain& args) override;
    Ui row(int index) const { return ui.in("row_" + toText(index + 1)); }
    Amount entry(int index) const;
    void showEntry(int index, Amount points);
    void showPointsLeft(Amount points);
    void recount();
    void accept();
};

} // namespace ember
