#pragma once

#include "battle/role.h"
#include "features/equipment/character_tab.h"
#include "kit/component.h"

namespace ember {
class GameParts;

namespace equipment {
struct Mount;
}

/// "res/riding/07.png".
std::string mountPicture(int grade);

/// The character screen's mount with its attributes, and riding it.
class MountTab final : Component {
public:
    MountTab(GameParts& game, TabHost& host, Ui panel);

    void open(bool guiding);
    /// Fetches the mount and redraws the tab, whatever the reply.
    void load();
    /// Reads the combat power anew before the screen is redrawn.
    void refreshWithPower();
    void showSummary();
    /// The hero as it goes into its fights, on the mount or on foot.
    void showFigure();

private:
    void store(const equipment::Mount& mount);
    void refreshView();
    void drawMount();
    const Value* mountRow() const;
    void openAdvance();
    void rideOrDismount();

    GameParts& game_;
    TabHost& host_;
    Ui ui_;
    std::optional<battle::Role> figure_;
};

} // namespace ember
