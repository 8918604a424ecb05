/*
 * Starts the test client on a prepared player and gives tests short ways to the mercenary dialog
 * and to both sides of the game. SetUp starts the scene and fills the stores, then the openers tap
 * through the screens as a player would. Some accessors read the client's model and others the
 * sandbox's records, so a test can compare the two after a request.
 */
#pragma once

#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "features/territory/map/map_state.h"
#include "features/territory/mercenaries/roster.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/rules/homes.h"
#include "sandbox/rules/marches.h"
#include "sandbox/rules/mercenaries.h"
#include "support/client_test.h"

namespace ember {

/// "late" on the world map, with the three partners and the hero of the home.
class Roster : public ClientTest {
protected:
    void SetUp() override {
        start("late");
        // Sets the sandbox's stores; this line does not touch the client's own count.
        stateOf<sandbox::Stores>(player()).food = 1'000'000;
    }

    void openMap() {
        tap("btn_throne");
        wait(1);
        ASSERT_EQ(screen(), "ThroneMap");
    }
    void openRoster() {
        // The map is opened only when it is not on screen yet, so the roster can be opened
        // repeatedly.
        if (screen() != "ThroneMap") openMap();
        tap("btn_mercenary");
        settle();
        ASSERT_TRUE(isOpen("ThroneDefense"));
    }
    void closeRoster() {
        tap("btn_close");
        settle();
    }

    sandbox::Camp& camp() { return sandbox::campOf(server().realm, player()); }
    // An index past the last partner throws, because at() checks it.
    Amount partner(std::size_t index) { return player().partners.at(index).partnerid; }
    Amount me() { return game().user.uid; }
    sandbox::Manor& home() { return stateOf<sandbox::Manor>(player()); }
    territory::ThroneDefense& roster() { return kit().dialogs.get<territory::ThroneDefense>(); }
    territory::MapState& mapState() { return game().services.get<territory::MapState>(); }
    /// Leaves one unit at that health, dead at 0; the others stay whole.
    void hurt(Amount id, Amount temphp) { sandbox::hurt(server().realm, player(), id, temphp); }

    template <class T>
    static T& stateOf(sandbox::Player& holder) {
        return sandbox::stateOf<T>(holder);
    }
};

} // namespace ember
