#pragma once

#include "sandbox/realm.h"

namespace sandbox {

/// The computer players of the data file among the resources, as their data describes them.
struct Population {
    struct Member {
        std::string uname;
        /// What the player says in the world chat now and then; nothing for one who keeps quiet.
        std::vector<std::string> lines;
    };
    std::vector<Member> members;
    /// Seconds between two lines of the computer players.
    double chatPause = 45;
};

/// Reads the population; an empty one where there is no data file.
Population readPopulation(const std::string& resourceFolder);

/// Makes the computer players of the data file, once for a world: they have no account, so nobody logs in
/// as them.
void seedPopulation(Realm& realm, const std::string& resourceFolder);

/// The uid of the computer player of that name; 0 for none.
Amount computerNamed(const Realm& realm, const std::string& uname);

} // namespace sandbox
