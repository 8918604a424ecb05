#pragma once

#include "core/command.h"
#include "model/role_entry.h"

namespace ember {

/// The account's login at one game server.
struct AccountLogin {
    static constexpr std::string_view name = "loginAccountRW";
    Amount uid = 0;
    /// The player's key; empty when the account has several roles to choose from.
    std::string key;
    std::vector<RoleEntry> roles;
    /// The account's id for the analytics.
    std::string gameLoginId;
    /// A login id and sign-in code that take the place of the channel's, where the server renews them.
    std::optional<std::pair<std::string, std::string>> renewedSignIn;

    static AccountLogin read(const Reply& reply);
};

/// The order that a purchase pays for.
struct TradeCode {
    static constexpr std::string_view name = "getTradeCodeNew";
    Amount code = 0;

    /// Throws `BadReply` when the server names no order, as a payment without one would reach nobody.
    static TradeCode read(const Reply& reply);
};

} // namespace ember
