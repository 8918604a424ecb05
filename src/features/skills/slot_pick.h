#pragma once

#include "features/skills/skills.h"

namespace ember {

class GameParts;

class SkillSelect final : public Dialog<route::SkillSelect> {
public:
    explicit SkillSelect(GameParts& game);

private:
    void onShow(const route::SkillSelect& args) override;
    void drawCurrent();
    void listCandidates(LearnedSkills skills);
    bool drawLine(const Ui& line, int id);
    /// Sends the loadout with that skill in the chosen place, and closes; 0 empties the place.
    void put(int id);

    GameParts& game_;
    route::SkillSelect args_;
    Loadout working_{};
    Timer removal_;
};

} // namespace ember
