#pragma once

#include "kit/view.h"
#include "model/config_data.h"

namespace ember {
class GameParts;

namespace route {

struct PartnerSkillLock {
    static constexpr std::string_view name = "PartnerSkillLock";
    int skill = 0;
    bool isLocked = false;
    /// Hears the skill when it is to be locked, else 0.
    Owned<void(int lockedSkill)> onChosen;
};

} // namespace route

/// Locks or frees one skill for its opener. No button leads to it.
class PartnerSkillLock final : public Dialog<route::PartnerSkillLock> {
public:
    explicit PartnerSkillLock(GameParts& game);

private:
    void onShow(const route::PartnerSkillLock& args) override;

    const ConfigData& tables_;
    route::PartnerSkillLock args_;
};

} // namespace ember
