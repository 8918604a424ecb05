/*
 * Draws the player's VIP progress and a page of privileges to leaf through. Opening starts at the
 * player's own level, and both that and the two arrow buttons go through changeVipPage, which
 * holds page_ within the pages there are.
 */
#include "features/activities/vip/vip_dialog.h"

#include <algorithm>

#include "contracts/game_parts.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/scroll_view.h"
#include "features/activities/vip/vip_pages.h"
#include "features/activities/vip_progress.h"
#include "model/colors.h"
#include "model/user.h"

namespace ember {

VipDialog::VipDialog(GameParts& game) : Dialog(game.kit, "res/ui/vip.json"), game_(game) {
    onClick("btn_charge", [this] {
        close();
        showDialog(route::Charge{});
    });
    onClick("btn_next", [this] { changeVipPage(1); });
    onClick("btn_prev", [this] { changeVipPage(-1); });
}

void VipDialog::onShow(const route::Vip&) {
    const User& user = game_.user;
    drawVipProgress(tr, ui, vipProgress(game_.tables, user.vip, user.vippay), color::tlGreen);
    // Clamped while still an Amount, so the cast to int cannot overflow.
    page_ = static_cast<int>(std::clamp<Amount>(user.vip.number(), 0, lastVipPage(game_.tables)));
    changeVipPage(0);
}

void VipDialog::changeVipPage(int step) {
    // At page 0 a step of -1 stays at 0, and a step of 0 just redraws.
    page_ = std::clamp(page_ + step, 0, lastVipPage(game_.tables));
    ui.label("lbl_title").setText(tr("VIP{1}等级特权", page_));
    ui.rich("rich_page").setRuns(vipPage(tr, game_.tables, page_));
    ui.scroll("sv_page").scrollToTop();
}

} // namespace ember
