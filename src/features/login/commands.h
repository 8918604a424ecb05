#pragma once

#include <cmath>

#include "core/command.h"
#include "model/uinfo.h"

namespace ember::login {

/// The hero just created, or why not: the reply is the outcome alone.
struct CreateHero {
    static constexpr std::string_view name = "setUinfoRW";
    static bool accepts(int) { return true; }
    int outcome = 0;
    static CreateHero read(const Reply& reply) { return {reply.integer()}; }
};

/// The account's name and password accepted; the player and the key of the reply are of no use, as the login
/// button asks the chosen server for its own.
using AccountLogin = Done<"loginAccount">;

/// The player entering the game: a refusal is 0, and any other result lets the player in.
struct Entry {
    static constexpr std::string_view name = "login";
    static bool accepts(int result) { return result != 0; }
    Uinfo uinfo;
    /// Seconds left of the new player's welfare.
    double welfare = 0;
    static Entry read(const Reply& reply) { return {Uinfo::from(need(reply, 2)), need(reply, 3).number()}; }
};

/// The server's clock and time zone, whatever the result; but a 0 with only a message in place of the clock
/// is the server refusing, as it refuses any command. A clock before 1970 or past the year 9999, or a zone
/// beyond a day, is no clock: the header would show it as hours without end.
struct ServerTime {
    static constexpr std::string_view name = "getServerTime";
    static bool accepts(const Reply& reply) { return reply.result() != 0 || reply.size() > 2; }
    static constexpr double lastSecond = 253402300799; // 9999-12-31 23:59:59
    static constexpr double zoneHours = 24;
    double time = 0;
    double zone = 0;
    static ServerTime read(const Reply& reply) {
        const ServerTime read{need(reply, 1).number(), need(reply, 2).number()};
        if (!(read.time >= 0 && read.time <= lastSecond) || !(std::abs(read.zone) <= zoneHours))
            throw BadReply("a server time out of range");
        return read;
    }
};

using BindAccount = Done<"bindFacebook">;
using UnbindAccount = Done<"unbindFacebook">;
using PhoneType = Done<"getPhoneType">;

} // namespace ember::login
