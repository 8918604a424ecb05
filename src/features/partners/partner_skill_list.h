#pragma once

#include "kit/view.h"

namespace ember {
class GameParts;

namespace route {

struct PartnerSkillList {
    static constexpr std::string_view name = "PartnerSkillList";
    int job = 1;
};

} // namespace route

/// The skills of a job. No button leads to it.
class PartnerSkillList final : public Dialog<route::PartnerSkillList> {
public:
    explicit PartnerSkillList(GameParts& game);

private:
    void onShow(const route::PartnerSkillList& args) override;

    GameParts& game_;
};

} // namespace ember
