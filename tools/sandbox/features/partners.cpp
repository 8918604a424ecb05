#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"

namespace sandbox {
namespace {

constexpr int pearl = 19;
constexpr int fullLoyalty = 100;

Json partnerLoyalty(Call& call) {
    Json entries = Json::array();
    for (const Partner& partner : call.player.partners) {
        entries.push_back({{"partnerid", partner.partnerid},
                           {"loyalty", partner.loyalty},
                           {"loyalty_max", fullLoyalty},
                           {"isuse", 0}});
    }
    return success(entries, countOf(call.player, pearl), entries.size());
}

} // namespace

void addPartners(Handlers& handlers) {
    handlers.player["getPartnerLoyalty"] = partnerLoyalty;
}

} // namespace sandbox
