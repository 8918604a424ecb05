#pragma once

#include "battle/battle_type.h"
#include "battle/fight_result.h"
#include "kit/view.h"

namespace ember {

/// How a fight ended and what it brought, over the whole screen.
class ResultPanel final : public View {
public:
    ResultPanel(Kit& shared, const ConfigData& tables, Callback onTap);

    void present(battle::BattleType type, const battle::ResultData& data);
    void hide() { root().setVisible(false); }

private:
    const ConfigData& tables_;
};

} // namespace ember
