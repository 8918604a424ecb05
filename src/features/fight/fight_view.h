#pragma once

#include "battle/fight_log.h"
#include "kit/view.h"

namespace ember {

/// What surrounds a fight: its background, its captions and the three buttons. The fight plays on its root.
class FightView final : public View {
public:
    struct Taps {
        Callback speed, chat, skip;
    };
    struct Buttons {
        bool speed, chat, skip;
    };

    FightView(Kit& shared, const ConfigData& tables, Taps taps);

    /// Where the fighters stand.
    Rect fieldArea() const;

    /// The badge and the background. Throws for a type that is not played here.
    void setScene(battle::BattleType type, int mapId);
    void clearScene();
    /// `boss` may be null.
    void setCaptions(battle::BattleType type, int mapId, const battle::FightLog& log,
                     const battle::RoleData* boss);
    void setRound(int number, int count);
    void setSpeed(int speed);
    void setButtons(Buttons shown);

private:
    std::string placeName(battle::BattleType type, int mapId) const;

    const ConfigData& tables_;
};

} // namespace ember
