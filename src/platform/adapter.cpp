/*
 * Supplies the behaviour that a channel inherits unless it overrides it: keeping the login id, a
 * fixed price list and a test account for binding.
 */
#include "platform/adapter.h"

#include "platform/platform.h"

namespace ember {

void Adapter::onGameLogin(const AccountLogin& login) {
    platform.gameLoginId = login.gameLoginId;
}

std::vector<ChargeOffer> Adapter::getChargeInfo() {
    return {{10, "100", "100钻石", 1006},    {20, "200", "200钻石", 1007},
            {50, "500", "500钻石", 1001},    {100, "1000", "1000钻石", 1002},
            {300, "3000", "3000钻石", 1003}, {500, "5000", "5000钻石", 1004}};
}

// Calls `onBound` before returning, without asking the host.
void Adapter::doBindFacebookId(BindingHandler onBound) {
    onBound("1000", platform.services.config.settings.bindingTestToken);
}

} // namespace ember
