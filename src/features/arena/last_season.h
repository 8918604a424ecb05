#pragma once

#include "contracts/challenges.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The final ranking of the season before.
class LastSeasonDialog final : public Dialog<route::PvpLastSeason> {
public:
    explicit LastSeasonDialog(GameParts& game);

private:
    void onShow(const route::PvpLastSeason& route) override;
    void showEntry(const Ui& row, const LastSeasonEntry& entry);
};

} // namespace ember
