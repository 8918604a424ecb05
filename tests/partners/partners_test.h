/*
 * Shared ground for the partner tests: it starts an account on the roster screen, names partners
 * by their place in the server's list, and compares client with server.
 */
#pragma once

#include "contracts/game_parts.h"
#include "contracts/partners.h"
#include "kit/view.h"
#include "model/item_store.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {

class PartnersTest : public ClientTest {
protected:
    void startOnRoster(const std::string& account) {
        start(account);
        open("partnerUI");
        forgetRequests();
    }
    // Places count from 0, and at throws for one that does not exist.
    PartnerId idOf(int place) { return player().partners.at(place).partnerid; }
    /// The arguments of a command that begins with a partner's id.
    std::string argsFor(int place, const std::string& more = "") {
        // Further arguments are appended as they stand, so more has to begin with its own comma.
        return "[" + toText(idOf(place)) + more + "]";
    }
    // Fetches the partners again and waits until the reply is worked in.
    void reload() {
        game().services.get<PartnerService>().getNewPartner();
        settle();
    }
    void expectSameAsServer() {
        EXPECT_EQ(game().user.ug, player().ug);
        EXPECT_EQ(game().user.partnerid, player().partnerid);
        for (const int itemid : {item::stones, item::pearl, item::partnerFragment})
            EXPECT_EQ(game().items.getItemCount(itemid), player().items[itemid]) << itemid;
        for (const auto& [eid, piece] : player().pieces) {
            const Equip held = game().items.find(eid);
            // A piece has two wearer fields, and both must agree.
            EXPECT_EQ(std::pair(held->euser, held->euser2), std::pair(piece.euser, piece.euser2));
        }
    }
};

} // namespace ember
