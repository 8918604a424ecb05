/*
 * Applies the choice between two languages in one of two ways, picked by `fromLogin_`. At the
 * login screen the session, the store, the search folders and the texts switch at once, and the
 * login screen is entered again. In a game the player confirms, the server is asked, and its reply
 * leads to storing the language and exiting the app.
 */
#include "features/login/language_dialog.h"

#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "features/login/commands.h"
#include "features/login/login.h"
#include "model/commands.h"

namespace ember {
namespace {

constexpr const char* english = "en_us";
constexpr const char* traditionalChinese = "zh_tw";

} // namespace

LanguageDialog::LanguageDialog(Client& client, Login& login)
    : Dialog(client.kit, "res/ui/language.json"), client_(client), login_(login) {
    onClick("btn_language1", [this] { choose(english); });
    onClick("btn_language2", [this] { choose(traditionalChinese); });
    // At the login screen, closing counts as choosing English; in a game it changes nothing.
    onClick("btn_close", [this] { fromLogin_ ? restartLogin(english) : close(); });
}

void LanguageDialog::choose(const std::string& language) {
    if (fromLogin_) {
        client_.platform.setHelpshiftLanguage(language);
        return restartLogin(language);
    }
    // Choosing the stored language again asks no question and sends no request.
    if (kit.engine.store.get(stored::language) == language) return;
    alertYesNo(
        {tr("语言"), tr("更换语言需要退出游戏，确定继续吗？"), [this, language] { changeInGame(language); }});
}

void LanguageDialog::restartLogin(const std::string& language) {
    Resources& resources = kit.engine.resources;
    kit.session.languageType = language;
    kit.engine.store.set(stored::language, language);
    resources.searchFirst(resources.packagedFolder() + "/res/" + language);
    resources.searchFirst(kit.config.downloadDir + "/res/" + language);
    // The texts are loaded through `resources`, so the folders of the language are added first.
    kit.tr.load(resources, language);
    close();
    login_.doEnterLogin();
}

void LanguageDialog::changeInGame(const std::string& language) {
    // Nothing is stored until the reply arrives, so an unanswered request leaves the old language
    // in place.
    request<ChangeLanguage>({language}, [this, language](const auto&) {
        kit.engine.store.set(stored::language, language);
        client_.platform.setHelpshiftLanguage(language);
        client_.platform.clearSignInIfExitNeedsRelogin();
        kit.scheduler.unscheduleAllGlobal();
        if (GameParts* game = client_.game())
            game->services.get<ShellService>().doExitGame({.exitApp = true});
    });
}

} // namespace ember
