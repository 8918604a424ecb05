#pragma once

#include "features/skills/skills.h"

namespace ember {

class GameParts;

class SkillPvp final : public Dialog<route::SkillPvp> {
public:
    explicit SkillPvp(GameParts& game);

private:
    void onShow(const route::SkillPvp&) override { redraw(); }
    /// The ordinary loadout stands in while the arena's first place is empty.
    const Loadout& shown() const;
    void redraw();
    void drawPlace(const Ui& line, int place);
    void moveUp(int place);
    void reset();

    GameParts& game_;
};

} // namespace ember
