#pragma once

#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "features/territory/map/map_state.h"
#include "features/territory/map/world_map.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {

/// "late" on the world map around the home at (64, 118), with the cells that a test puts there.
class MapMenus : public ClientTest {
protected:
    explicit MapMenus(drive::Options options = {}) : ClientTest(std::move(options)) {}
    static constexpr int homeX = 64, homeY = 118;

    /// A cell record of the world's reply; `more` adds fields, as `"uid":5,"cid":9`.
    static std::string cellAt(int x, int y, int type, const std::string& more = "") {
        return "{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
               ",\"type\":" + std::to_string(type) + (more.empty() ? "" : "," + more) + "}";
    }

    void openMap(const std::string& cells = "") {
        start("late");
        // The menus are tested alone: no prison buttons beside them.
        replyWith("getPrisonType", "[1,[]]");
        replyWith("getWorldInfo", "[1,[" + cells + "]]");
        tap("btn_throne");
        wait(1);
        ASSERT_EQ(screen(), "ThroneMap");
        forgetRequests();
    }

    /// Taps the cell that lies so many steps from the home, which the map shows in its middle.
    void tapCell(int dx, int dy) {
        const Vec2 centre{320, mapScreen().viewHeight() / 2};
        touch(centre + Vec2(190.8 * (dx + dy), 95.4 * (dy - dx)));
        settle();
    }

    void answerYes() { tap("btn_yes"); }

    /// The map's window anew, with these cells.
    void reloadWith(const std::string& cells) {
        replyWith("getWorldInfo", "[1,[" + cells + "]]");
        mapScreen().refreshMapInfo();
        settle();
        forgetRequests();
    }

    /// The diamond icon is drawn by the shop's recipes, which this build may lack; nothing else may be
    /// missing.
    void forgiveDiamondIcon() {
        for (const auto& problem : problems()) EXPECT_EQ(problem, "missing resource res/ui/icon/icon_02.png");
    }

    territory::WorldMap& mapScreen() { return kit().screens.get<territory::WorldMap>(); }
    territory::MapState& mapState() { return game().services.get<territory::MapState>(); }
    Amount me() { return game().user.uid; }
    Amount myClub() { return game().user.clubid; }
    std::string club(Amount cid) { return "\"cid\":" + std::to_string(cid); }
    std::string owner(Amount uid) { return "\"uid\":" + std::to_string(uid) + ",\"uname\":\"某人\""; }
};

} // namespace ember
