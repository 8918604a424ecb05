#include <fstream>
#include <nlohmann/json.hpp>

#include "sandbox/chat/server.h"

namespace sandbox::chat {

void seatChatters(Room& room, const std::string& resourceFolder) {
    std::ifstream file(resourceFolder + "/sandbox/chatters.json");
    if (!file) return;
    const Json data = Json::parse(file);
    room.chatterPause = data.value("pause", room.chatterPause);
    for (const Json& each : data.at("chatters")) {
        room.chatters.push_back({each.at("uid").get<Amount>(), each.at("uname").get<std::string>(),
                                 each.value("sex", 1), each.value("ujob", 1), each.value("vip", 0),
                                 each.value("club", Amount{0}),
                                 each.value("lines", std::vector<std::string>{})});
    }
}

} // namespace sandbox::chat
