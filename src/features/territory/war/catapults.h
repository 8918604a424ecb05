#pragma once

#include "contracts/throne_war.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace territory {

/// The four privileges of a castle's guild, and when the home may move freely again.
class ThroneClubPrivilege final : public Dialog<route::ThroneClubPrivilege> {
public:
    explicit ThroneClubPrivilege(GameParts& game);

private:
    void onShow(const route::ThroneClubPrivilege& route) override;
    void countCooldown(const Weak<Node>& panel);

    double cooldown_ = 0;
};

/// The level of the guild's next catapult, within what its hall allows.
class ThroneMangonelLv final : public Dialog<route::ThroneMangonelLv> {
public:
    explicit ThroneMangonelLv(GameParts& game);

private:
    void onShow(const route::ThroneMangonelLv& route) override;
    void step(int by);

    int highest_ = 1, choice_ = 1;
    Owned<void(int)> onChosen_;
};

/// One of the guild's catapults set on an empty base.
class ThroneSetMangonel final : public Dialog<route::ThroneSetMangonel> {
public:
    explicit ThroneSetMangonel(GameParts& game);

private:
    void onShow(const route::ThroneSetMangonel& route) override;
    void askPlace(int level);

    CellPos cell_;
    Owned<void(int)> onPlaced_;
};

} // namespace territory
} // namespace ember
