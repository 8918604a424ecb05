#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/wire.h"

namespace sandbox {

namespace {

Json speakerOf(const Player& player) {
    return {{"uid", player.uid},
            {"ujob", player.ujob},
            {"sex", player.sex},
            {"uname", player.uname},
            {"ulv", player.ulv}};
}

} // namespace

/// The recent speakers of the chat: those of the ids that play in this world, in the order asked.
void addChatRecent(Handlers& handlers) {
    handlers.player["getChatRecent"] = [](Call& call) {
        Json speakers = Json::array();
        for (const Amount uid : call.args.ids(0)) {
            const auto found = call.realm.world.players.find(uid);
            if (found == call.realm.world.players.end()) continue;
            const Player& player = found->second;
            speakers.push_back(speakerOf(player));
        }
        return success(speakers);
    };
}

} // namespace sandbox
