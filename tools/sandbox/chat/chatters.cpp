/*
 * Gives a room its chatters and the pause between their lines from the population in the resource
 * folder, passing over a member who has no lines or whose name yields uid 0.
 */
#include "sandbox/chat/server.h"
#include "sandbox/rules/population.h"

namespace sandbox::chat {

void seatChatters(Room& room, const Realm& realm, const std::string& resourceFolder) {
    const Population population = readPopulation(resourceFolder);
    room.chatterPause = population.chatPause;
    for (const auto& member : population.members) {
        const Amount uid = computerNamed(realm, member.uname);
        if (uid != 0 && !member.lines.empty()) room.chatters.push_back({uid, member.lines});
    }
}

} // namespace sandbox::chat
