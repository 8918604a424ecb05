#pragma once

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Worshipping the guild's statue a few times a day, free at first and then for diamonds.
class ClubWorship final : public Dialog<route::ClubWorship> {
public:
    explicit ClubWorship(GameParts& game);

private:
    void onShow(const route::ClubWorship& args) override;
    void worship();
    void pray();
    void markGuideSeen();

    GameParts& game_;
    int worshipNum_ = 0;
    int pray_ = 0;
    int freeNum_ = 0;
    std::string costStr_;
};

} // namespace ember
