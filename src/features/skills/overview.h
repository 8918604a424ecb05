#pragma once

#include "features/skills/skills.h"

namespace ember {

class SkillNew final : public Dialog<route::SkillNew> {
public:
    explicit SkillNew(Game& game);

private:
    void onShow(const route::SkillNew& args) override;
    void list(const LearnedSkills& skills);

    Game& game_;
    int loadoutType_ = 1;
};

class SkillPartner final : public Dialog<route::SkillPartner> {
public:
    explicit SkillPartner(Game& game);

private:
    void onShow(const route::SkillPartner& args) override;

    Game& game_;
};

} // namespace ember
