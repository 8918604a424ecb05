#pragma once

#include "contracts/bag.h"
#include "contracts/game_parts.h"
#include "model/item_store.h"
#include "support/client_test.h"

namespace ember {

/// The bag and the shell among neighbours that only note what is asked of them.
class BagTest : public ClientTest {
protected:
    /// That of the account "mid".
    static constexpr int heroJob = 2;

    BagTest();

    /// Enters as "mid", at level 30 with 21 bosses beaten, but with nothing in the store.
    void startEmpty();
    ItemStore& items() { return game().items; }
    BagService& bag() { return game().services.get<BagService>(); }

    /// Without a `ceid`, the piece gets the common one of its kind, job and level.
    static Equip make(EquipRecord record);
    /// Puts it into the store, and on its wearer if it names one.
    Equip own(EquipRecord record);
    void hire(PartnerId id, int job);

    void openBag();
    /// What the neighbours were asked, and which of their routes were opened, since the last time.
    Texts calls() { return std::exchange(journal, {}); }
    /// The toasts since the last time.
    Texts told();
    /// The texts of the visible widgets of that name, in drawing order.
    Texts textsOf(const std::string& name);

    Texts journal;
};

} // namespace ember
