#include "features/activities/gifts/invite.h"

#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "engine/widgets/label.h"

namespace ember {

route::InviteCode route::InviteCode::from(const Reply& reply) {
    // Only a player who has a code is sent one, with the players recruited.
    const bool hasCode = reply.result() == 1;
    return {.status = reply.result(),
            .code = hasCode ? need(reply, 1).text() : reply[1].text(),
            .recruits = hasCode ? need(reply, 2).whole() : reply[2].whole(),
            .showsLink = need(reply, 3).integer() == 1};
}

InviteDialog::InviteDialog(GameParts& game) : Dialog(game.kit, "res/ui/activity2.json") {
    onClick("btn_recruit", [this] { showDialog(route::FriendKey{}); });
}

void InviteDialog::onShow(const route::InviteCode& invite) {
    const bool hasCode = invite.status == 1;
    ui.node("img_vip").setVisible(hasCode);
    ui.node("img_novip").setVisible(!hasCode);
    // Without a code the labels keep what they showed.
    if (hasCode) {
        ui.label("lbl_code").setText(invite.code);
        ui.label("lbl_count").setText(toText(invite.recruits) + "/20");
    }
    ui.node("lbl_link").setVisible(invite.showsLink);
}

} // namespace ember
