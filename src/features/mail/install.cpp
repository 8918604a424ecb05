#include "features/mail/install.h"

#include "contracts/contract.h"
#include "contracts/game.h"
#include "features/mail/claim_booking.h"
#include "features/mail/mailbox.h"

namespace ember {

void installMail(Game& game) {
    game.services.provide<MailService, ClaimBooking>(game);
    game.addDialog<Mailbox>();
}

} // namespace ember
