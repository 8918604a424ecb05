/*
 * Drives the bar of navigation buttons: a click switches the screen or asks a service to open one,
 * and clears marks or badges on the button as it goes. The manor and partner buttons follow their
 * gates, both for the lock picture and for the click. Guide badges are addressed by key and reach
 * their button through buttonOf.
 */
#include "features/shell/bottom_bar.h"

#include "contracts/campaign.h"
#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/partners.h"
#include "contracts/shell.h"
#include "contracts/territory.h"
#include "contracts/tutorials.h"
#include "kit/animation.h"
#include "model/gates.h"
#include "model/item_store.h"
#include "model/user.h"

namespace ember {
namespace {

// Guide keys differ from widget names: "partner" sits on btn_hire and "role" on btn_equip. The
// throne button has no key, so setGuideIcon cannot reach it.
constexpr std::pair<std::string_view, std::string_view> buttonsByKey[] = {
    {"battle", "btn_battle"}, {"main", "btn_main"}, {"partner", "btn_hire"}, {"role", "btn_equip"}};

constexpr Vec2 badgePosition{96, 98};

} // namespace

BottomBar::BottomBar(GameParts& game) : View(game.kit, "res/ui/main_btn.json"), game_(game) {
    onClick("btn_main", [this] {
        switchTo(route::MainUI{});
        removeGuideIcon("main");
    });
    onClick("btn_equip", [this] { openCharacter(); });
    onClick("btn_throne", [this] { openTerritory(); });
    onClick("btn_hire", [this] { openPartners(); });
    onClick("btn_battle", [this] {
        switchTo(route::BattleUI{});
        removeGuideIcon("battle");
    });

    // A gate that opens later shows on the bar only after another call of refreshLocks.
    refreshLocks();
    for (const char* mark : {"img_new_hire", "img_new_equip", "img_new_throne"})
        badge::addSparkle(ui.node(mark));
    addAnimation(ui.in("btn_battle").node("img_icon"), {"res/effects/combat.plist", "combat1_%03d.png", 10},
                 Blend::Normal);
    checkMaxBag();
}

void BottomBar::refreshLocks() {
    ui.node("img_manorlock").setVisible(!gate::manor.isOpen(game_.user));
    ui.node("img_partnerlock").setVisible(!gate::partner.isOpen(game_.user));
}

void BottomBar::checkMaxBag() {
    const int count = game_.items.bagNum();
    kit.engine.log("bag count: " + toText(count));
    // The limit itself counts as full: with user.bag at 50, a count of 50 passes the test and 49
    // does not.
    if (count >= game_.user.bag) game_.services.get<ShellService>().setGuide("delequipnew");
}

void BottomBar::setNewEquip(bool isNew) {
    // The mark yields to a guide badge on the same button, except while the new player guide runs;
    // then both may show.
    const bool badgeTakesItsPlace =
        checkGuideIcon("role") && !game_.services.get<TutorialService>().isNewPlayerGuideRunning();
    ui.node("img_new_equip").setVisible(isNew && !badgeTakesItsPlace);
}

void BottomBar::setNewPartnerEquip(bool isNew) {
    // On a locked button the mark stays hidden even when it is asked for.
    ui.node("img_new_hire").setVisible(isNew && gate::partner.isOpen(game_.user));
}

Node* BottomBar::buttonOf(std::string_view key) const {
    for (const auto& [each, button] : buttonsByKey) {
        if (each == key) return &ui.node(button);
    }
    // Null makes the badge methods do nothing for a foreign key, so callers need not test it
    // first.
    return nullptr;
}

void BottomBar::setGuideIcon(std::string_view key) {
    kit.engine.log("guide badge: " + std::string(key));
    if (Node* button = buttonOf(key)) badge::show(*button, badgePosition);
}

void BottomBar::removeGuideIcon(std::string_view key) {
    if (Node* button = buttonOf(key)) badge::remove(*button);
}

bool BottomBar::checkGuideIcon(std::string_view key) const {
    const Node* button = buttonOf(key);
    return button && badge::isOn(*button);
}

void BottomBar::openCharacter() {
    setNewEquip(false);
    switchTo(route::EquipUI{});
    removeGuideIcon("role");
}

void BottomBar::openTerritory() {
    setNewThrone(false);
    if (game_.passes(gate::manor)) game_.services.get<TerritoryService>().openWorldMap();
}

void BottomBar::openPartners() {
    // A refusal ends here, so the mark and the badge stay for a later click.
    if (!game_.passes(gate::partner)) return;
    game_.services.get<PartnerService>().openScreen({1, 2});
    setNewPartnerEquip(false);
    // The badge is read before it is removed, because it decides whether the partner guide
    // follows. Without one, the screen opens alone.
    if (!checkGuideIcon("partner")) return;
    removeGuideIcon("partner");
    game_.services.get<ShellService>().showGuide("partner");
}

} // namespace ember
