/*
 * Serves small requests of the game's frame: user info, which guides have been seen, and the daily
 * suit activations with their rising price. Guide marks are kept in the GuideStates state, and
 * activations are counted in the player's `today`. Some notices are merely acknowledged, without
 * any effect.
 */
#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"

namespace sandbox {
namespace {

struct GuideStates {
    static constexpr const char* key = "guides";
    std::map<std::string, int> seen{{"boss", 0}, {"club", 0}};
};
SANDBOX_FIELDS(GuideStates, seen)

// The keys of `today`: the suit's activations, and whether the last one still waits for a boss fight.
constexpr const char* suitActivations = "tz";
constexpr const char* suitIsActive = "tzactive";

// Finds the last step that starts at or below bought: 0 to 2 cost 10, 3 costs 20, and 35 costs
// 250. bought must not be negative, as no step precedes 0.
Amount activationPrice(int bought) {
    const std::map<int, Amount> priceFrom = {{0, 10}, {3, 20}, {6, 40}, {10, 80}, {20, 150}, {30, 250}};
    return std::prev(priceFrom.upper_bound(bought))->second;
}

Json activateSuit(Call& call) {
    auto& today = call.player.today;
    const Row& vip = call.realm.tables.row("cfg_vip", "vip", call.player.vip);
    // Free activations come first. With tzfree 2, the third activation of the day finds a count of
    // 2, so bought is 0 and it costs 10.
    if (const int bought = today[suitActivations] - vip.integer("tzfree"); bought >= 0) {
        require(bought < vip.integer("tzbuy"), "已达套装激活上限");
        charge(call.realm, call.player, {{item::diamonds, activationPrice(bought)}});
    }
    ++today[suitActivations];
    today[suitIsActive] = 1;
    return success();
}

Json viewGuide(Call& call) {
    auto& seen = stateOf<GuideStates>(call.player).seen;
    // Must precede the write below, where operator[] would add an unknown name to the map.
    require(seen.contains(call.args.text(0)), "没有这个引导");
    seen[call.args.text(0)] = 1;
    return success();
}

} // namespace

void addShell(Handlers& handlers) {
    for (const char* notice : {"UError", "lvrefresh", "changeLanguage"})
        handlers.player[notice] = [](Call&) { return success(); };
    handlers.player["getUinfo"] = [](Call& call) { return success("", uinfo(call.realm, call.player)); };
    handlers.player["getGuideInfo"] = [](Call& call) {
        return success(stateOf<GuideStates>(call.player).seen);
    };
    handlers.player["viewGuide"] = viewGuide;
    handlers.player["checkTzinf"] = [](Call& call) {
        return success("", call.player.today[suitActivations], call.player.today[suitIsActive]);
    };
    handlers.player["activeTz"] = activateSuit;
    handlers.player["discount"] = [](Call&) { return success(100); };
}

} // namespace sandbox
