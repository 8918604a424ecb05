/*
 * Registers the openers of the news, the level rewards, the titles and the renaming dialog. The
 * rewards and titles are asked from the server, while renaming starts from the name in the game's
 * user.
 */
#include "contracts/game_parts.h"
#include "contracts/login.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/profile/titles.h"
#include "model/user.h"

namespace drive {

using namespace ember;

void addHomeDialogOpeners(Openers& openers) {
    openers["NoticeEvent"] = [](Driver& driver) {
        // Goes through the client's services and not the game's; the login service itself decides
        // what to show once it has the news.
        driver.client().services.get<LoginService>().getNews(true);
    };
    openers["NewFeatures"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::NewFeatures{LevelRewards::read(driver.ask("Act9Info"))});
    };
    openers["ChengHaoManage"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::ChengHaoManage{profile::OwnedTitles::read(driver.ask("getAllChenghao")).titles});
    };
    openers["PlayerRename"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::PlayerRename{driver.game().user.uname});
    };
}

} // namespace drive
