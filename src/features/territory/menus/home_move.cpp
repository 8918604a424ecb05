/*
 * Carries the changes made to a cell once a menu button or a placing tap asks for them: moving the
 * home, activating a gateway and setting down a statue. A home move runs from askMove, which asks
 * the server what stands at the cell, through the preview and a yes/no question to a second
 * request, and ends in moved. Gateway and statue take the same course with fewer steps. State and
 * diamonds change in the reply handlers, so a refused request leaves both as they were. What a
 * handler needs later is captured by value, since menus and map records may change while a request
 * is under way.
 */
#include "contracts/game_parts.h"
#include "engine/widgets/label.h"
#include "features/territory/map/world_map.h"
#include "features/territory/menus/cell_menus.h"
#include "features/territory/menus/commands.h"
#include "features/territory/menus/menu_frame.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember::territory {
namespace {

// The item id under which the tokens are counted for the preview and one is taken after a move
// paid by token.
constexpr int relocationToken = 77;

// The 0 before the number is fixed, so this suits one digit alone: 3 gives res/ui/world/03.png.
// The numbers come from homePicture, which stays within 1 to 5.
std::string pictureOfHome(int number) {
    return "res/ui/world/0" + std::to_string(number) + ".png";
}

} // namespace

// The guild is read when the request goes out and compared when the answer arrives. If something
// stands at the cell, the player gets a message and the menu stays open.
void CellMenus::askMove(Image& inner, const WorldCell& cell) {
    const Amount club = game_.user.clubid;
    requestAlert<CellContent>({cell.x, cell.y},
                              [this, menu = weakOf(inner), cell, club](const CellContent& found) {
                                  if (found.type != cell::empty) return toast(tr("该点存在资源点或者家园"));
                                  // The buttons of empty ground stand on an inner frame, which the preview
                                  // takes the place of.
                                  const auto inner = menu.lock();
                                  // The player may have closed the menu before the answer came.
                                  // The weak reference is then empty and the preview is dropped.
                                  auto* frame = inner ? dynamic_cast<Image*>(inner->parent()) : nullptr;
                                  if (!frame) return;
                                  // Hidden and not removed: the preview is added beside it, in the
                                  // same outer frame.
                                  inner->setVisible(false);
                                  // A player without a guild has the id 0. Without the first test,
                                  // that 0 would match a cell whose cascid is 0 and count as the
                                  // player's own territory.
                                  showMovePreview(*frame, cell, club != 0 && found.cascid == club);
                              });
}

void CellMenus::showMovePreview(Image& frame, const WorldCell& cell, bool inOwnTerritory) {
    const Amount tokens = game_.items.getItemCount(relocationToken);
    // Settled once, here, and handed to the move button, so that the icon, the price and the later
    // confirmation agree even if the token count changes while the preview is open.
    const MovePayment payment = movePaymentOf(inOwnTerritory, state_.freemoveleft, tokens);
    const int picture = homePicture(state_.manorLv);
    const Size room = frame.size();
    auto& home = frame.add<Image>(pictureOfHome(picture));
    home.setName("img_move_home");
    home.setPosition({room.width / 2, room.height / 2 + homePictureRaise(picture)});

    auto& bar = addFrame(frame, "res/ui/images2/img_256.png", {room.width / 2, 0});
    const Size barRoom = bar.size();
    auto& cancel = addBarButton(bar, "res/ui/button/btn_102.png", tr("取消"),
                                {barRoom.width * 0.2, barRoom.height / 2}, 0.6);
    onClick(cancel, [this] { removeMenu(); });
    auto& move = addBarButton(bar, "res/ui/button/btn_104.png", tr("迁移"),
                              {barRoom.width * 0.8, barRoom.height / 2}, 0.6);
    move.setName("btn_move_home");
    onClick(move, [this, cell, payment] { confirmMove(cell, payment); });

    auto& icon =
        bar.add<Image>(payment == MovePayment::Token ? "res/ui/icon/icon_51.png" : "res/ui/icon/icon_02.png");
    icon.setName("img_move_price");
    icon.setPosition({barRoom.width * 0.45, barRoom.height / 2});
    // For a token this shows how many the player owns, 3 for instance, and not the price, which is
    // one token. For diamonds it is the price.
    const std::string price = payment == MovePayment::Free    ? tr("免费")
                              : payment == MovePayment::Token ? Value(tokens).text()
                                                              : Value(homeMoveDiamonds).text();
    auto& label = bar.add<Label>(price, TextStyle{.size = 20, .color = color::white, .outline = 2});
    label.setName("lbl_move_price");
    label.setAnchor({0, 0.5});
    label.setPosition({barRoom.width * 0.45 + icon.size().width / 2 + 4, barRoom.height / 2});
}

void CellMenus::confirmMove(const WorldCell& cell, MovePayment payment) {
    const std::string text =
        payment == MovePayment::Free
            ? tr("确定使用免费机会将家园迁移到X:{2}Y:{3}的位置", homeMoveDiamonds, cell.x, cell.y)
        : payment == MovePayment::Token
            ? tr("确定消耗高级迁城符将家园迁移到X:{1}Y:{2}的位置", cell.x, cell.y)
            : tr("确定消耗{1}钻石将家园迁移到X:{2}Y:{3}的位置", homeMoveDiamonds, cell.x, cell.y);
    alertYesNo({.title = tr("家园迁移"), .message = text, .onYes = [this, cell, payment] {
                    const Params at{cell.x, cell.y};
                    if (payment == MovePayment::Free)
                        return requestAlert<FreeMove>(
                            at, [this, cell](const FreeMove&) { moved(cell, MovePayment::Free, 0); });
                    // Token and diamond moves send the same request, with nothing but the cell.
                    // The payment goes along just for the local accounts kept in moved.
                    requestAlert<MoveHome>(at, [this, cell, payment](const MoveHome& paid) {
                        moved(cell, payment, paid.diamonds);
                    });
                }});
}

// Runs after the server has agreed. The new position is stored before the map is told to refresh
// and turn to the home, so that those calls find it in place.
void CellMenus::moved(const WorldCell& cell, MovePayment payment, Amount diamonds) {
    state_.myPos = cell.pos();
    map_.refreshMapInfo();
    map_.directMyThrone();
    map_.homeMoved();
    // Starts the wait for the next free move again: movePaymentOf gives Free just when
    // freemoveleft is 0 or less.
    if (payment == MovePayment::Free) state_.freemoveleft = freeMoveWait;
    if (payment == MovePayment::Diamonds) {
        // Takes the amount that the server reports, not the homeMoveDiamonds of the preview.
        game_.ledger.addUserUg(-diamonds, SpendReason::MoveHome);
        toast(tr("钻石-{1}", diamonds));
    }
    if (payment == MovePayment::Token) game_.items.reduceItem(relocationToken, 1);
    removeMenu();
}

// The price is written out in the text, apart from the gatewayDiamonds taken below, so the two
// have to be changed together.
void CellMenus::activateGateway(const WorldCell& cell) {
    const Runs text{
        rte(tr("确定花费"), 25, color::white), pictureRun("res/ui/icon/icon_02.png", 30),
        rte(tr("500激活传送门吗？\n"), 25, color::white),
        rte(tr("(传送门激活后同公会成员都能使用,激活效果持续到活动结束。)"), 20, {199, 184, 170})};
    alertYesNo({.title = tr("激活传送门"), .message = text, .onYes = [this, cell] {
                    requestAlert<ActivateGateway>({cell.x, cell.y}, [this, cell](const ActivateGateway&) {
                        // Level 0 is what makes gatewayCell offer the activation. Drawing the cell
                        // at level 1 stops that for the next tap.
                        rebuildAt(cell, 1);
                        removeMenu();
                        game_.ledger.addUserUg(-gatewayDiamonds);
                    });
                }});
}

void CellMenus::rebuildAt(const WorldCell& cell, int level) {
    // Found again by its cell: the map may have merged a newer record meanwhile.
    const WorldCell* drawn = map_.cells().recordAt(cell.pos());
    // The map may no longer hold the cell, and then there is nothing to redraw.
    if (!drawn) return;
    WorldCell record = *drawn;
    record.level = level;
    map_.redrawCell(record);
}

// Any earlier pop-up goes first, so that two never stand at once. The frame stands 50 points above
// the tap, and just the cell's position is kept for the confirmation.
bool CellMenus::onPlacingTap(Vec2 point, const WorldCell& record) {
    removeMenu();
    auto& statue = addFrame(map_.menuLayer(), "res/ui/world/25.png", point + Vec2(0, 50));
    statue.setTag(mapPopupTag);
    statue.setOverlay(true);
    const Size room = statue.size();
    auto& bar = addFrame(statue, "res/ui/images2/img_256.png", {room.width / 2, room.height / 2 - 100});
    bar.setScale(0.9);
    const Size barRoom = bar.size();
    auto& cancel = addBarButton(bar, "res/ui/button/btn_102.png", tr("取消"),
                                {barRoom.width * 0.25, barRoom.height / 2}, 0.7);
    onClick(cancel, [this] { removeMenu(); });
    auto& place = addBarButton(bar, "res/ui/button/btn_104.png", tr("安放"),
                               {barRoom.width * 0.75, barRoom.height / 2}, 0.7);
    onClick(place, [this, cell = record.pos()] { confirmStatue(cell); });
    return true;
}

void CellMenus::confirmStatue(CellPos cell) {
    const CellPos old = state_.oldSculpturePos;
    Params params{cell.x, cell.y, old.x, old.y};
    // The request has two forms. A standing statue sends its old place: from 120, 44 to 60, 36
    // goes as 60, 36, 120, 44. A 0 in either old coordinate means that there is none, and the
    // chosen statue's id goes instead: id 3 gives 60, 36, 3, 0. With no id chosen nothing is sent.
    if (old.x == 0 || old.y == 0) {
        if (state_.sculptureId == 0) return toast(tr("请重新选择雕像"));
        params = {cell.x, cell.y, state_.sculptureId, 0};
    }
    requestAlert<PlaceStatue>(std::move(params), [this](const PlaceStatue&) {
        map_.refreshMapInfo();
        map_.initSculptureing();
    });
}

} // namespace ember::territory
