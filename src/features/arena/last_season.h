#pragma once

#include "contracts/challenges.h"
#include "contracts/game.h"
#include "kit/view.h"

namespace ember {

/// The final ranking of the season before.
class LastSeasonDialog final : public Dialog<route::PvpLastSeason> {
public:
    explicit LastSeasonDialog(Game& game);

private:
    void onShow(const route::PvpLastSeason& route) override;
    void showEntry(const Ui& row, const LastSeasonEntry& entry);
};

} // namespace ember
