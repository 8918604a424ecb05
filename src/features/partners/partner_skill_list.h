#pragma once

#include "contracts/game.h"
#include "kit/view.h"

namespace ember {
namespace route {

struct PartnerSkillList {
    static constexpr std::string_view name = "PartnerSkillList";
    int job = 1;
};

} // namespace route

/// The skills of a job. No button leads to it.
class PartnerSkillList final : public Dialog<route::PartnerSkillList> {
public:
    explicit PartnerSkillList(Game& game);

private:
    void onShow(const route::PartnerSkillList& args) override;

    Game& game_;
};

} // namespace ember
