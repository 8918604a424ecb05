#pragma once

#include <set>

#include "model/equipment.h"

namespace ember {

/// A partner's loyalty, as "getPartnerLoyalty" lists it.
struct PartnerLoyalty {
    Amount partnerid = 0;
    Amount loyalty = 0, loyaltyMax = 0;
    /// What the partner is used for now.
    int isuse = 0;

    static PartnerLoyalty from(const Value& entry) {
        return {entry["partnerid"].whole(), entry["loyalty"].whole(), entry["loyalty_max"].whole(),
                entry["isuse"].integer()};
    }
};

/// One mercenary.
struct PartnerRecord {
    PartnerId partnerid = 0;
    /// The job.
    int mainp = 0;
    std::string name;
    /// 1 to 6.
    int quality = 1;
    Amount loyalty = 0, loyaltyMax = 0;
    Amount zhanli = 0;
    /// Of its equipment, of its medals, and of their auras, which count for the hero too while it fights.
    Props equipProps, soulBaseProps, soulAuraProps;
    /// Its talents in percent: final damage and gathering speed.
    double atk = 0, collectspeed = 0;
    std::vector<int> skills;
    /// The slots for which the bag holds something better that the player has not looked at yet.
    std::set<int> newSlots;

    static PartnerRecord from(const Value& record);
};

using Partner = std::shared_ptr<PartnerRecord>;

/// The player's mercenaries. It is empty while it is being fetched, so find a partner again by its id.
struct PartnerRoster {
    /// In the server's order.
    std::vector<Partner> partnerlist;
    /// The one that the partner screen shows; null while there is none.
    Partner curPartner;

    /// Null for an unknown id.
    Partner find(PartnerId id) const;
    std::vector<Partner> ofJob(int job) const;
};

} // namespace ember
