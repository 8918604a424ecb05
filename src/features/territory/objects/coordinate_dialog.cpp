/*
 * Takes two typed coordinates, checks them against the map and moves the world map there. Bad
 * input leaves the dialog open with two hints, so the player can correct it.
 */
#include "contracts/game_parts.h"
#include "core/text.h"
#include "engine/widgets/edit_box.h"
#include "features/territory/map/world_map.h"
#include "features/territory/objects/object_dialogs.h"

namespace ember::territory {
namespace {

/// A typed coordinate as a whole number; what is no number reads as 0.
int coordinateOf(const std::string& typed) {
    const auto number = Value(typed).strictNumber();
    // The range is checked before the cast, because converting a double too large for an int is
    // undefined. A fraction is cut: 12.7 becomes 12.
    if (!number || *number < 0 || *number > world::side + 1) return 0;
    return static_cast<int>(*number);
}

} // namespace

CoordinateDialog::CoordinateDialog(GameParts& game) : Dialog(game.kit, "res/ui/throne-coordinate.json") {
    onClick("btn_go", [this] { go(); });
}

void CoordinateDialog::onShow(const route::ThroneCoordinate& args) {
    ui.edit("edit_x").setText(toText(args.x));
    ui.edit("edit_y").setText(toText(args.y));
}

void CoordinateDialog::go() {
    const CellPos to{coordinateOf(ui.edit("edit_x").text()), coordinateOf(ui.edit("edit_y").text())};
    if (!world::onMap(to.x, to.y)) {
        toast(tr("请输入正确的坐标)"));
        toast(tr("(X:1~200,Y:1~200)"));
        return;
    }
    close();
    // The map is looked up at this moment; if no such screen is found, the dialog just closes.
    if (auto* map = kit.screens.find<WorldMap>()) map->goMoveToPos(to);
}

} // namespace ember::territory
