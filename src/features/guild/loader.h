#pragma once

#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "kit/component.h"

namespace ember {

/// Loads the player's guild into the game's guild model and opens it.
class GuildLoader final : public GuildService, public Component {
public:
    explicit GuildLoader(GameParts& game) : Component(game.kit), game_(game) {}

    void openGuild() override;
    void hasClub() override;
    void reloadInfo(Owned<void()> onLoaded) override;
    void getClubInfo() override;
    void refreshHome() override;

private:
    void fetch(std::function<void(const MyClub&)> onReply, ReplyHandler onRefused = {});
    /// Tells the chat server of a guild other than the one it knows of.
    void noteGuild(Amount clubid);

    GameParts& game_;
};

} // namespace ember
