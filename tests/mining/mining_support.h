#pragma once

#include "contracts/challenges.h"
#include "contracts/game_parts.h"
#include "features/mining/dig_map.h"
#include "sandbox/rules/mining.h"
#include "support/client_test.h"

namespace ember {

/// "late", whose dig map in the sandbox is bare rock but for what a test puts there.
class MiningTest : public ClientTest {
protected:
    explicit MiningTest(drive::Options options = {}) : ClientTest(std::move(options)) {
        start("late");
        sandbox::digMineOf(server().realm, player());
        std::ranges::fill(mine().cells, 0);
        mine().cells[cellIndex(50, 1)] = 9;
    }

    sandbox::DigMine& mine() { return sandbox::stateOf<sandbox::DigMine>(player()); }
    static std::size_t cellIndex(int x, int y) { return (x - 1) * sandbox::mineSide + (y - 1); }

    void openDigMap() {
        game().services.get<MiningService>().openDigMap();
        settle();
        forgetRequests();
    }
    DigMap& digMap() { return *kit().screens.find<DigMap>(); }
    Vec2 cellPoint(int x, int y) { return digMap().cells().nodeOf({x, y})->worldBox().center(); }
    /// A tap on a cell, and the time that its dig takes.
    void dig(int x, int y, double seconds = 2) {
        touch(cellPoint(x, y));
        wait(seconds + 0.2);
    }
    std::optional<mining::CellLook> lookOf(int x, int y) { return digMap().cells().lookOf({x, y}); }
};

} // namespace ember
