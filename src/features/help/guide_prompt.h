#pragma once

#include "contracts/tutorials.h"
#include "kit/view.h"

namespace ember {

class GameParts;
class Lang;
struct User;

/// The hint after a lost boss fight, while the player has not yet seen it; empty once seen.
Runs bossHint(const Lang& tr, const User& user);

/// The prompt of a one-time hint. Only the boss hint has content; another kind leaves it as it was.
class GuidePrompt final : public Dialog<route::Guide> {
public:
    explicit GuidePrompt(GameParts& game);

private:
    void onShow(const route::Guide& args) override;

    GameParts& game_;
};

} // namespace ember
