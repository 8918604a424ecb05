/*
 * Fills the account login and the purchase order from the places of a reply's list.
 */
#include "platform/commands.h"

namespace ember {

AccountLogin AccountLogin::read(const Reply& reply) {
    AccountLogin login{.uid = need(reply, 1).whole(), .gameLoginId = need(reply, 3).text()};
    // Place 2 holds either the one key as a text or a list of roles, so the other field keeps its
    // empty default.
    const Value& keyOrRoles = need(reply, 2);
    if (keyOrRoles.isList()) {
        login.roles = keyOrRoles.listOf<RoleEntry>();
    } else {
        login.key = keyOrRoles.text();
    }
    if (const Value& renewed = reply[4]; renewed.isGiven())
        login.renewedSignIn.emplace(renewed[0].text(), renewed[1].text());
    return login;
}

TradeCode TradeCode::read(const Reply& reply) {
    const auto code = need(reply, 1).strictNumber();
    if (!code) throw BadReply("no order");
    return {toWhole(*code)};
}

} // namespace ember
