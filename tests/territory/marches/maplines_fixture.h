#pragma once

#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "features/territory/map/map_state.h"
#include "features/territory/map/world_map.h"
#include "features/territory/marches/map_controls.h"
#include "features/territory/marches/route_book.h"
#include "model/user.h"
#include "sandbox/rules/marches.h"
#include "support/client_test.h"

namespace ember {

/// "late" on the world map around the home at (64, 118), with armies that the sandbox sends.
class MapLines : public ClientTest {
protected:
    static constexpr int homeX = 64, homeY = 118;

    void openMap() {
        tap("btn_throne");
        wait(1);
        ASSERT_EQ(screen(), "ThroneMap");
    }

    /// An army of that player from one cell to another, launched in the sandbox now.
    const sandbox::March& march(Amount uid, sandbox::Cell from, sandbox::Cell to,
                                const std::string& action = sandbox::action::attack,
                                double secondsPerCell = 30) {
        return sandbox::launchMarch(
            server().realm,
            {.uid = uid, .action = action, .from = from, .to = to, .secondsPerCell = secondsPerCell});
    }
    /// The first computer player of the population.
    static constexpr Amount rival = 5000001;
    Amount me() { return game().user.uid; }

    RouteBook& routes() { return *game().services.get<MarchState>().routes; }
    territory::WorldMap& mapScreen() { return kit().screens.get<territory::WorldMap>(); }
    territory::MapState& mapState() { return game().services.get<territory::MapState>(); }
};

} // namespace ember
