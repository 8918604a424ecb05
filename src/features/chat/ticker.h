#pragma once

#include "contracts/chat.h"

namespace ember {
class GameParts;
} // namespace ember

namespace ember::chat {

/// Shows the newest compact line on the tickers of the home and battle screens, and keeps it for the map.
class ChatTicker {
public:
    explicit ChatTicker(GameParts& game) : game_(game) {}

    /// `time` in seconds of the wall clock: when the line came.
    void reveal(const Runs& line, double time);
    const std::optional<ChatTickerLine>& newest() const { return newest_; }

private:
    GameParts& game_;
    std::optional<ChatTickerLine> newest_;
};

} // namespace ember::chat
