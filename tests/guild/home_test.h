#pragma once

#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "model/guild.h"
#include "model/user.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/population.h"
#include "support/client_test.h"

namespace ember {

/// The guild's screens in one client.
class GuildHomeTest : public ClientTest {
protected:
    /// The way in that the home screen's guild building takes.
    void openGuild() {
        game().services.get<GuildService>().openGuild();
        settle();
    }

    sandbox::Guild* sandboxGuild() { return sandbox::guildOf(server().realm, player()); }
    sandbox::Guild& seeded(const std::string& cname) {
        for (sandbox::Guild& guild : sandbox::allGuilds(server().realm))
            if (guild.cname == cname) return guild;
        throw Error("no guild " + cname);
    }
    Amount computer(const std::string& uname) { return sandbox::computerNamed(server().realm, uname); }
    GuildModel& model() { return game().guild; }

    /// Answers the alert on screen.
    void yes() { tap("btn_yes"); }
};

} // namespace ember
