/*
 * Connects the buttons of the dialog to sound settings, friends, help, a customer service notice
 * and leaving the game. The friends dialog opens from the reply that carries its list.
 */
#include "features/home/more_detail.h"

#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/shell.h"
#include "contracts/tutorials.h"
#include "model/commands.h"

namespace ember {

MoreDetail::MoreDetail(GameParts& game) : Dialog(game.kit, "res/ui/more-detail.json") {
    onClick("btn_tool", [this] { showDialog(route::SoundInfo{}); });
    onClick("btn_friend", [this] {
        requestAlert<FriendList>({}, [this](const FriendList& list) { showDialog(route::Friend{list}); });
    });
    onClick("btn_faq", [this] { showDialog(route::HelpDialog{"helpMain"}); });
    onClick("btn_cs", [this] { alertOk(tr("意见反馈"), tr("请您联系我们的客服")); });
    // Captures the game itself because the dialog keeps no member for it.
    onClick("btn_logout", [&game] { game.services.get<HomeService>().exitGame(); });
}

} // namespace ember
