#pragma once

#include "contracts/game_parts.h"
#include "features/advice/commands.h"
#include "kit/component.h"
#include "model/gates.h"
#include "model/mine.h"

namespace ember {

/// The ways from a piece of advice to the feature that it speaks of.
class Errands final : Component {
public:
    explicit Errands(GameParts& game) : Component(game.kit), game_(game) {}

    void watchBattle();
    void sweepBoss();
    void buyCoins();
    void escortCaravan();
    void raidCaravan();
    void climbTower();
    void buySweep();
    void visitShop();
    void research();
    void makeWish();

    void openItems();
    void forge() { openFurnace(true); }
    void smelt() { openFurnace(false); }
    void prayForMedals();
    void openCharacter();
    void advanceMount();
    void combineAura();
    void openPartners();
    void findGems();
    void mergeGems();
    void browseShop();
    void forgeSuit();

private:
    void withGuild(std::function<void(const MyClub&)> onMember);
    void onWorldMap(Callback then);
    void openFurnace(bool forging);

    GameParts& game_;
};

using Errand = void (Errands::*)();

namespace item {
constexpr int medalToken = 54;
} // namespace item

constexpr Amount oreForGem = 60, fragmentsForAura = 20;
/// The advice measures the suits' gate in levels.
constexpr Gate suitLevel{Gate::Measure::Level, gate::suit.value, "人物等级{1}级开启套装打造"};

} // namespace ember
