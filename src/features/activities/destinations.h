#pragma once

#include "kit/component.h"

namespace ember {

class GameParts;
struct MyClub;

/// The features to which a task leads, each behind its gate and after its query. The growth tasks and the
/// daily activeness share them, and differ where marked: the growth tasks close before they go, the
/// activeness closes only once the way is clear, keeps the chat told of the player's guild, and names
/// some gates in its own words.
class Destinations final : Component {
public:
    enum class Caller { Tasks, Activeness };

    /// `close` closes the dialog that leads.
    Destinations(GameParts& game, Caller caller, Callback close);

    void shop();
    void guildHome();
    void guildHelp();
    void guildWorship();
    void guildBuildings();
    void caravan();
    void mining();
    void mount();
    void medals();
    void partners();
    void skyTower();
    void darkTower();
    void arena();
    /// With `guideFlag` the map leads on to the mercenaries; `technology` opens the research after it.
    void territory(bool guideFlag = false, bool technology = false);
    /// The territory, then the overview of the guild castles.
    void castleMap();
    void furnace(bool forging);
    void quickBattle();
    void sweepBoss();
    void wishPool();
    void buyCoins();
    void mail();

private:
    /// Closes the activeness, which waits until the way is clear.
    void closeActiveness();
    /// Tells the chat of a change of the player's guild; the activeness alone keeps it so.
    void syncGuild(const MyClub& club);
    /// Loads the guild when it is not known; without one, shows the list of guilds and stops.
    void withGuild(Callback then);
    void showGuildList();
    void territoryThen(bool guideFlag, bool technology, bool toCastles);
    void wishes();

    GameParts& game_;
    Caller caller_;
    Callback close_;
};

} // namespace ember
