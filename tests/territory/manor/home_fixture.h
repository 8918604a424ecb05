#pragma once

#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "features/territory/map/map_state.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/rules/manor_upkeep.h"
#include "sandbox/rules/prisons.h"
#include "sandbox/sandbox.h"
#include "support/client_test.h"

namespace ember {

/// "late" on the world map: a home of level 3 that burns, with walls and defence points down, prisoners
/// taken from computer players and two mercenaries that computer players hold.
class HomeDialogs : public ClientTest {
protected:
    static constexpr Amount stocked = 200'000;

    void SetUp() override {
        start("late");
        sandbox::stateOf<sandbox::Stores>(player()) = {stocked, stocked, stocked};
        tap("btn_throne");
        wait(1);
        ASSERT_EQ(screen(), "ThroneMap");
        forgetRequests();
    }

    void openManagement() {
        tap("btn_unfold");
        wait(0.5);
    }
    void answerYes() {
        tap("btn_yes");
        settle();
    }

    territory::MapState& mapState() { return game().services.get<territory::MapState>(); }
    sandbox::Realm& realm() { return server().realm; }
    sandbox::Upkeep& upkeep() { return sandbox::stateOf<sandbox::Upkeep>(player()); }
    sandbox::Manor& home() { return sandbox::stateOf<sandbox::Manor>(player()); }
    sandbox::Prisons& prisons() { return sandbox::prisonsOf(realm(), player()); }
    ThroneRes& stores() { return game().user.throneRes; }
    Amount count(int itemid) { return game().items.getItemCount(itemid); }
};

} // namespace ember
