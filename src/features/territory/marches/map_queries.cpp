#include "contracts/activities.h"
#include "contracts/throne_home.h"
#include "contracts/throne_world.h"
#include "features/territory/commands.h"
#include "features/territory/manor/commands.h"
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
            showDialog(territory::stateOf(read));
        });
    });
    onQuery("btn_technology", [this] {
        map_.removeParent();
        requestAlert<MyScience>({}, [this](const MyScience& science) { showDialog(science.shown); });
    });
    onQuery("btn_redeem", [this] {
        requestAlert<Prisoners>({}, [this](const Prisoners& held) {
            if (held.entries.empty()) return toast(tr("暂时没有抢夺到佣兵"));
            showDialog(route::ThronePrison{held.entries});
        });
    });
    onQuery("btn_lost", [this] {
        requestAlert<LostMercenaries>({}, [this](const LostMercenaries& lost) {
            if (lost.entries.empty()) return toast(tr("暂时没有佣兵被抢"));
            showDialog(route::ThroneLostMercenary{lost.entries});
        });
    });
    onQuery("btn_want", [this] {
        requestAlert<Bounties>(
            {}, [this](const Bounties& read) { showDialog(route::ThroneWanted{read.bounties}); });
    });
    onQuery("btn_vow", [this] {
        requestAlert<Wishes>({},
                             [this](const Wishes& wishes) { showDialog(route::ThroneVow{wishes.counts}); });
    });
    onQuery("btn_ask", [this] {
        request<Ransoms>({},
                         [this](const Ransoms& read) { showDialog(route::ThroneRedemption{read.requests}); });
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
