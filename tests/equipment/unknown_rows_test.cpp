/*
 * Checks that an equipment card still opens, with no alert, when the tables have no row for one
 * attribute of its piece.
 */
#include "contracts/bag.h"
#include "contracts/game_parts.h"
#include "equipment/equipment_test.h"

namespace ember {
namespace {

using UnknownRowsTest = EquipmentTest;

TEST_F(UnknownRowsTest, ACardWhoseAttributeTheTablesLackShowsWithoutThatLine) {
    startOnCharacter("late");
    int slot = 0;
    while (slot < 20 && !(worn(slot) && !worn(slot)->hasDamageRange())) ++slot;
    ASSERT_TRUE(worn(slot));
    const std::string piece = "equip_" + toText(slot);
    tap(piece);
    const std::string before = text("pnl_props");
    tap("btn_close");

    // Only the server's record changes here, so the client learns of it through getBag. Attribute
    // 0 then costs the card its first line and logs one problem.
    player().pieces.at(worn(slot)->eid).p1 = 0;
    game().services.get<BagService>().getBag();
    settle();
    tap(piece);
    ASSERT_TRUE(isOpen(route::EquipDetail::name));
    EXPECT_THAT(text("pnl_main"), HasSubstr("装备评分"));
    EXPECT_EQ(text("pnl_props"), before.substr(before.find('\n') + 1));
    EXPECT_THAT(alert(), IsEmpty());
    EXPECT_THAT(problems(), ElementsAre("error: cfg_name has no row 0"));
}

} // namespace
} // namespace ember
