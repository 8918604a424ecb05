#include "sandbox/features/features.h"
#include "sandbox/handlers.h"

namespace sandbox {
namespace {

/// One task, which is always to beat the next boss, and no activities.
Json giftList(Call& call) {
    const Json mainTask = {{"gid", 2000 + call.player.umid},
                           {"name", "击杀第" + std::to_string(call.player.umid) + "个BOSS"},
                           {"stat", 1},
                           {"gift", Json::array()}};
    const int paygift = 1;
    const Json dailyTasksOnOffer = {{"task1", 0}, {"task2", 0}};
    return success(Json::array({mainTask}), paygift, 0, 0, paygift, Json::array(), dailyTasksOnOffer,
                   mainTask);
}

} // namespace

void addActivities(Handlers& handlers) {
    handlers.player["getGiftInfoNew"] = giftList;
    for (const char* query : {"Act2Info", "Act5Info", "Act8Info", "getShopZK", "getMcardInfo"}) {
        handlers.player[query] = [](Call&) { return success(Json::array(), 0); };
    }
    for (const char* purchase : {"buyEquipZK", "buyEquipRW"})
        handlers.player[purchase] = [](Call&) -> Json { throw Refusal("商品已售完"); };
}

} // namespace sandbox
