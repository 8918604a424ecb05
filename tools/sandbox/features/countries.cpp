#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/wire.h"

namespace sandbox {

// The country wars are not played here: a hunt's reward is a fixed purse, paid whenever it is claimed.
void addCountries(Handlers& handlers) {
    handlers.player["getHunAward"] = [](Call& call) {
        constexpr Amount coins = 20'000, stones = 2, reputation = 50;
        constexpr int stone = 3, honour = 8;
        call.player.ucoin += coins;
        call.player.items[stone] += stones;
        call.player.items[honour] += reputation;
        return success("", "", coins, Json::array({Json{{"itemid", stone}, {"count", stones}}}), reputation);
    };
}

} // namespace sandbox
