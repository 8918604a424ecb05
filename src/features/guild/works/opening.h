#pragma once

#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "kit/component.h"

namespace ember {

/// Fetches what each of the guild's works shows, and opens it.
class WorksOpening final : public GuildWorksService, public Component {
public:
    explicit WorksOpening(GameParts& game) : Component(game.kit) {}

    void openBuildings() override;
    void openCaravans(int guildLevel) override;
    void openWorship(Owned<void()> onOpened) override;
    void openBlessings() override;
};

} // namespace ember
