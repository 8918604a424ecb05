/*
 * Answers two questions about the world map, the window around one cell and a list of cells named
 * in text. Both collect cells first and turn them into the same JSON list.
 */
#include <charconv>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules/world_map.h"
#include "sandbox/wire.h"

namespace sandbox {
namespace {

/// "getWorldInfo" answers the 9 × 9 window around the asked cell.
constexpr int answeredReach = 4;

Json cellList(Realm& realm, const std::vector<world::Cell>& cells) {
    Json list = Json::array();
    for (const world::Cell& cell : cells) list.push_back(world::toJson(realm, cell));
    return list;
}

/// The cells of "x|y,x|y,..."; pieces that are no cell of the map are passed over.
std::vector<world::Cell> listedCells(Realm& realm, const std::string& text) {
    std::vector<world::Cell> cells;
    std::size_t start = 0;
    // The comparison lets the last piece through, which has no comma after it. For "1|2,3|4", of
    // size 7, the pieces start at 0 and 4, and then start becomes 8 and ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string_view piece(text.data() + start, end - start);
        const std::size_t bar = piece.find('|');
        // Set afresh for each piece, because from_chars leaves its target alone when it reads no
        // number.
        int x = 0, y = 0;
        if (bar != std::string_view::npos) {
            std::from_chars(piece.data(), piece.data() + bar, x);
            std::from_chars(piece.data() + bar + 1, piece.data() + piece.size(), y);
        }
        // A null cell is skipped, so the answer can be shorter than the list asked for.
        if (const world::Cell* cell = world::cellAt(realm, x, y)) cells.push_back(*cell);
        start = end + 1;
    }
    return cells;
}

} // namespace

/// The world map's cells.
void addTerritoryWorld(Handlers& handlers) {
    handlers.player["getWorldInfo"] = [](Call& call) {
        const int x = call.args.integer(0), y = call.args.integer(1);
        require(world::onMap(x, y), "坐标错误");
        return success(cellList(call.realm, world::cellsAround(call.realm, x, y, answeredReach)));
    };
    handlers.player["getWorldByxy"] = [](Call& call) {
        return success(cellList(call.realm, listedCells(call.realm, call.args.text(0))));
    };
}

} // namespace sandbox
