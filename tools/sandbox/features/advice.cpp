/*
 * Answers the client's daily helper with how much of each activity the player has left today, and
 * getpetHtime with an empty list.
 */
#include <algorithm>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"

namespace sandbox {
namespace {

// Most counts are a daily limit, from the row of the player's VIP level or a constant, less what
// today's counters show as used: a limit of 10 with 3 used gives 7. Kinds 5, 6, 21, 22 and 23 are
// fixed and do not go down with use.
Json dailyAllowances(Call& call) {
    const Row& vip = call.realm.tables.row("cfg_vip", "vip", call.player.vip);
    auto& today = call.player.today;
    const std::pair<const char*, int> left[] = {{"1", vip.integer("quickpve") - today["pvequick"]},
                                                {"2", uinfo(call.realm, call.player).value("pvb", 0)},
                                                {"3", vip.integer("buycoin") - today["buycoin"]},
                                                {"5", 1},
                                                {"6", 3},
                                                {"11", freeEliteSweeps - today["pvtquick"]},
                                                {"12", vip.integer("buypvb") - today["pvbbuy"]},
                                                {"21", 1},
                                                {"22", 1},
                                                {"23", 1}};
    Json counts = Json::object();
    // The reply is keyed by kind, as in {"1": {"count": 7}}.
    for (const auto& [kind, count] : left) counts[kind] = {{"count", count}};
    return success(counts);
}

} // namespace

void addAdvice(Handlers& handlers) {
    handlers.player["dailyHelper"] = dailyAllowances;
    handlers.player["getpetHtime"] = [](Call&) { return success(Json::array()); };
}

} // namespace sandbox
