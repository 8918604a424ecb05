#pragma once

#include "contracts/partners.h"
#include "features/partners/partner_pages.h"
#include "features/partners/partner_wearing.h"
#include "features/partners/roster_keeper.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Shows the current partner with its gear, and leads to all that can be done to it.
class PartnerScreen final : public Screen<route::PartnerUI> {
public:
    explicit PartnerScreen(GameParts& game);

    RosterKeeper& keeper() { return keeper_; }
    PartnerWearing& wearing() { return wearing_; }
    PartnerPages& pages() { return pages_; }
    /// What the guide to advancing points at.
    Node& guideAnchor() const { return ui.node("btn_liehun1"); }

    /// Keeps the old picture while the roster is being fetched.
    void redraw();

private:
    void onShow(const route::PartnerUI& args) override;
    void bindButtons();
    /// Binds a button that needs a current partner; without one it shows `refusal`, if any.
    void onPartnerClick(std::string_view button, std::function<void(const PartnerRecord&)> action,
                        const char* refusal = nullptr);
    void openAdvance(const PartnerRecord& partner);
    void rename(const PartnerRecord& partner);

    void showRoster();
    void drawNobody();
    void drawTalents(int quality);
    void drawState(const char* look, const char* sign, const std::string& title);

    GameParts& game_;
    RosterKeeper keeper_;
    PartnerWearing wearing_;
    PartnerPages pages_;
    GearSlots gear_;
    /// The power last shown of each partner, since the roster was fetched.
    std::map<PartnerId, Amount> shownPower_;
};

} // namespace ember
