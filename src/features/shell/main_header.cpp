/*
 * Shows coins, diamonds, level and VIP from a User held by reference. The labels are copies, so a
 * changed value appears only after refreshUinfoDisplay. The guide badge sits on the button that
 * toggles the chat.
 */
#include "features/shell/main_header.h"

#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "kit/animation.h"
#include "model/user.h"

namespace ember {

MainHeader::MainHeader(GameParts& game) : View(game.kit, "res/ui/main-header.json"), user_(game.user) {
    onClick(root(), [this] { showDialog(route::PlayerInfo{}); });
    // Captures the game itself, as the header keeps only the user; the game must outlive the
    // header.
    onClick(ui.node("btn_chat"), [&game] { game.services.get<ChatService>().toggle(); });
    refreshUinfoDisplay();
}

void MainHeader::refreshUinfoDisplay() {
    ui.label("lbm_coin").setText(toText(user_.ucoin));
    ui.label("lbm_ug").setText(toText(user_.ug));
    ui.label("lbm_lv").setText(tr("等级：{1}级", user_.ulv));
    ui.label("bmf_vip").setText("V" + toText(user_.vip));
}

void MainHeader::setGuideIcon() {
    badge::show(ui.node("btn_chat"));
}

void MainHeader::removeGuideIcon() {
    badge::remove(ui.node("btn_chat"));
}

bool MainHeader::checkGuideIcon() const {
    return badge::isOn(ui.node("btn_chat"));
}

} // namespace ember
