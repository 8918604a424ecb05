#pragma once

#include "kit/view.h"
#include "model/partners.h"

namespace ember {
class GameParts;

namespace route {

struct PartnerUpgrade {
    static constexpr std::string_view name = "PartnerUpgrade";
    PartnerRecord partner;
};

} // namespace route

/// Raises a partner's quality for fragments.
class PartnerUpgrade final : public Dialog<route::PartnerUpgrade> {
public:
    explicit PartnerUpgrade(GameParts& game);

private:
    void onShow(const route::PartnerUpgrade& args) override;
    bool hasFragments() const;
    void redraw();
    void drawStep(const Ui& step, int quality);
    void refreshFragmentNum();
    void advance();
    void findFragments();

    GameParts& game_;
    /// A copy, as every advance has the roster fetched anew.
    PartnerRecord partner_;
};

} // namespace ember
