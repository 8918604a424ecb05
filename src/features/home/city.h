#pragma once

#include "contracts/home.h"
#include "kit/component.h"

namespace ember {

class GameParts;

/// The ground of the home screen, which the player drags, and its eight buildings.
class City final : public Component {
public:
    City(GameParts& game, const Ui& screen);

    Node& widgetOf(Building building) const;
    void visit(Building building);
    void redrawLocks();
    /// Brings the building into view and makes it a button that does nothing itself.
    Node& lendToGuide(Building building);

private:
    void addDecorations();
    void listen();
    void moveTo(double x);
    void enterShop();
    void enterGuild();
    void enterDarkTower();
    void enterArena();
    void enterMine();

    GameParts& game_;
    Ui ui_;
};

} // namespace ember
