#pragma once

#include "contracts/client.h"
#include "kit/view.h"

namespace ember {

namespace stored {
constexpr const char* loginName = "login_name";
} // namespace stored

namespace route {

/// The sign-in of the local platform.
struct LoginAccount {
    static constexpr std::string_view name = "LoginAccount";
};

} // namespace route

class AccountForm final : public Dialog<route::LoginAccount> {
public:
    explicit AccountForm(Client& client);

private:
    void onShow(const route::LoginAccount&) override;
    void logIn();
    void onAccepted(const SignIn& account);

    Platform& platform_;
};

} // namespace ember
