#include "features/chat/ticker.h"

#include "contracts/campaign.h"
#include "contracts/home.h"

namespace ember::chat {

void ChatTicker::reveal(const Runs& line, double time) {
    newest_ = ChatTickerLine{line, time};
    game_.services.get<HomeService>().showChatLine(line);
    game_.services.get<CampaignService>().showChatLine(line);
}

} // namespace ember::chat
