/*
 * Registers the opener of the mail dialog, which lists the mails that the server returns at that
 * moment.
 */
#include "contracts/chat.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"

namespace drive {

using namespace ember;

void addMailOpeners(Openers& openers) {
    openers["Mail"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::Mail{MailList::read(driver.ask("getMail")).mails});
    };
}

} // namespace drive
