#pragma once

#include "contracts/chat.h"
#include "features/chat/recent.h"
#include "kit/slots.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// One player of the "getChatRecent" reply.
struct RecentSpeaker {
    Amount uid = 0;
    PlayerEntry look;
};

/// The players who spoke lately: their heads, names and levels; a tap opens a player's card.
class ChatRecent final : public Dialog<route::ChatRecent> {
public:
    explicit ChatRecent(GameParts& game);

private:
    void onShow(const route::ChatRecent& args) override;
    void showSpeakers(const std::vector<RecentSpeaker>& speakers);
    void openCard(Amount uid);

    GameParts& game_;
};

} // namespace ember
