/*
 * Describes the server commands of the profile dialogs: the name of each and, where the reply
 * carries data, how it is read. Both readers take their data from element 1 of the reply.
 */
#pragma once

#include <set>

#include "core/command.h"

namespace ember::profile {

/// The titles that the player has earned.
struct OwnedTitles {
    static constexpr std::string_view name = "getAllChenghao";
    std::set<int> titles;
    static OwnedTitles read(const Reply& reply) {
        OwnedTitles owned;
        // Being a set, it keeps a title id once even if the reply repeats it.
        for (const Value& title : need(reply, 1).items()) owned.titles.insert(need(title, "chid").integer());
        return owned;
    }
};

struct WearTitle {
    static constexpr std::string_view name = "setChenghao";
    int worn = 0;
    static WearTitle read(const Reply& reply) { return {need(reply, 1).integer()}; }
};

using Rename = Done<"changeUname">;
using RenamePartner = Done<"changePartnerName">;
using SetSignature = Done<"setUserSig">;

} // namespace ember::profile
