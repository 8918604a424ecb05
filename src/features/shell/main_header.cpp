#include "features/shell/main_header.h"

#include "contracts/home.h"

namespace ember {

MainHeader::MainHeader(Game& game) : View(game.kit, "res/ui/main-header.json"), user_(game.user) {
    onClick(root(), [this] { showDialog(route::PlayerInfo{}); });
    refreshUinfoDisplay();
}

void MainHeader::refreshUinfoDisplay() {
    ui.label("lbm_coin").setText(toText(user_.ucoin));
    ui.label("lbm_ug").setText(toText(user_.ug));
    ui.label("lbm_lv").setText(tr("等级：{1}级", user_.ulv));
    ui.label("bmf_vip").setText("V" + toText(user_.vip));
}

} // namespace ember
