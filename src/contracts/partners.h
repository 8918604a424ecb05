#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "model/partners.h"

namespace ember {
namespace route {

/// The mercenary screen.
struct PartnerUI {
    static constexpr std::string_view name = "partnerUI";
    /// Fetches the roster anew.
    bool force = false;
    std::vector<PartnerLoyalty> loyalty;
};

/// The talents and skills of a mercenary, who need not be of the roster.
struct PartnerSkill {
    static constexpr std::string_view name = "PartnerSkill";
    PartnerRecord partner;
};

} // namespace route

class PartnerService : public Service {
public:
    /// At entry: fetches the roster, from the level at which there can be one.
    virtual void loadRoster() {}
    /// Fetches the partners' loyalty, then switches to the screen, or says that there is nobody to show. The
    /// screen fetches the roster anew when the `isuse` of a partner is among `forcingUses`.
    virtual void openScreen(std::vector<int> /*forcingUses*/) {}
    virtual void getNewPartner() {}
    /// Replaces what a partner wears by these pieces, each in the slot of its kind.
    virtual void addEquipToPartner(PartnerId, const std::vector<Equip>& /*pieces*/) {}
    /// Has a partner wear a piece: its own wearer, else the partner shown. A null piece empties the slot.
    virtual void doEquip(Equip, int /*slot*/, bool /*offerStones*/) {}
    /// Marks a slot of a partner as having something better in the bag.
    virtual void showPartnerNewEquipTips(int /*slot*/, PartnerId) {}
    /// Makes the partner the current one, clears the marks of that slot and opens the picker for it.
    virtual void chooseEquip(PartnerId, int /*slot*/) {}
    /// Runs once, after the next successful wear of a partner; an empty one cancels it. It may set a new one.
    virtual void afterNextWear(Owned<void()>) {}
    /// "uppartner".
    virtual void setGuideIcon(std::string_view /*key*/) {}
    virtual void removeGuideIcon(std::string_view /*key*/) {}
};

} // namespace ember
