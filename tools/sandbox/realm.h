#pragma once

#include <functional>
#include <set>
#include <string>

#include "sandbox/world.h"

namespace sandbox {

namespace chat {
class Room;
}

/// The world with its tables and its clock: all that the rules work on.
struct Realm {
    static constexpr int timeZone = 8;

    World world;
    const Tables tables;
    /// Seconds since 1970.
    std::function<double()> now;
    /// What the client puts before a path to reach this server.
    std::string address;
    /// The chat server's "HOST:PORT", and its rules; none while it does not run.
    std::string chatAddress;
    chat::Room* chat = nullptr;
    /// The players whose key a command has carried since the server started, and who have not logged out
    /// since: the chat takes the login of no one else.
    std::set<Amount> signedIn;
};

/// A moment as the server's logs and reports write it: "%m-%d %H:%M" in the server's time zone.
std::string clockText(double when);

} // namespace sandbox
