#pragma once

#include "contracts/partners.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// A mercenary's talents and six skill places.
class PartnerSkill final : public Dialog<route::PartnerSkill> {
public:
    explicit PartnerSkill(GameParts& game);

private:
    void onShow(const route::PartnerSkill& args) override;
    Ui place(int index) const { return ui.in("skill_" + toText(index + 1)); }

    const ConfigData& tables_;
    int job_ = 0;
};

} // namespace ember
