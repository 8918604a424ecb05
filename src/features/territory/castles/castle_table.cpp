#include "features/territory/castles/castle_table.h"

#include <algorithm>

namespace ember::territory {
namespace {

constexpr CastleSite site(int id, int x, int y, int originX, int originY, int wide, int high) {
    return {id, id / 100, x, y, originX, originY, wide, high};
}

constexpr std::array sites{
    site(101, 28, 28, 16, 16, 3, 3),    site(102, 28, 100, 16, 88, 3, 3),
    site(103, 28, 172, 16, 160, 3, 3),  site(104, 100, 28, 88, 16, 3, 3),
    site(105, 100, 172, 88, 160, 3, 3), site(106, 172, 28, 160, 16, 3, 3),
    site(107, 172, 100, 160, 88, 3, 3), site(108, 172, 172, 160, 160, 3, 3),
    site(201, 52, 52, 40, 40, 5, 3),    site(202, 52, 148, 40, 136, 5, 3),
    site(203, 148, 52, 120, 40, 5, 3),  site(204, 148, 148, 120, 136, 5, 3),
    site(205, 100, 52, 80, 40, 5, 3),   site(206, 100, 148, 80, 136, 5, 3),
    site(301, 76, 76, 40, 64, 6, 3),    site(302, 76, 124, 40, 112, 6, 3),
    site(303, 124, 76, 112, 64, 6, 3),  site(304, 124, 124, 112, 112, 6, 3),
    site(401, 76, 100, 40, 88, 6, 3),   site(402, 124, 100, 112, 88, 6, 3),
    site(501, 100, 100, 88, 64, 3, 9),
};

template <class Wanted>
const CastleSite* findSite(Wanted wanted) {
    const auto found = std::ranges::find_if(sites, wanted);
    return found == sites.end() ? nullptr : &*found;
}

} // namespace

std::array<Vec2, 4> CastleSite::corners() const {
    const double left = originX + 0.6, bottom = originY + 0.6;
    const double right = originX + territoryBlock * wide + 0.4, top = originY + territoryBlock * high + 0.4;
    return {Vec2{left, bottom}, Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}};
}

std::span<const CastleSite> castleSites() {
    return sites;
}

const CastleSite* castleAt(int x, int y) {
    return findSite([x, y](const CastleSite& one) { return one.x == x && one.y == y; });
}

const CastleSite* castleById(int id) {
    return findSite([id](const CastleSite& one) { return one.id == id; });
}

CastleOwners castleOwners(const Value& list) {
    CastleOwners owners;
    for (const auto& castle : list.items()) {
        const int x = castle["x"].integer(), y = castle["y"].integer();
        if (const auto* found = castleAt(x, y)) owners[found->id] = {castle["cid"].whole(), x, y};
    }
    return owners;
}

CastleRecords castleRecords(const Value& list) {
    CastleRecords records;
    for (const auto& castle : list.items()) {
        if (!castle["order"].isGiven()) continue;
        records[castle["order"].integer()] = {castle["level"].integer(), castle["cid"].whole(),
                                              castle["uname"].text()};
    }
    return records;
}

Color borderColor(Amount owner, Amount ownGuild) {
    if (owner == 0) return border::free;
    return owner == ownGuild ? border::own : border::rival;
}

} // namespace ember::territory
