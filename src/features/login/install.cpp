/*
 * Registers the login service with the client and the binding dialog with a game, through two
 * overloads.
 */
#include "features/login/install.h"

#include "contracts/game.h"
#include "features/login/binding_dialog.h"
#include "features/login/login.h"

namespace ember {

void installLogin(Client& client) {
    client.services.provide<LoginService, Login>(client);
}

void installLogin(Game& game) {
    game.addDialog<BindingDialog>();
}

} // namespace ember
