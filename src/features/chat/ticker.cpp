/*
 * Remembers the newest compact line with its arrival time, then passes the line to the home,
 * campaign and territory services for their own tickers.
 */
#include "features/chat/ticker.h"

#include "contracts/campaign.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/territory.h"

namespace ember::chat {

void ChatTicker::reveal(const Runs& line, double time) {
    newest_ = ChatTickerLine{line, time};
    game_.services.get<HomeService>().showChatLine(line);
    game_.services.get<CampaignService>().showChatLine(line);
    game_.services.get<TerritoryService>().showChatLine(line);
}

} // namespace ember::chat
