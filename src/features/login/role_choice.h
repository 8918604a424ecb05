#pragma once

#include "contracts/client.h"
#include "kit/view.h"
#include "model/role_entry.h"

namespace ember {

namespace route {

/// The choice between two roles of one account.
struct ChoseAccounts {
    static constexpr std::string_view name = "ChoseAccounts";
    std::array<RoleEntry, 2> roles;
    Owned<void(const RoleEntry&)> onChosen;
};

} // namespace route

class RoleChoice final : public Dialog<route::ChoseAccounts> {
public:
    explicit RoleChoice(Client& client)
        : Dialog(client.kit, "res/ui/Chose_accounts.json"), tables_(client.tables) {}

private:
    void onShow(const route::ChoseAccounts& args) override;
    void showRole(const std::string& place, const RoleEntry& role);

    const ConfigData& tables_;
};

} // namespace ember
