#include "contracts/activities.h"
#include "contracts/throne_home.h"
#include "contracts/throne_world.h"
#include "features/territory/commands.h"
#include "features/territory/map/world_map.h"
#include "features/territory/marches/commands.h"
#include "features/territory/marches/map_controls.h"
#include "features/territory/objects/commands.h"

namespace ember::territory {

// The buttons that send one query each and open its dialog with the reply.
void MapControls::setUpQueries() {
    onQuery("btn_state", [this] {
        requestAlert<MyManor>({}, [this](const MyManor& read) {
            if (!read.home.isBuilt()) return switchTo(route::ThroneMy{read.home});
            map_.removeParent();
            showDialog(route::ThroneState{read.home.manor});
        });
    });
    onQuery("btn_technology", [this] {
        map_.removeParent();
        requestAlert<Science>(
            {}, [this](const Science& science) { showDialog(route::ThroneTechnology{science.reply}); });
    });
    onQuery("btn_redeem", [this] {
        requestAlert<Listing<"getRobbedInfo">>({}, [this](const Listing<"getRobbedInfo">& held) {
            if (held.isEmpty) return toast(tr("暂时没有抢夺到佣兵"));
            showDialog(route::ThronePrison{held.reply});
        });
    });
    onQuery("btn_lost", [this] {
        requestAlert<Listing<"getBeRobInfo">>({}, [this](const Listing<"getBeRobInfo">& lost) {
            if (lost.isEmpty) return toast(tr("暂时没有佣兵被抢"));
            showDialog(route::ThroneLostMercenary{lost.reply});
        });
    });
    onQuery("btn_want", [this] {
        requestAlert<Bounties>(
            {}, [this](const Bounties& bounties) { showDialog(route::ThroneWanted{bounties.reply}); });
    });
    onQuery("btn_vow", [this] {
        requestAlert<Wishes>({},
                             [this](const Wishes& wishes) { showDialog(route::ThroneVow{wishes.wishes}); });
    });
    onQuery("btn_ask", [this] {
        request<Ransoms>(
            {}, [this](const Ransoms& ransoms) { showDialog(route::ThroneRedemption{ransoms.reply}); });
    });
    onQuery(
        "btn_worldact",
        [this] {
            request<WorldActivities>(
                {}, [this](const WorldActivities& activities) { showDialog(activities.shown); });
        },
        false);
    onQuery(
        "btn_growth",
        [this] {
            request<GiftInfo>({}, [this](const GiftInfo& gifts) { showDialog(route::TaskGrow{gifts.list}); });
        },
        false);
}

} // namespace ember::territory
