/*
 * Registers the opener of the role choice, which is filled with two made-up roles of different
 * class, sex and level, so it needs no account with several roles.
 */
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/login/role_choice.h"

namespace drive {

using namespace ember;

void addLoginOpeners(Openers& openers) {
    openers["ChoseAccounts"] = [](Driver& driver) {
        const RoleEntry mage{.ujob = 3, .sex = 2, .ulv = 30, .uname = "星落", .zhanli = 12840, .vip = 2};
        const RoleEntry warrior{
            .ujob = 1, .sex = 1, .ulv = 80, .uname = "余烬骑士", .zhanli = 386500, .vip = 10};
        driver.kit().dialogs.showDialog(route::ChoseAccounts{{mage, warrior}});
    };
}

} // namespace drive
