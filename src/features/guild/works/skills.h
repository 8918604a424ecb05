#pragma once

#include "kit/view.h"

namespace ember {

class GameParts;

namespace route {

/// The guild's skills, as the guild model holds them. Nothing in the game opens it.
struct ClubSkill {
    static constexpr std::string_view name = "ClubSkill";
};

/// Learning or raising one guild skill.
struct ClubSkillYesNo {
    static constexpr std::string_view name = "ClubSkillYesNo";
    /// 1 to 8.
    int number = 1;
    /// 100 × its number + its level.
    int current = 0;
};

} // namespace route

class ClubSkill final : public Dialog<route::ClubSkill> {
public:
    explicit ClubSkill(GameParts& game);
    /// Rebuilds the eight rows from the guild model.
    void skillItemList();

private:
    void onShow(const route::ClubSkill&) override;

    GameParts& game_;
};

class ClubSkillYesNo final : public Dialog<route::ClubSkillYesNo> {
public:
    explicit ClubSkillYesNo(GameParts& game);

private:
    void onShow(const route::ClubSkillYesNo& args) override;
    void confirm();

    GameParts& game_;
    int number_ = 1;
};

} // namespace ember
