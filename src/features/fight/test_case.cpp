/*
 * Puts single parts of the battle engine on the running scene, or sends sample fights through the
 * fight service. The first group works on the scene directly, and what it returns or tags decides
 * how long it stays. The second group uses the same service as the game, so a sample fight
 * replaces one that is being shown.
 */
#include "features/fight/test_case.h"

#include "battle/canned_logs.h"
#include "battle/fight_log.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "engine/scene/particles.h"
#include "kit/animation.h"
#include "kit/kit.h"
#include "model/user.h"

namespace ember::testcase {
namespace {

using namespace battle;

// Both role tests share this rider and differ only in what they make it show.
std::unique_ptr<Role> addRider(GameParts& game) {
    auto role = std::make_unique<Role>(game.kit.stage, Side::Enemy, RoleData{.picIndex = 13005, .horse = 1});
    role->addToScene(game.kit.stage.scene());
    role->setPosition({250, 500});
    return role;
}

// Supplies the onFinish that start() demands. The log is captured by reference and must outlive
// the fight.
FightCallbacks logging(const Log& log) {
    return {[&log] { log("pvp replay start"); }, [&log](const auto&) { log("pvp replay finish"); }};
}

} // namespace

std::unique_ptr<Role> testDeadFrame(GameParts& game) {
    auto role = addRider(game);
    role->showDeadFrame();
    return role;
}

std::unique_ptr<Role> testRoleAnimation(GameParts& game) {
    auto role = addRider(game);
    role->showIdleAnimation();
    return role;
}

void testAnimation(GameParts& game) {
    constexpr Size drawnFor{320, 568};
    Node& scene = game.kit.stage.scene();
    Sprite& sprite =
        addAnimation(scene, {"res/battle/effect2/effect_1001.plist", "effect_1001/%d", 16, 1}, Blend::Normal);
    // The effect is stretched on each axis by itself to fill the scene: 640 by 1136 gives a scale
    // of 2 both ways.
    sprite.setScale({scene.size().width / drawnFor.width, scene.size().height / drawnFor.height});
    sprite.setZOrder(1000);
}

Node& testParticles(GameParts& game) {
    constexpr int layerTag = 12312;
    Node& scene = game.kit.stage.scene();
    // Takes away the layer of an earlier call, so repeated calls replace the particles instead of
    // piling them up.
    scene.removeChildByTag(layerTag);
    Node& layer = scene.add();
    layer.setTag(layerTag);
    layer.setZOrder(100);
    layer.attach(ParticleEmitter::start(game.kit.stage, "res/particles/flower.plist"))
        .setPosition(scene.size().center());
    return layer;
}

void playCannedFight(GameParts& game) {
    // Goes straight to start2, which needs no request and accepts empty callbacks.
    game.services.get<FightService>().start2(game.lifetime, BattleType::Pvb, 1,
                                             FightAnswer::read(game.tables, cannedBossFight()), {});
}

void testFightingReplay(GameParts& game) {
    game.services.get<FightService>().start(
        game.lifetime, {.type = BattleType::PvpReplay, .mapId = 1, .index = 1}, logging(game.kit.engine.log));
}

void testRobbery(GameParts& game, Amount enemyUid) {
    game.kit.engine.log("doPVP2, mapid=" + toText(game.user.mapid) + ", enemyUid=" + toText(enemyUid));
    // The map is the user's current one, so the request depends on where the player stands.
    game.services.get<FightService>().start(
        game.lifetime, {.type = BattleType::RobCar, .mapId = game.user.mapid, .enemyUid = enemyUid},
        logging(game.kit.engine.log));
}

} // namespace ember::testcase
