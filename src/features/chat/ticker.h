#pragma once

#include "contracts/chat.h"
#include "contracts/game.h"

namespace ember::chat {

/// Shows the newest compact line on the tickers of the home and battle screens, and keeps it for the map.
class ChatTicker {
public:
    explicit ChatTicker(Game& game) : game_(game) {}

    /// `time` in seconds of the wall clock: when the line came.
    void reveal(const Runs& line, double time);
    const std::optional<ChatTickerLine>& newest() const { return newest_; }

private:
    Game& game_;
    std::optional<ChatTickerLine> newest_;
};

} // namespace ember::chat
