#pragma once

#include "contracts/game.h"
#include "contracts/home.h"
#include "kit/view.h"
#include "model/commands.h"

namespace ember {

/// Who the player is and how far they have come.
class Profile final : public Dialog<route::PlayerInfo> {
public:
    explicit Profile(Game& game);

private:
    void onShow(const route::PlayerInfo&) override;
    void showIdentity();
    void showProgress();
    void showTitle();
    void showServerLevel(const ServerLevel& server);
    void openTitles();

    Game& game_;
};

} // namespace ember
