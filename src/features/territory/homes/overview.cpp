/*
 * Draws the world small in one layer, built at the first showing and kept. Drags move that layer
 * and centre_ by the same step, and touches are turned back into cells through centre_. Later
 * showings compare castles and homes with what was last shown and change the differences. Castle
 * owners come from the shared map state, homes from a request of their own. A confirmed tap leads
 * to the world map by way of two further requests, for the home and then for the marches.
 */
#include "features/territory/homes/overview.h"

#include <cmath>

#include "contracts/campaign.h"
#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "engine/widgets/label.h"
#include "features/territory/commands.h"
#include "features/territory/marches/commands.h"
#include "features/territory/marches/map_controls.h"
#include "kit/chat_ticker.h"
#include "model/gates.h"
#include "model/guild.h"
#include "model/user.h"

namespace ember::territory {
namespace {

/// Beyond this many points a touch is a drag and no longer a tap.
constexpr double tapSlop = 10;
/// Below this level, a visit to the world may finish a task.
constexpr int worldTaskLevel = 20;
constexpr double frameScale = 0.34;
constexpr int frameSteps = 10;
constexpr int ordersBought = 10;

Vec2 wholeCell(Vec2 cell) {
    return {static_cast<double>(toWhole(cell.x)), static_cast<double>(toWhole(cell.y))};
}

Image& addPiece(Node& parent, const std::string& picture, Vec2 at, double scale = 1) {
    auto& piece = parent.add<Image>(picture);
    piece.setAnchor({0.5, 0.5});
    piece.setPosition(at);
    piece.setScale(scale);
    return piece;
}

} // namespace

Overview::Overview(GameParts& game)
    : Screen(game.kit, "res/ui/throne-smallmap.json"), game_(game), map_(game.services.get<MapState>()) {
    onClick("btn_vit", [this] { buyOrders(); });
    onClick("btn_head", [this] { goToMoveMap(false, {}); });
    onClick("img_chatback", [this] { game_.services.get<ChatService>().toggle(); });
    ui.node("btn_intxy").setVisible(false);
}

Vec2 Overview::viewCentre() const {
    // The width is taken as fixed, with its middle at 320, while the vertical middle follows the
    // height of the scene.
    return {320, kit.stage.sceneArea().height / 2};
}

void Overview::onShow(const route::ThroneSmallMap&) {
    showHeader();
    if (const auto& line = game_.services.get<ChatStream>().newestTickerLine())
        showTickerLine(ui.node("img_chatback"), line->line,
                       ownedBy(lifetime, Callback([this] { game_.services.get<ChatService>().toggle(); })));
    if (first_) return createMap();
    refreshCastles();
    readHomes(false);
    // Set last, because refreshCastles must still see the former guild to know whether markers and
    // borders need new colours.
    oldClubid_ = game_.user.clubid;
}

void Overview::showHeader() {
    const ThroneRes& res = game_.user.throneRes;
    ui.label("lbl_wheat").setText(tr("{1}", res.food));
    ui.label("lbl_wood").setText(tr("{1}", res.wood));
    ui.label("lbl_Fe").setText(tr("{1}", res.iron));
    ui.label("lbl_vit").setText(tr("{1}/100", game_.user.thronePower));
}

void Overview::createMap() {
    first_ = false;
    centre_ = viewCentre();
    auto& layer = ui.node("pnl_smallMap").add<Node>();
    // The world is larger than the screen, and drags bring the rest into view.
    layer.setPans({true, true});
    // Must be set before the steps below, which reach the layer through this weak reference.
    layer_ = weakOf(layer);
    addBackground();
    addCastles();
    readHomes(true);
    listen();
}

void Overview::addBackground() {
    auto layer = layer_.lock();
    auto& back = layer->add<Node>();
    // With this node at the view's centre, the offsets below count from the middle of the world.
    back.setPosition(viewCentre());
    // Nine tiles form a diamond, as both indices less 2 run from −1 to 1: i = 1, j = 1 lies at
    // (−434, 0), and i = 1, j = 3 at (0, −216).
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            addPiece(back, "res/ui/images2/img_135.png",
                     {217.0 * (i - 2) + 217.0 * (j - 2), 108.0 * (i - 2) - 108.0 * (j - 2)});
    const auto terrain = [](int number) { return "res/terrain/" + std::to_string(number) + ".png"; };
    // Each step sets one piece on each of the four sloping sides, from (651, 32) at k = 1 to (66,
    // 320) at k = 10, with the signs choosing the side. A negative scale turns the picture half
    // round for the opposite side, and k % 2 alternates between two pictures.
    for (int k = 1; k <= frameSteps; ++k) {
        const double a = 651 - 65.0 * (k - 1), b = 32.0 * k;
        addPiece(back, terrain(10001 + k % 2), {-a, -b}, frameScale);
        addPiece(back, terrain(10001 + k % 2), {a, b}, -frameScale);
        addPiece(back, terrain(10003 + k % 2), {a, -b}, -frameScale);
        addPiece(back, terrain(10003 + k % 2), {-a, b}, frameScale);
    }
    // The four corners, where the sloping sides meet, close the frame.
    addPiece(back, terrain(10005), {-715, 0}, frameScale);
    addPiece(back, terrain(10005), {715, 0}, -frameScale);
    addPiece(back, terrain(10006), {0, -352}, frameScale);
    addPiece(back, terrain(10006), {0, 352}, -frameScale);
}

void Overview::addCastles() {
    auto layer = layer_.lock();
    const CastleOwners owners = mapOwners();
    const Amount guild = game_.user.clubid;
    const OverviewProjection projection = placed();
    // Borders and markers use the same projection, for the undragged middle, so they fit together
    // and move as one with the layer.
    borders_.draw(*layer, owners, guild, [&projection](Vec2 cell) { return projection.toScreen(cell); });
    for (const auto& [id, owner] : owners) {
        const Vec2 cell{owner.pos.x, owner.pos.y};
        auto& mark = addPiece(*layer, castleMarkPicture(owner.cid, guild), projection.toScreen(cell));
        mark.setZOrder(1);
        // The level stands on a plate under the castle, not over its walls.
        auto& plate = mark.add<Image>("res/ui/territory/level_plate.png");
        plate.setAnchor({0.5, 1});
        plate.setPosition({mark.size().width / 2, -1});
        // The level shown is the hundreds of the castle's id: 305 gives 3.
        auto& tier = plate.add<Label>(std::to_string(id / 100),
                                      TextStyle{.size = 16, .color = color::white, .outline = 2});
        tier.setAnchor({0.5, 0.5});
        tier.setPosition({plate.size().width / 2, plate.size().height / 2});
        onClick(mark, [this, cell] {
            if (isOnMap(cell)) askToGo(cell);
        });
        // Keyed by cell, as refreshCastles and castleMarkOf look the marker up that way.
        castleMarks_[overviewKey(owner.pos.x, owner.pos.y)] = weakOf(mark);
        owners_[id] = owner;
    }
    oldClubid_ = guild;
}

// Existing markers keep their place and get at most a new picture. An owner going from 5 to 7
// changes that castle's marker; a change of the player's guild changes them all, since the picture
// depends on both.
void Overview::refreshCastles() {
    const CastleOwners owners = mapOwners();
    const Amount guild = game_.user.clubid;
    for (const auto& [id, owner] : owners) {
        const auto found = castleMarks_.find(overviewKey(owner.pos.x, owner.pos.y));
        if (found == castleMarks_.end()) continue;
        const auto before = owners_.find(id);
        if (before != owners_.end() && before->second.cid == owner.cid && guild == oldClubid_) continue;
        if (auto mark = found->second.lock()) mark->setPicture(castleMarkPicture(owner.cid, guild));
    }
    owners_ = owners;
    // Takes the new owners but still the former guild, which onShow replaces only after this
    // returns.
    borders_.recolour(owners_, oldClubid_, guild);
}

void Overview::readHomes(bool first) {
    auto onRefused = first ? ReplyHandler{} : ReplyHandler{unmentioned};
    request<GuildHomes>({},
                        [this, first](const GuildHomes& homes) {
                            const auto marks = overviewMarks(homes, map_.myPos.x, map_.myPos.y,
                                                             postOf(game_.user.postid) == Post::Leader);
                            // With both tables emptied, showHomes finds nothing to compare with
                            // and places every mark anew.
                            if (first) {
                                for (auto& [key, mark] : homeMarks_)
                                    if (auto node = mark.lock()) node->removeFromParent();
                                homeMarks_.clear();
                                shownMarks_.clear();
                            }
                            showHomes(marks);
                        },
                        {Loading::AtOnce, std::move(onRefused)});
}

void Overview::showHomes(const OverviewMarks& marks) {
    // The loop walks shownMarks_ and erases from homeMarks_, so its own iterator stays valid;
    // shownMarks_ is replaced once both loops are done.
    for (const auto& [key, mark] : shownMarks_) {
        if (marks.contains(key)) continue;
        if (auto node = homeMarks_[key].lock()) node->removeFromParent();
        homeMarks_.erase(key);
    }
    for (const auto& [key, mark] : marks) {
        const auto before = shownMarks_.find(key);
        // A mark is placed if its key is new or its kind has changed; otherwise the marker on the
        // layer stays untouched.
        if (before == shownMarks_.end() || before->second.kind != mark.kind) placeHome(mark);
    }
    shownMarks_ = marks;
}

void Overview::placeHome(const OverviewMark& mark) {
    auto layer = layer_.lock();
    if (!layer) return;
    const int key = overviewKey(mark.x, mark.y);
    // A marker already standing on this cell goes first, so that a changed kind does not leave two
    // on top of each other.
    if (auto old = homeMarks_[key].lock()) old->removeFromParent();
    const Vec2 cell{mark.x, mark.y};
    // Uses placed() and not centre_: the layer's own position already carries the drags, and
    // centre_ would count them twice.
    auto& marker = addPiece(*layer, homeMarkPicture(mark.kind), placed().toScreen(cell));
    marker.setZOrder(homeMarkDepth(mark.kind));
    if (mark.own) {
        auto& overlay = marker.add<Image>("res/ui/images2/img_131.png");
        overlay.setAnchor({0.5, 0.5});
        overlay.setPosition({8, 14});
        overlay.setZOrder(6);
    }
    // A marker asks for its own cell, wherever on the picture it was touched.
    onClick(marker, [this, cell] {
        if (isOnMap(cell)) askToGo(cell);
    });
    homeMarks_[key] = weakOf(marker);
}

void Overview::listen() {
    Node& panel = ui.node("pnl_smallMap");
    panel.listen(TouchListener{
        .began =
            [this, &panel](const Touch& touch) {
                // The cell is fixed at the start of the press. It is worked out with centre_,
                // because the touch is measured on the panel, which stays put while the layer
                // moves.
                press_ = {{}, true, OverviewProjection{centre_}.toCell(panel.toLocal(touch.position))};
                return true;
            },
        .moved =
            [this](const Touch& touch) {
                // The steps are summed with their signs, so a small tremble cancels out. A total
                // of 6 across and 5 down makes 11 and ends the tap, and coming back does not
                // restore it.
                press_.moved = press_.moved + touch.delta();
                if (std::abs(press_.moved.x) + std::abs(press_.moved.y) > tapSlop) press_.isTap = false;
                // Runs for moves within the slop too; the tap still goes to the cell noted when
                // the press began.
                drag(touch.delta());
            },
        .ended =
            [this](const Touch&) {
                if (press_.isTap && isOnMap(press_.cell)) askToGo(wholeCell(press_.cell));
            },
        .swallows = true});
}

void Overview::drag(Vec2 step) {
    // The same limited step goes to the layer and to centre_. If one took the raw step, taps would
    // hit other cells than those shown.
    const Vec2 held = OverviewProjection{centre_}.clampStep(step, 2 * viewCentre().y);
    if (auto layer = layer_.lock()) layer->setPosition(layer->position() + held);
    centre_ = centre_ + held;
}

void Overview::askToGo(Vec2 cell) {
    const Amount x = toWhole(cell.x), y = toWhole(cell.y);
    alertYesNo({.title = tr("前往"),
                .message = AlertText(rte(tr("前往X:{1},Y:{2}", x, y), 25, color::white)),
                .onYes = [this, cell = CellPos{static_cast<int>(x), static_cast<int>(y)}] {
                    goToMoveMap(true, cell);
                }});
}

// An unknown castle, one without a marker and one whose marker has gone all give the empty string.
std::string Overview::castleMarkOf(int castle) const {
    const auto site = castleById(castle);
    if (!site) return "";
    const auto found = castleMarks_.find(overviewKey(site->cell.x, site->cell.y));
    const auto mark = found == castleMarks_.end() ? nullptr : found->second.lock();
    return mark ? mark->picture() : "";
}

CastleOwners Overview::mapOwners() const {
    // Gives a copy, and an empty table while no owners have been fetched.
    return map_.oldClubData.value_or(CastleOwners{});
}

// The way to the world map passes the gate, then the home, then the marches. An unbuilt home leads
// to the building site instead, and the requested jump is then dropped.
void Overview::goToMoveMap(bool jump, CellPos cell) {
    game_.services.get<ShellService>().setNewThrone(false);
    if (!game_.passes(gate::manor.saying("击杀第{1}个BOSS开启家园"))) return;
    requestAlert<MyManor>({}, [this, jump, cell](const MyManor& read) {
        if (!read.home.isBuilt()) return switchTo(route::ThroneMy{read.home});
        game_.user.throneRes = storesOf(read.home.manor);
        requestAlert<OwnMarches>({}, [this, jump, cell, manor = read.home.manor](const OwnMarches& own) {
            // Noted only when the switch is certain, so that a refusal on the way leaves no jump
            // waiting for a later showing.
            if (jump) map_.needMovePos = cell;
            switchTo(route::ThroneMap{own.marches, manor});
            if (game_.user.ulv < worldTaskLevel) game_.services.get<CampaignService>().refreshtask();
        });
    });
}

void Overview::buyOrders() {
    if (game_.user.thronePower >= MapControls::fullOrders) return toast(tr("当前军令充沛，无法购买"));
    // The price is fixed as the dialog opens, from the purchases made so far: with 3 made, the
    // next costs 20.
    const int price = orderPrice(map_.powerBuy);
    alertYesNo(
        {.title = tr("购买军令"), .message = tr("确定消耗{1}钻石购买10点军令", price), .onYes = [this] {
             requestAlert<BuyOrders>({}, [this](const BuyOrders&) {
                 // Count, orders and label change only once the server has accepted; the higher
                 // count can raise the price of the next purchase.
                 ++map_.powerBuy;
                 game_.user.thronePower += ordersBought;
                 ui.label("lbl_vit").setText(tr("{1}/100", game_.user.thronePower));
             });
         }});
}

} // namespace ember::territory
