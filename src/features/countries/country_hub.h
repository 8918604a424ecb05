#pragma once

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The player's country: its king, its gold, the player's class and mark, and the ways into its wars.
class CountryHub final : public Screen<route::CvcMember> {
public:
    explicit CountryHub(GameParts& game);

private:
    void onShow(const route::CvcMember& args) override;
    void flock();
    void steal();

    /// The country's index, 1 to 8; 0 until first shown.
    int cid_ = 0;
    std::string kingName_;
    Amount state_ = 0;
};

} // namespace ember
