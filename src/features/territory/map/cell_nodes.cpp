/*
 * Turns map cells into scene nodes. make() sends bosses and statues to builders of their own;
 * other drawn types get a picture or a skeleton animation first, then name plates, a level badge
 * and state marks laid over it. The small tables at the top choose picture, badge place and
 * animation by cell type, and a type they don't list gets none or the default. Ownership is worked
 * out by comparing the cell's uid and cid with the current player's. The nodes are returned
 * unplaced, and a boss's figure is returned beside its node to be kept alive with it.
 */
#include "features/territory/map/cell_nodes.h"

#include "battle/role.h"
#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "engine/scene/skeleton.h"
#include "engine/widgets/label.h"
#include "features/territory/map/map_state.h"
#include "kit/animation.h"
#include "kit/kit.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember::territory {
namespace {

using namespace world::cell;

constexpr Color badgeColor{199, 184, 170};
constexpr Color gold{255, 215, 0};
constexpr Color green{0, 255, 0};
constexpr double superScale = 1.5;
// Marks the skeleton among a node's children, so that addAnimation() can remove an earlier one
// before adding its own.
constexpr int armatureTag = 9999;

const std::string plate = "res/ui/images2/img_253.png";
const std::string badge = "res/ui/images2/img_254.png";

/// The picture of a cell that shows one of its own.
int pictureOf(const WorldCell& cell) {
    constexpr int homePictures = 5;
    constexpr int castlePictures = 10;
    switch (cell.type) {
    // Homes have five pictures: level 0 shows the first, and level 9 the fifth.
    case home: return std::clamp(cell.level, 1, homePictures);
    // Castle pictures follow from 10 upwards, so level 3 is picture 13. The level isn't clamped
    // here, unlike a home's.
    case castle: return cell.level + castlePictures;
    case food: return 21;
    case wood: return 22;
    case iron: return 24;
    case superFood: return 32;
    case superWood: return 33;
    case superIron: return 34;
    case resourceFlag: return 35;
    default: return 0;
    }
}

// The super kinds are kept apart: they are drawn larger and carry no level badge, while
// addPlates() treats both groups alike.
bool isField(int type) {
    return type == food || type == wood || type == iron;
}
bool isSuper(int type) {
    return type == superFood || type == superWood || type == superIron;
}

/// Where the level badge sits, from the picture's centre.
std::optional<Vec2> badgeOffset(int type) {
    if (isField(type)) return Vec2(-70, -40);
    if (type == castle) return Vec2(-212, -53);
    if (type == catapult) return Vec2(-96, -53);
    if (type == home) return Vec2(-66, -53);
    // No offset means no badge; make() relies on this to skip it.
    return std::nullopt;
}

// The two names are animations inside the skeleton: still for level 0 and active for other levels.
// Both are null where the skeleton has just one to play, and then it is started by index 0.
struct Armature {
    const char* name;
    Vec2 at;
    const char* still;
    const char* active;
};

std::optional<Armature> armatureOf(int type) {
    if (type == gateway)
        return Armature{"world_transport", {5, -50}, "world_transport_0", "world_transport_1"};
    if (type == flag) return Armature{"world_flag1", {0, -90}, nullptr, nullptr};
    if (type == catapult)
        return Armature{"world_Catapult", {17, -40}, "world_toushiche_0", "world_toushiche_1"};
    return std::nullopt;
}

} // namespace

CellNodes::CellNodes(GameParts& game) : game_(game) {}

Ptr<Node> CellNodes::picture(const std::string& file) const {
    return std::make_shared<Sprite>(game_.kit.stage, file);
}

std::optional<CellNode> CellNodes::make(const WorldCell& cell) const {
    // The order matters: these types return before pictureOf() is asked, which has no number for
    // them and would give 0, the ground picture.
    if (cell.type == empty || cell.type == treasure) return std::nullopt;
    if (cell.type == boss) return makeBoss(cell);
    if (cell.type == statue) return CellNode{makeStatue(cell), {}};
    auto node = std::make_shared<Node>(game_.kit.stage);
    // A castle part gets a bare node rather than none, so the caller still has something to hold
    // for that cell although nothing is drawn.
    if (cell.type == castlePart) return CellNode{node, {}};
    if (armatureOf(cell.type)) {
        addAnimation(*node, cell);
    } else {
        // Must come before the plates, badge and marks, because addMarks() takes the first child
        // to be the picture and measures it.
        node->attach(picture(worldPicture(pictureOf(cell))));
    }
    addPlates(*node, cell);
    addClubPlate(*node, cell);
    if (const auto at = badgeOffset(cell.type)) addBadge(*node, *at, cell.level);
    // Scales the whole node, so plates and marks grow and move with it: a plate set 75 below the
    // centre of a super field ends up 112.5 below.
    if (isSuper(cell.type) || cell.type == resourceFlag) node->setScale(superScale);
    if (cell.type == home || cell.type == castle) addMarks(*node, cell);
    return CellNode{node, {}};
}

void CellNodes::addAnimation(Node& node, const WorldCell& cell) const {
    constexpr double armatureScale = 1.5;
    // Dereferenced without a check, so this may be called only for types that armatureOf() knows;
    // make() tests that first.
    const Armature armature = *armatureOf(cell.type);
    node.removeChildByTag(armatureTag);
    auto& skeleton = node.add<Skeleton>("res/effects/" + std::string(armature.name) + ".skeleton.json");
    skeleton.setTag(armatureTag);
    skeleton.setScale(armatureScale);
    skeleton.setPosition(armature.at);
    if (armature.still) {
        skeleton.play(cell.level == 0 ? armature.still : armature.active);
    } else {
        skeleton.play(0);
    }
}

// The parameter hides the colour of the same name, which is why the colour is written with its
// full namespace below. The plate is returned so that a caller can place more text relative to it.
Node& CellNodes::addPlate(Node& node, Vec2 at, const std::string& text, bool gold) const {
    constexpr double plateText = 25;
    auto& back = node.add<Sprite>(plate);
    back.setPosition(at);
    auto& label = back.add<Label>(
        text,
        TextStyle{.size = plateText, .color = gold ? ::ember::territory::gold : color::white, .outline = 2});
    label.setPosition(back.size().center());
    return back;
}

void CellNodes::addPlates(Node& node, const WorldCell& cell) const {
    // A cell without a player's name gets no plate and no ownership mark either, since both are
    // added below.
    if (cell.uname.empty()) return;
    const bool own = cell.uid == game_.user.uid;
    const bool field = isField(cell.type) || isSuper(cell.type);
    // The name sits 90 under a home's centre, 75 under a field's, and on the centre for other
    // types.
    const double below = cell.type == home ? 90 : field ? 75 : 0;
    addPlate(node, {0, -below}, cell.uname, own);
    if (cell.type == home && !cell.cname.empty()) {
        constexpr double tagText = 22;
        auto& tag =
            node.add<Label>("[" + cell.cname + "]", TextStyle{.size = tagText, .color = green, .outline = 2});
        tag.setPosition({0, -120});
    }
    if (!field) return;
    const Vec2 markAt{0, 50};
    // Three cases: the player's own field has an animated mark, a clubmate's has one picture, and
    // another player's has the other. A field with uid 0 outside the player's club has none.
    if (own) {
        Sprite& mark =
            ember::addAnimation(node, {"res/effects/chutou.plist", "chutou1_%03d.png", 10}, Blend::Normal);
        mark.setPosition(markAt);
    } else {
        // Club id 0 means no club. Without the first test, a player with no club would match each
        // cell whose cid is 0.
        const bool ours = game_.user.clubid != 0 && cell.cid == game_.user.clubid;
        if (ours || cell.uid != 0)
            node.add<Sprite>(ours ? "res/ui/images2/img_265.png" : "res/ui/images2/img_266.png")
                .setPosition(markAt);
    }
}

// Only castles, flags and catapults get a club plate, each at a height that suits its picture. A
// home shows its club in addPlates() as a plain label instead.
void CellNodes::addClubPlate(Node& node, const WorldCell& cell) const {
    if (cell.cname.empty()) return;
    Vec2 at;
    if (cell.type == castle) {
        at = {0, -165};
    } else if (cell.type == flag) {
        at = {0, -130};
    } else if (cell.type == catapult) {
        at = {0, -90};
    } else {
        return;
    }
    addPlate(node, at, cell.cname, game_.user.clubid != 0 && cell.cid == game_.user.clubid);
}

void CellNodes::addBadge(Node& node, Vec2 at, int level) const {
    constexpr double badgeText = 18;
    auto& back = node.add<Sprite>(badge);
    back.setPosition(at);
    back.add<Label>(std::to_string(level), TextStyle{.size = badgeText, .color = badgeColor})
        .setPosition(back.size().center());
}

void CellNodes::addMarks(Node& node, const WorldCell& cell) const {
    const Node* shown = node.children().empty() ? nullptr : node.children().front().get();
    // The upper edge of the picture, measured from its centre: a picture 200 high gives 100, which
    // puts the fight at 100 and the shield at 60. With no child it falls back to 0.
    const double top = shown ? shown->size().height / 2 : 0;
    if (cell.fire != 0 && cell.type == home)
        ember::addAnimation(node, {"res/effects/catch_fire.plist", "catch fire_%03d.png", 12});
    if (cell.rob != 0)
        ember::addAnimation(node, {"res/effects/fighting.plist", "Fighting_%03d.png", 12})
            .setPosition({0, top});
    if (cell.protect != 0) {
        constexpr double homeShield = 0.55;
        auto& shield = node.add<Sprite>("res/ui/images2/img_287.png");
        shield.setPosition({0, top - 40});
        shield.setScale(cell.type == castle ? 1 : homeShield);
    }
}

void showFightingTransition(Node& root) {
    // The frames were drawn for a window of 320 × 568.
    constexpr Size drawnFor{320, 568};
    // Width and height are scaled separately so that the effect covers the whole window: 640 ×
    // 1136 gives 2 and 2, while other proportions stretch the frames. The anchor in the corner
    // makes it grow from the origin.
    const Size window = root.stage().sceneArea().size();
    Sprite& effect =
        ember::addAnimation(root, {"res/battle/effect2/effect_1001.plist", "effect_1001/%d", 16, 1});
    effect.setAnchor({0, 0});
    effect.setPosition({0, 0});
    effect.setScale(Vec2(window.width / drawnFor.width, window.height / drawnFor.height));
}

std::shared_ptr<battle::Role> createRole(Stage& stage, const Value* bossRow) {
    if (!bossRow) return nullptr;
    battle::RoleData data{
        .name = (*bossRow)["name"].text(), .isBoss = true, .picIndex = (*bossRow)["picindex"].integer()};
    return std::make_shared<battle::Role>(stage, battle::Side::Player, data);
}

CellNode CellNodes::makeBoss(const WorldCell& cell) const {
    auto node = std::make_shared<Node>(game_.kit.stage);
    auto role = createRole(game_.kit.stage, game_.tables.cfgWBoss.find(cell.bossid));
    // A boss missing from the table has no figure, but the cell still gets its node and level
    // badge.
    if (role) {
        role->addToScene(*node);
        role->setPosition({0, -40});
        // A negative horizontal scale mirrors the figure. The sign goes on the body alone, so the
        // bar and badge on the cell's node are not flipped.
        const double facing = bossMirrored(cell.x, cell.y) ? -1 : 1;
        role->body().setScale(Vec2(1.4 * facing, 0.7));
        role->showIdleAnimation();
    }
    constexpr int greatBoss = 90;
    if (cell.bossid == greatBoss) {
        constexpr double backWidth = 230, frontWidth = 190, above = 107;
        const auto [most, left] = bossHitPoints(cell.level, cell.temphp);
        auto& back = node->add<Sprite>("res/ui/images2/img_49.png");
        back.setTag(106);
        back.setPosition({0, above});
        back.setScale(Vec2(backWidth / std::max(1.0, back.size().width), 1));
        // Health is in ten-thousandths: 5000 gives a width of 95 out of 190. The front then sits
        // at -(190 - 95) / 2 = -47.5, so its left edge stays at -95 and the bar empties towards
        // the left. The std::max calls keep a picture of no width from dividing by zero and a
        // negative health from flipping the bar.
        const double width = frontWidth * static_cast<double>(cell.temphp) / 10000;
        auto& front = node->add<Sprite>("res/ui/images2/img_07.png");
        front.setTag(105);
        front.setScale(Vec2(std::max(0.0, width) / std::max(1.0, front.size().width), 1));
        front.setPosition({-(frontWidth - width) / 2, above});
        front.setVisible(cell.temphp > 0);
        auto& label = node->add<Label>(std::to_string(left) + "/" + std::to_string(most),
                                       TextStyle{.size = 18, .outline = 2});
        label.setTag(103);
        label.setPosition({0, above});
    }
    addBadge(*node, {-80, -40}, cell.level);
    // The role is passed on as the keeper, because the local pointer ends here while the figure's
    // picture stays on the node.
    return {node, role};
}

Ptr<Node> CellNodes::makeStatue(const WorldCell& cell) const {
    auto node = std::make_shared<Node>(game_.kit.stage);
    auto& statue = node->add<Sprite>(worldPicture(25));
    addBadge(*node, {30, 30}, cell.level);
    const std::string name = statueName(game_.services.get<MapState>(), cell) + game_.kit.tr("的雕像");
    // Placed 10 below the statue's lower edge: a picture 200 high gives -110. The club tag is set
    // 34 below that, at -144, so it follows the plate whatever the height.
    Node& plateNode = addPlate(*node, {0, -statue.size().height / 2 - 10}, name, false);
    constexpr double tagText = 22;
    node->add<Label>(game_.kit.tr("[{1}]", cell.cname),
                     TextStyle{.size = tagText, .color = green, .outline = 2})
        .setPosition({0, plateNode.position().y - 34});
    return node;
}

Ptr<Node> CellNodes::makeTerrain(const TerrainPiece& piece) const {
    auto node = picture(piece.picture);
    node->setScale(piece.scale);
    return node;
}

Ptr<Node> CellNodes::makeGround() const {
    return picture(worldPicture(0));
}

// Tests where the step would take the tile and shifts it by a whole span first, then adds the
// step, so no distance is lost in the wrap. At x 1490 with a step of 20 it would reach 1510, so it
// goes to -310 and lands on -290. Each axis is handled separately, and the lower bound depends on
// the window's height.
void CellNodes::moveGround(Node& tile, Vec2 step, double windowHeight) {
    constexpr double right = 1500, left = -860, across = 1800, top = 2250, down = 2700;
    Vec2 at = tile.position();
    if (at.x + step.x >= right) at.x -= across;
    if (at.x + step.x <= left) at.x += across;
    if (at.y + step.y >= top) at.y -= down;
    if (at.y + step.y <= windowHeight - top) at.y += down;
    tile.setPosition(at + step);
}

Ptr<Node> CellNodes::makeBlank(const WorldCell* cell) const {
    // A null cell counts as free, just like one of type empty. A treasure spot counts as occupied
    // here, although make() draws nothing for it.
    if (cell && cell->type != empty) return nullptr;
    constexpr double blankScale = 1.4;
    auto node = picture(worldPicture(23));
    node->setScale(blankScale);
    return node;
}

} // namespace ember::territory
