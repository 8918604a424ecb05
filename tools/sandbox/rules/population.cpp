/*
 * Reads the computer players from the data file, once as a description with their chat lines and
 * once as real players in the world. Seeding creates each with an empty account, the mark by which
 * computerNamed later tells them from people.
 */
#include "sandbox/rules/population.h"

#include <fstream>

#include "sandbox/rules.h"
#include "sandbox/rules/presence.h"
#include "sandbox/rules/ready_made.h"
#include "sandbox/wire.h"

namespace sandbox {
namespace {

Json readData(const std::string& resourceFolder) {
    std::ifstream file(resourceFolder + "/sandbox/population.json");
    return file ? readDocument(file) : Json::object();
}

} // namespace

Population readPopulation(const std::string& resourceFolder) {
    const Json data = readData(resourceFolder);
    Population population{.chatPause = data.value("chatPause", 45.0)};
    for (const Json& each : data.value("players", Json::array()))
        population.members.push_back({each.at("uname"), each.value("lines", std::vector<std::string>{})});
    return population;
}

void seedPopulation(Realm& realm, const std::string& resourceFolder) {
    // Their ids, and those of their gear, lie far above those of the players who come later.
    constexpr Amount computerIds = 5'000'001;
    // The flag is set before the file is read, so a world seeded without a data file stays without
    // computer players even if one appears later.
    if (std::exchange(realm.world.populated, true)) return;
    const Amount nextId = std::exchange(realm.world.nextId, std::max(realm.world.nextId, computerIds));
    for (const Json& each : readData(resourceFolder).value("players", Json::array())) {
        // The three numbers are the gear's level, star and uplv; an entry that gives gear must
        // give all three.
        const Json gear = each.value("gear", Json::array({1, 0, 0}));
        Player& player = createPlayer(realm, "");
        makeComputer(realm, player,
                     {.uname = each.at("uname"),
                      .job = each.value("job", 1),
                      .sex = each.value("sex", 1),
                      .level = each.value("level", 1),
                      .vip = each.value("vip", 0),
                      .gearLevel = gear.at(0),
                      .gearStar = gear.at(1),
                      .gearUplv = gear.at(2)});
        setAway(player, each.value("away", 0.0));
    }
    // The counter goes back to where it was, so a world at 1 seeds from 5000001 and then goes on
    // from 1. If it had already passed that point it is left alone, since going back would hand
    // out the same ids twice.
    if (nextId < computerIds) realm.world.nextId = nextId;
}

Amount computerNamed(const Realm& realm, const std::string& uname) {
    for (const auto& [uid, player] : realm.world.players) {
        // A person with the same name is passed over, because their account is not empty.
        if (player.account.empty() && player.uname == uname) return uid;
    }
    return 0;
}

} // namespace sandbox
