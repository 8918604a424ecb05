/*
 * Works out where each role of a side stands, in the field's own coordinates first and as if for
 * the player's side. placeSide then mirrors the enemy's x across the field's width and adds the
 * field's corner last, since mirroring is only right before that shift.
 */
#include "battle/formation.h"

namespace ember::battle {
namespace {

/// Both are the places of the player's side, from the field's lower left corner. `fromEnd` is 0 for the last
/// role of the side.
Place inLine(Size field, int fromEnd, int count) {
    // On a field of 500 by 900 with three roles, the last stands at (80, 30) at scale 1, the one
    // before at (120, 190) at 0.9, the first at (160, 350) at 0.8.
    return {{0.16 * field.width + 40 * fromEnd, 0.8 * field.height * (2 * fromEnd + 1) / (3 * count) - 50},
            1 - 0.1 * fromEnd};
}

Place inRanks(Size field, int fromEnd) {
    // Serves fromEnd 0 to 11: four rows in each of three columns, the middle column first. Level 2
    // is left out because the leader stands about there, in the middle column; lower rows get a
    // higher z order and cover those behind. For 5, factor 1 and level 1 give (0.12 width, 0.12
    // height + 10).
    constexpr int columnFactors[] = {2, 1, 3};
    constexpr int rowLevels[] = {3, 1, 4, 0};
    constexpr int rowZOrders[] = {2, 4, 1, 5};
    const int column = columnFactors[fromEnd / 4];
    const int row = fromEnd % 4;
    return {{0.12 * column * field.width, 0.6 * field.height * rowLevels[row] / 5 + 10 * column},
            0.6,
            rowZOrders[row]};
}

Place leading(Size field) {
    return {{0.24 * field.width, 0.3 * field.height + 20}, 0.9, 3};
}

} // namespace

std::vector<Place> placeSide(const Rect& field, Side side, const std::vector<RoleData>& roles, bool crowd) {
    const int count = static_cast<int>(roles.size());
    std::vector<Place> places;
    bool followsHero = false;
    for (int position = 0; position < count; ++position) {
        const int fromEnd = count - 1 - position;
        const bool leads = crowd && roles[position].hasHeroPicture();
        Place place = leads   ? leading(field.size())
                      : crowd ? inRanks(field.size(), fromEnd + (followsHero ? 1 : 0))
                              : inLine(field.size(), fromEnd, count);
        // The leader uses no slot in the ranks, so roles after him move up by one to close his
        // gap: with him third of five, the others take slots 4, 3, 2 and 1.
        followsHero = followsHero || leads;
        if (side == Side::Enemy) place.position.x = field.width - place.position.x;
        place.position = place.position + Vec2(field.x, field.y);
        places.push_back(place);
    }
    return places;
}

} // namespace ember::battle
