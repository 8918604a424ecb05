/*
 * Dresses the screen around a fight according to its battle type. The type picks the badge,
 * decides whether the captions name a place or the two heroes, and turns the boss label into a
 * round counter for fights of several rounds. The view keeps no record of the fight: its owner
 * sets the scene first, then the buttons and captions, and clears the background when the fight
 * closes.
 */
#include "features/fight/fight_view.h"

#include "battle/battle_field.h"
#include "model/fixed_tables.h"

namespace ember {
namespace {

using namespace battle;
using enum BattleType;

constexpr double backgroundDrop = 75;

// Pve, PveQuick and Offline have no badge and throw; a type not listed here gets picture 168.
int badgeNumber(BattleType type) {
    switch (type) {
    case Pvb:
    case PvWb: return 13;
    case Pvt: return 19;
    case Pvp:
    case PetVPet:
    case PvSteal:
    case DoTower:
    case CbPvp: return 12;
    case Pet: return 58;
    case RobCar: return 80;
    case Pve:
    case PveQuick:
    case Offline: throw Error("can't find the img of battleType: " + std::string(commandOf(type)));
    default: return 168;
    }
}

std::string captionOf(const RoleData* role) {
    return role ? "Lv." + toText(role->lv) + " " + role->name : "";
}

// Searches from the back of the side. The result points into the vector, so it must not outlive
// it, and is null when nobody has a hero picture.
const RoleData* lastHero(const std::vector<RoleData>& side) {
    const auto found = std::ranges::find_if(side.rbegin(), side.rend(), &RoleData::hasHeroPicture);
    return found == side.rend() ? nullptr : &*found;
}

} // namespace

FightView::FightView(Kit& shared, const ConfigData& tables, Taps taps)
    : View(shared, "res/ui/pvb.json"), tables_(tables) {
    onClick("Button_speed", std::move(taps.speed));
    onClick("Button_chat", std::move(taps.chat));
    onClick("Button_finish", std::move(taps.skip));
}

// What is left of the scene once the margins are taken off, with its origin at the left and bottom
// margins.
Rect FightView::fieldArea() const {
    constexpr Insets margin{135, 20, 195, 20};
    const Rect& scene = kit.stage.sceneArea();
    return {margin.left, margin.bottom, scene.width - margin.left - margin.right,
            scene.height - margin.top - margin.bottom};
}

void FightView::setScene(BattleType type, int mapId) {
    Image& badge = ui.image("Image_battleType");
    // An unplayable type throws here, before the badge or the background has been touched.
    badge.setPicture(numbered("res/ui/images2/img_%d.png", badgeNumber(type)));
    Placement pins = badge.placement();
    pins.y.end = type == Pet ? 80 : 100;
    badge.setPlacement(pins);
    showBackground(root(), getBattleBGImgPath(mapId, type),
                   {0, kit.stage.sceneArea().height - backgroundDrop});
}

void FightView::clearScene() {
    root().removeChildByTag(backgroundTag);
}

// Needs a log with at least one fight. WorldWatch leaves both labels as they were.
void FightView::setCaptions(BattleType type, int mapId, const FightLog& log, const RoleData* boss) {
    if (type == WorldWatch) return;
    const bool hasRounds = type == Pet || type == PetVPet;
    const Fight& first = log.fights.front();
    ui.label("Label_map")
        .setText(isVsBoss(type) || hasRounds ? tr("地图:{1}", placeName(type, mapId))
                                             : captionOf(lastHero(first.players)));
    // The boss label now counts rounds, so a log of three fights starts at round 1 of 3.
    if (hasRounds) return setRound(1, static_cast<int>(log.fights.size()));
    ui.label("Label_bossName").setText(captionOf(isVsBoss(type) ? boss : lastHero(first.enemies)));
}

std::string FightView::placeName(BattleType type, int mapId) const {
    constexpr std::string_view difficulties[] = {"普通", "困难", "噩梦"};
    if (const Value* zone = type == Pet ? tables_.cfgDaily.find(mapId) : nullptr)
        return (*zone)["mname"].text();
    if (type != Pvt) return tables_.getMapName(mapId);
    // The number packs two values: 2003 is floor 3 with difficulty number 2.
    return tr("精英副本{1}层[{2}]", mapId % 1000, tr(numberedName(difficulties, mapId / 1000)));
}

void FightView::setRound(int number, int count) {
    ui.label("Label_bossName").setText(tr("第{1}轮(共{2}轮)", number, count));
}

void FightView::setSpeed(int speed) {
    // Speeds 1 to 3 show btn_06 to btn_08.
    ui.button("Button_speed").setPicture(numbered("res/ui/button2/btn_%02d.png", 5 + speed));
}

void FightView::setButtons(Buttons shown) {
    ui.node("Button_speed").setVisible(shown.speed);
    ui.node("Button_chat").setVisible(shown.chat);
    ui.node("Button_finish").setVisible(shown.skip);
}

} // namespace ember
