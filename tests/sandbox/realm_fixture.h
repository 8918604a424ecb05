/*
 * Gives tests the sandbox's realm to change directly, and a way to send it commands as a client
 * would, through the server's request handler. Both work on the same realm, so a change made by
 * hand shows in the next reply.
 */
#pragma once

#include "model/config_data.h"
#include "sandbox/rules.h"
#include "sandbox/sandbox.h"
#include "sandbox/wire.h"
#include "support/engine_test.h"

namespace sandbox {

using testing::HasSubstr;

/// The sandbox without a running client.
class RealmTest : public ember::EngineTest {
protected:
    Player& newHero(int job = 1) {
        Player& player = createPlayer(realm, "someone");
        createHero(realm, player, job, 1);
        return player;
    }

    /// The whole reply, with its envelope.
    Json post(const std::string& func, Amount uid, const std::string& uidkey, const std::string& param) {
        // The parts are joined as they are, so param must hold no character that has a meaning in
        // a form, such as &.
        const std::string form =
            "cmd=c&func=" + func + "&uid=" + std::to_string(uid) + "&uidkey=" + uidkey + "&param=" + param;
        return Json::parse(server().handle("/game", form).body);
    }
    Json send(const Player& player, const std::string& func, int argument) {
        // An argument of 10 is sent as [10]. Element 1 of the envelope is the command's own reply.
        return post(func, player.uid, player.uidkey, "[" + std::to_string(argument) + "]").at(1);
    }

    /// The same tables as the client reads them.
    const ember::ConfigData& clientTables() {
        clientTables_.loadStaticTables(engine().resources);
        return clientTables_;
    }

    Realm& realm = server().realm;

private:
    // Must stay declared before the tables, which are constructed from it.
    ember::Lang lang_;
    ember::ConfigData clientTables_{lang_};
};

} // namespace sandbox
