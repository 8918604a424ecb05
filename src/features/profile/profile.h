#pragma once

#include "contracts/home.h"
#include "kit/view.h"
#include "model/commands.h"

namespace ember {

class GameParts;

/// Who the player is and how far they have come.
class Profile final : public Dialog<route::PlayerInfo> {
public:
    explicit Profile(GameParts& game);

private:
    void onShow(const route::PlayerInfo&) override;
    void showIdentity();
    void showProgress();
    void showTitle();
    void showServerLevel(const ServerLevel& server);
    void openTitles();

    GameParts& game_;
};

} // namespace ember
