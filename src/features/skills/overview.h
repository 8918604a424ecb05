/*
 * Declares two skill lists: one keeps the loadout type of its route to hand it on to the upgrade,
 * the other keeps nothing of its route.
 */
#pragma once

#include "features/skills/skills.h"

namespace ember {

class GameParts;

class SkillNew final : public Dialog<route::SkillNew> {
public:
    explicit SkillNew(GameParts& game);

private:
    void onShow(const route::SkillNew& args) override;
    void list(const LearnedSkills& skills);

    GameParts& game_;
    int loadoutType_ = 1;
};

class SkillPartner final : public Dialog<route::SkillPartner> {
public:
    explicit SkillPartner(GameParts& game);

private:
    void onShow(const route::SkillPartner& args) override;

    GameParts& game_;
};

} // namespace ember
