/*
 * Asks the server about the players whose ids come with the route and builds one tile for each
 * player in the reply. A tap on a tile goes on to the challenge service, which shows the card; a
 * tap on the root closes the dialog.
 */
#include "features/chat/chat_recent.h"

#include "contracts/challenges.h"
#include "contracts/game_parts.h"
#include "core/text.h"

namespace ember {
namespace {

struct GetChatRecent {
    static constexpr std::string_view name = "getChatRecent";
    std::vector<RecentSpeaker> speakers;

    static GetChatRecent read(const Reply& reply) {
        GetChatRecent recent;
        for (const Value& player : need(reply, 1).items())
            recent.speakers.push_back({player["uid"].whole(),
                                       {player["ujob"].integer(), player["sex"].integer(),
                                        player["uname"].text(), player["ulv"].integer()}});
        return recent;
    }
};

} // namespace

ChatRecent::ChatRecent(GameParts& game) : Dialog(game.kit, "res/ui/chat-recent.json"), game_(game) {
    onClick(root(), [this] { close(); });
}

void ChatRecent::onShow(const route::ChatRecent& args) {
    // showSpeakers only adds tiles, so without this a second opening would list the earlier
    // players too.
    ui.node("pnl_list").removeAllChildren();
    // The ids travel as one argument: 5, 8 and 13 become "5,8,13".
    requestAlert<GetChatRecent>({join(args.uids, ",")},
                                [this](const GetChatRecent& recent) { showSpeakers(recent.speakers); });
}

void ChatRecent::showSpeakers(const std::vector<RecentSpeaker>& speakers) {
    Node& list = ui.node("pnl_list");
    for (const RecentSpeaker& speaker : speakers) {
        // The cast is to a reference, so a layout whose root is not a Panel throws std::bad_cast.
        auto& tile =
            dynamic_cast<Panel&>(list.attach(kit.engine.layouts.load("res/ui/chat-recent-item.json")));
        Slots::setUserItemImg(tile, speaker.look);
        // The id is copied, since the tap comes long after the loop's speaker is gone.
        onClick(tile, [this, uid = speaker.uid] { openCard(uid); });
    }
}

void ChatRecent::openCard(Amount uid) {
    game_.services.get<ChallengeService>().showPlayerCard(uid, "chat");
}

} // namespace ember
