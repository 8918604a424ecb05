#pragma once

#include "contracts/campaign.h"
#include "kit/view.h"
#include "model/user.h"

namespace ember {

class GameParts;

/// What the server sells at once, and whether the fighters' bars show numbers. The boxes hold the edits.
class BattleSet final : public Dialog<route::BattleSet> {
public:
    explicit BattleSet(GameParts& game);

private:
    void onShow(const route::BattleSet&) override;
    void save();
    CheckBox& boxOf(std::string_view row) const { return ui.in(row).check("checkbox"); }

    User& user_;
    /// As stored; those beyond the four rows are sent back as they came.
    Value::List tempstar_;
};

} // namespace ember
