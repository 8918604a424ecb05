/*
 * Binds the role to a Facebook account or releases it, with the session's binding deciding which
 * of the two the button does. To bind, the platform first supplies an id and token, which bind
 * then sends to the server. A refusal leads to offerSwitch, where the player either moves to the
 * other account or has the binding undone. Successful changes end in setBinding, which updates the
 * session and the display together.
 */
#include "features/login/binding_dialog.h"

#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "features/login/commands.h"

namespace ember {

BindingDialog::BindingDialog(GameParts& game)
    : Dialog(game.kit, "res/ui/facebookbind.json"), game_(game), platform_(game.client.platform) {
    onClick("btn_bind", [this] {
        if (!kit.session.binding.empty())
            return alertYesNo({tr("Unbind"), tr("Sure to unbind?"), [this] { unbind(true); }});
        const BindingHandler onBound = [this](const std::string& id, const std::string& token) {
            bind(id, token);
        };
        // Tied to the dialog's lifetime, because the platform may answer after the dialog is gone.
        platform_.bindFacebookId(ownedBy(lifetime, onBound));
    });
}

void BindingDialog::bind(const std::string& accountId, const std::string& token) {
    const auto onBound = [this, accountId](const auto&) {
        toast(tr("Bind Successfully"));
        setBinding(accountId);
    };
    request<login::BindAccount>({accountId, token}, onBound, {.onRefused = [this](const Reply& reply) {
                                    // The refusal carries the roles at index 2 of the reply, and
                                    // they travel on to the relogin.
                                    offerSwitch(reply[2].listOf<RoleEntry>());
                                }});
}

void BindingDialog::offerSwitch(std::vector<RoleEntry> roles) {
    const auto switchOver = [this, roles = std::move(roles)] {
        platform_.clearSignInIfExitNeedsRelogin();
        kit.scheduler.unscheduleAllGlobal();
        // The sign-in and the global timers are dealt with first, and the exit then takes the
        // roles along.
        game_.services.get<ShellService>().doExitGame({.reloginRoles = roles});
    };
    // Declining sends an unbind without the success message, as the player did not ask for one.
    alertYesNo({.title = tr("FaceBook Bound"),
                .message = tr("The FaceBook account has been bound,would you want to switch to the account?"),
                .onYes = switchOver,
                .yesText = tr("OK"),
                .onNo = [this] { unbind(false); }});
}

void BindingDialog::unbind(bool announce) {
    const auto onUnbound = [this, announce](const auto&) {
        if (announce) toast(tr("UnBind Successfully"));
        setBinding("");
    };
    request<login::UnbindAccount>({}, onUnbound, {.onRefused = unmentioned});
}

void BindingDialog::setBinding(const std::string& accountId) {
    // Stored before redraw, which reads the binding back from the session.
    kit.session.binding = accountId;
    redraw();
}

void BindingDialog::redraw() {
    const bool isBound = !kit.session.binding.empty();
    ui.label("lbl_state").setText(isBound ? tr("已绑定 Facebook 账号") : tr("尚未绑定 Facebook 账号"));
    ui.button("btn_bind").setTitle(isBound ? tr("解除绑定") : tr("绑定"));
}

} // namespace ember
