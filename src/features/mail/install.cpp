#include "features/mail/install.h"

#include "contracts/game.h"
#include "features/mail/mailbox.h"

namespace ember {

void installMail(Game& game) {
    game.addDialog<Mailbox>();
}

} // namespace ember
