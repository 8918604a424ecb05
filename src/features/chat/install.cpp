/*
 * Registers one handler that gives each created game its chat service and dialogs.
 */
#include "features/chat/install.h"

#include "contracts/client.h"
#include "contracts/game.h"
#include "features/chat/chat.h"
#include "features/chat/chat_recent.h"
#include "features/chat/chat_set.h"

namespace ember {

void installChat(Client& client) {
    // The handler's copy of this pointer keeps the object alive, so successive games share it.
    auto run = std::make_shared<ChatRun>();
    client.gameCreated.connect(client.lifetime, [run](Game& game) {
        game.services.provide<ChatService, Chat>(game, *run);
        game.addDialog<ChatSet>();
        game.addDialog<ChatRecent>();
    });
}

} // namespace ember
