#pragma once

#include "contracts/game_parts.h"
#include "kit/component.h"

namespace ember {

struct Uinfo;

/// Copies the server's player information into the player record, and runs what a change of level sets off.
class PlayerSync final : public Component {
public:
    explicit PlayerSync(GameParts& game) : Component(game.kit), game_(game) {}

    void loadUinfo();
    void onLoadUinfo(const Uinfo& uinfo);

private:
    void changeLevel(int from, int to);

    GameParts& game_;
};

} // namespace ember
