#pragma once

#include <memory>
#include <vector>

#include "contracts/throne_world.h"
#include "kit/view.h"

namespace ember {
class GameParts;
namespace battle {
class Role;
}
} // namespace ember

/// The dialogs that tell of the world's objects and events.
namespace ember::territory {

/// A world boss: its strength, what it drops, and the attack where the player may fight it.
class BossDialog final : public Dialog<route::ThroneBoss> {
public:
    explicit BossDialog(GameParts& game);

private:
    void onShow(const route::ThroneBoss& args) override;
    void showFigure(const Value* row);
    void attack();
    void close() override;

    GameParts& game_;
    WorldCell cell_;
    std::shared_ptr<battle::Role> figure_;
};

/// The weekly rewards of the five castle levels.
class CastleAwardDialog final : public Dialog<route::ThroneCastleAward> {
public:
    explicit CastleAwardDialog(GameParts& game);

private:
    void onShow(const route::ThroneCastleAward& args) override;

    GameParts& game_;
    Amount averageLevel_ = 0;
};

/// Two boxes for a cell's coordinates; the map goes there.
class CoordinateDialog final : public Dialog<route::ThroneCoordinate> {
public:
    explicit CoordinateDialog(GameParts& game);

private:
    void onShow(const route::ThroneCoordinate& args) override;
    void go();
};

/// The players collecting at a super point.
class CollectorsDialog final : public Dialog<route::ThroneResState> {
public:
    explicit CollectorsDialog(GameParts& game);

private:
    void onShow(const route::ThroneResState& args) override;

    std::vector<Collector> collectors_;
};

/// The three world activities with their countdowns.
class WorldActivityDialog final : public Dialog<route::ThroneWorldActivity> {
public:
    explicit WorldActivityDialog(GameParts& game);

private:
    void onShow(const route::ThroneWorldActivity& args) override;
    void fillCard(Node& row, std::size_t index);
    void enter(int activity);

    GameParts& game_;
    std::vector<WorldActivityState> states_;
    /// By card.
    std::vector<Timer> countdowns_;
};

/// Who worshipped at a statue, and what it gives the guild's leader.
class WorshipDialog final : public Dialog<route::ThroneWorship> {
public:
    explicit WorshipDialog(GameParts& game);

private:
    void onShow(const route::ThroneWorship& args) override;

    std::vector<Worshipper> log_;
};

} // namespace ember::territory
