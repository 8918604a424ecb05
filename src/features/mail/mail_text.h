#pragma once

#include "engine/widgets/rich_text.h"
#include "model/config_data.h"
#include "model/mail.h"

namespace ember {

/// What a mail's row offers.
struct MailActions {
    bool claim = false;
    bool view = false;
    bool reply = false;
    bool remove = false;
};

MailActions actionsOf(const MailRecord& mail);

/// The text of a mail's row; `now` in wall-clock seconds, for the age of a letter. What names an unknown
/// item, piece or title is left out, and is a problem.
Runs mailText(const ConfigData& tables, const MailRecord& mail, double now);

/// The row that stands for all of the arena's reward mails.
MailRecord arenaRow(const Lang& tr);

} // namespace ember
