#pragma once

#include "contracts/campaign.h"
#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/sandbox.h"
#include "support/client_test.h"

namespace ember {

class CampaignTest : public ClientTest {
protected:
    void watch(const std::string& account) {
        start(account);
        // As the player goes there; for a new player that is also the tutorial's first step, after which it
        // waits for a fight and leaves the screen free.
        tap("btn_battle");
        forgetRequests();
    }

    User& user() { return game().user; }

    /// Sets the next boss, for the client and the server alike.
    void setProgress(int umid) {
        user().umid = player().umid = umid;
        user().mapid = player().nowmid = std::min(umid, 100);
    }

    void expectInStepWithServer() {
        EXPECT_EQ(user().ucoin, player().ucoin);
        EXPECT_EQ(user().ug, player().ug);
        EXPECT_EQ(user().uexp, player().uexp);
        EXPECT_EQ(game().items.userEquips().size(), player().pieces.size());
        for (const auto& [itemid, count] : player().items)
            EXPECT_EQ(game().items.getItemCount(itemid), count) << "item " << itemid;
    }
};

} // namespace ember
