#include "contracts/tutorials.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"

namespace drive {

using namespace ember;

void addHelpOpeners(Openers& openers) {
    openers["HelpDialog"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::HelpDialog{"helpMain"});
    };
}

} // namespace drive
