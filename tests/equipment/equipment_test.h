/*
 * Drives the equipment screens through the client and compares the client's model with the test
 * server's player. Tests start on the character screen with an empty request log, so what they
 * later find there was sent by their own steps.
 */
#pragma once

#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "kit/view.h"
#include "model/item_store.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {

class EquipmentTest : public ClientTest {
protected:
    void startOnCharacter(const std::string& account) {
        start(account);
        open("equipUI");
        forgetRequests();
    }
    void showCard(const route::EquipDetail& card) {
        kit().dialogs.showDialog(card);
        settle();
    }
    Equip worn(int slot) { return game().items.worn(hero, slot); }
    // The equipUI screen must have been built and must contain the slot, since every lookup is
    // dereferenced directly.
    bool isMarked(int slot) {
        return kit()
            .screens.built("equipUI")
            ->root()
            .find("equip_" + toText(slot))
            ->find("img_new")
            ->isVisible();
    }
    /// Wears the picker's first piece.
    void pickFirst() { tap("btn_sell#1"); }

    void expectSameAsServer() {
        EXPECT_EQ(game().user.ucoin, player().ucoin);
        EXPECT_EQ(game().user.ug, player().ug);
        for (const auto& [itemid, count] : player().items)
            EXPECT_EQ(game().items.getItemCount(itemid), count) << itemid;
        // Equal sizes, together with finding each server piece below, rule out extra pieces on the
        // client.
        ASSERT_EQ(game().items.userEquips().size(), player().pieces.size());
        for (const auto& [eid, piece] : player().pieces) {
            const Equip held = game().items.find(eid);
            EXPECT_EQ(std::tuple(held->euser, held->uplv, int{held->islock}),
                      std::tuple(piece.euser, piece.uplv, piece.islock));
        }
    }
};

} // namespace ember
