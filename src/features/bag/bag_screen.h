#pragma once

#include "contracts/bag.h"
#include "features/bag/bag_rules.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The grid of all that is not worn, with the ways to make room.
class BagScreen final : public Screen<route::BagUI> {
public:
    explicit BagScreen(GameParts& game);

    /// Rebuilds a stale grid; while the screen is hidden, that waits until it shows. A change of the store
    /// rebuilds it by itself, once the present handler has returned.
    void refreshUI();
    void doOpenNormal(bool keep);
    /// Narrows the equipment down; the stacks stay listed.
    void showFiltered(const std::string& name, PieceTest filter);
    void showItemTab();
    Node* getGuidingEquip();

private:
    void onShow(const route::BagUI&) override { refreshUI(); }
    void refreshSoon();
    void setFilter(const std::string& name, PieceTest filter);
    void setTab(bool itemsOnly);
    void fillCell(Node& cell, const BagEntry& entry);
    void showFill(int capacity);
    void openFurnace();
    void offerCapacity();
    void buyCapacity();

    GameParts& game_;
    ListView& grid_;
    PieceTest filter_;
    std::vector<BagEntry> itemList_;
    bool itemsOnly_ = false;
    bool needRefresh_ = true;
    bool isRefreshDue_ = false;
};

/// Takes the guide's badge off the furnace of the home screen, now that the player has found it.
void noteFurnaceFound(GameParts& game);

} // namespace ember
