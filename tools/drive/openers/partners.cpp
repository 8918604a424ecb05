/*
 * Registers openers for the dialogs about a single partner. They show the front entry of the
 * roster that the game already holds, so none of them sends a request.
 */
#include "contracts/partners.h"

#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/partners/partner_reward.h"
#include "features/partners/partner_skill_lock.h"
#include "features/partners/partner_upgrade.h"
#include "model/partners.h"

namespace drive {

using namespace ember;

namespace {

const PartnerRecord& firstPartner(Driver& driver) {
    const auto& partners = driver.game().roster.partnerlist;
    if (partners.empty()) throw std::runtime_error("the account has no partner");
    // This refers to the record behind the list's entry, not to a copy.
    return *partners.front();
}

template <class R>
void openForFirstPartner(Driver& driver) {
    driver.kit().dialogs.showDialog(R{firstPartner(driver)});
}

} // namespace

void addPartnerOpeners(Openers& openers) {
    openers["PartnerSkill"] = openForFirstPartner<route::PartnerSkill>;
    openers["PartnerReward"] = openForFirstPartner<route::PartnerReward>;
    openers["PartnerUpgrade"] = openForFirstPartner<route::PartnerUpgrade>;
    openers["PartnerSkillLock"] = [](Driver& driver) {
        // `at` throws for a partner without skills, where plain indexing would go unchecked.
        driver.kit().dialogs.showDialog(route::PartnerSkillLock{firstPartner(driver).skills.at(0)});
    };
}

} // namespace drive
