/*
 * Lets the player pick one item from the bag on behalf of another dialog. The opener passes a
 * filter and a callback in the route; the shared template lists the matching items, fills the
 * cells and reports the choice. The two concrete pickers differ in their layouts and in which part
 * of a cell takes the click.
 */
#pragma once

#include "contracts/game_parts.h"
#include "kit/slots.h"
#include "kit/view.h"
#include "model/config_data.h"
#include "model/item_store.h"

namespace ember {

/// What a picker of items is opened with. Its user owns both functions, and may leave either out.
struct ItemChoice {
    // Left empty, it lets through every item that is held.
    std::function<bool(int itemid)> filter;
    std::function<void(int itemid)> onChosen;
};

namespace route {

struct GemSelect : ItemChoice {
    static constexpr std::string_view name = "GemSelect";
};

struct ItemSelect : ItemChoice {
    static constexpr std::string_view name = "ItemSelect";
};

} // namespace route

/// A grid of the items held, by id, of which the player picks one.
template <Route R>
class ItemPicker : public Dialog<R> {
protected:
    ItemPicker(GameParts& game, const std::string& layout, const std::string& cellLayout)
        : Dialog<R>(game.kit, layout), game_(game) {
        // The base class depends on R, so its members have to be reached through `this->`.
        this->ui.list("scv_items").setModel(game.kit.engine.layouts.load(cellLayout));
    }

    // Decides which node of the cell triggers `choose`, which closes the picker and reports the
    // item.
    virtual void bindCell(const Ui& cell, Callback choose) = 0;

private:
    void onShow(const R& args) override {
        std::vector<int> listed;
        for (const auto& [itemid, stored] : game_.items.userItems()) {
            // Entries whose count has fallen to zero are left out before the filter is asked.
            if (game_.items.getItemCount(itemid) > 0 && (!args.filter || args.filter(itemid)))
                listed.push_back(itemid);
        }
        onChosen_ = args.onChosen;
        this->ui.node("lbl_message").setVisible(listed.empty());
        // `listed` is captured by value, since cells may be filled after onShow has returned.
        this->ui.list("scv_items").setRows(listed.size(), [this, listed](Node& cell, std::size_t index) {
            fillCell(cell, listed[index]);
        });
    }

    void fillCell(const Ui& cell, int itemid) {
        game_.slots.setItemImg(cell.panel("item_img"), itemid, game_.items.getItemCount(itemid),
                               {.showName = false});
        cell.label("lbl_name").setText(game_.tables.getItemName(itemid));
        bindCell(cell, [this, itemid] {
            // The picker closes before the callback runs, so the callback may open another dialog.
            this->close();
            // The callback is copied first: if it opens this picker again, onShow assigns
            // `onChosen_` while the old function is still running. An empty one just leaves the
            // picker closed.
            if (const auto onChosen = onChosen_) onChosen(itemid);
        });
    }

    GameParts& game_;
    std::function<void(int itemid)> onChosen_;
};

// Nothing here limits the list to gems; that is up to the filter in the route.
class GemSelect final : public ItemPicker<route::GemSelect> {
public:
    explicit GemSelect(GameParts& game)
        : ItemPicker(game, "res/ui/gem-select.json", "res/ui/bag-item.json") {}

private:
    void bindCell(const Ui& cell, Callback choose) override {
        onClick(cell.root(), std::move(choose), "coin");
    }
};

class ItemSelect final : public ItemPicker<route::ItemSelect> {
public:
    explicit ItemSelect(GameParts& game)
        : ItemPicker(game, "res/ui/item-select.json", "res/ui/item-select-item.json") {}

private:
    void bindCell(const Ui& cell, Callback choose) override {
        onClick(cell.node("btn_select"), std::move(choose));
    }
};

} // namespace ember
