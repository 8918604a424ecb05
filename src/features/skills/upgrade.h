#pragma once

#include "features/skills/skills.h"

namespace ember {
class GameParts;

namespace skills {
struct ProficiencyGain;
}

class SkillUpgrade final : public Dialog<route::SkillUpgrade> {
public:
    explicit SkillUpgrade(GameParts& game);
    void close() override;

private:
    void onShow(const route::SkillUpgrade& args) override;
    void drawSkill();
    /// Returns whether the experience is more than the level holds.
    bool drawProgress();
    void drawBooks();

    void upgrade();
    void takeGain(LearnedSkill skill, const skills::ProficiencyGain& gain);
    void toggleAutomatic();
    void startAutomatic();
    void stopAutomatic();
    void setAutomatic(bool on);

    GameParts& game_;
    LearnedSkill skill_;
    /// By family. The openers' rows may be older than these.
    std::map<int, LearnedSkill> gained_;
    int loadoutType_ = 1;
    bool hasLevelledUp_ = false, isAutomatic_ = false, wasRefused_ = false;
    Timer beat_;
};

} // namespace ember
