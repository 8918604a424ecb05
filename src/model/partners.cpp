/*
 * Turns the server's record of a mercenary into a PartnerRecord and looks mercenaries up in the
 * roster. Both lookups scan from the front and hand out the shared pointers themselves, so a
 * caller works on the very record that the roster holds. Both also dereference the entries, so
 * partnerlist must hold no null.
 */
#include "model/partners.h"

#include <algorithm>

namespace ember {

PartnerRecord PartnerRecord::from(const Value& record) {
    // The clamp keeps the quality within its range: 0 becomes 1 and 9 becomes 6. Nothing here
    // fills newSlots, so a freshly read partner starts with no marks.
    PartnerRecord partner{.partnerid = record["partnerid"].whole(),
                          .mainp = record["mainp"].integer(),
                          .name = record["name"].text(),
                          .quality = std::clamp(record["quality"].integer(), 1, 6),
                          .loyalty = record["loyalty"].whole(),
                          .loyaltyMax = record["loyalty_max"].whole(),
                          .zhanli = record["zhanli"].whole(),
                          .equipProps = Props::parse(record["partnerep"].text()),
                          .soulBaseProps = Props::parse(record["partnersoul"].text()),
                          .soulAuraProps = Props::parse(record["partneraura"].text()),
                          .atk = record["atk"].number(),
                          .collectspeed = record["collectspeed"].number()};
    for (const auto& skill : split(record["skill"].text(), ',')) partner.skills.push_back(skill.integer());
    return partner;
}

Partner PartnerRoster::find(PartnerId id) const {
    const auto found = std::ranges::find(partnerlist, id, &PartnerRecord::partnerid);
    return found == partnerlist.end() ? nullptr : *found;
}

std::vector<Partner> PartnerRoster::ofJob(int job) const {
    // The copy keeps the roster's order, on which the choice of the first fitting partner rests.
    std::vector<Partner> found;
    std::ranges::copy_if(partnerlist, std::back_inserter(found),
                         [job](const Partner& each) { return each->mainp == job; });
    return found;
}

} // namespace ember
