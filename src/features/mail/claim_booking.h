#pragma once

#include "contracts/game_parts.h"
#include "contracts/mail.h"
#include "kit/component.h"

namespace ember {

/// Books the attachments of a mail for the mailbox and the arena's reward mails alike.
class ClaimBooking final : public MailService, public Component {
public:
    explicit ClaimBooking(GameParts& game) : Component(game.kit), game_(game) {}

    void bookClaim(const mail::Claimed& claimed, PieceMark piece) override;

private:
    void bookItem(int itemid, Amount count, const Value& record, PieceMark piece);

    GameParts& game_;
};

} // namespace ember
