#pragma once

#include "contracts/throne_war.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace territory {

/// The garrison of a castle, flag, catapult base or resource flag of the player's side, with its countdown.
class ThroneCheckClub final : public Dialog<route::ThroneCheckClub> {
public:
    explicit ThroneCheckClub(GameParts& game);

private:
    void onShow(const route::ThroneCheckClub& route) override;
    void showHead(const GarrisonInfo& garrison);
    void tick();
    void lookTeammate(Amount order);
    bool countsCatapult() const { return kind_ == 3 && level_ > 0; }

    GameParts& game_;
    int kind_ = 0, level_ = 0;
    double left_ = 0, step_ = 1;
};

/// The garrison of an enemy's flag, catapult base or resource flag, as scouted.
class ThroneScoutBuild final : public Dialog<route::ThroneScoutBuild> {
public:
    explicit ThroneScoutBuild(GameParts& game);

private:
    void onShow(const route::ThroneScoutBuild& route) override;
    void tick();
    void lookTeammate(Amount order);

    GameParts& game_;
    int kind_ = 0;
    double left_ = 0;
};

/// The units of one garrison squad.
class ThroneCheckTeam final : public Dialog<route::ThroneCheckTeam> {
public:
    explicit ThroneCheckTeam(GameParts& game);

private:
    void onShow(const route::ThroneCheckTeam& route) override;
};

} // namespace territory
} // namespace ember
