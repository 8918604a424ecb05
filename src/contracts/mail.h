#pragma once

#include "contracts/contract.h"
#include "model/mail.h"

namespace ember {

/// Whether a piece of equipment that a mail brought counts as new in the bag.
enum class PieceMark { New, NotNew };

/// The mail's side of what other features do with mails.
class MailService : public Service {
public:
    /// Books what the attachments of a mail brought, with a toast for each part; what the tables do not
    /// know is left out.
    virtual void bookClaim(const mail::Claimed& /*claimed*/, PieceMark /*piece*/) {}
};

} // namespace ember
