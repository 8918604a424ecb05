/*
 * Runs the wish dialog: four cells, each with the price and yield of its next wish, worked out
 * from a count of wishes already made. Opening the dialog fills those counts, and drawing, tapping
 * and wishing all read them by the same kind index. A tap leads to a request, at once when free
 * and otherwise after a confirmation. The reply then books the goods and diamonds, raises the
 * count and redraws the cell and the header.
 */
#include "features/territory/mercenaries/wish_pool.h"

#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "contracts/tutorials.h"
#include "features/territory/map/world_map.h"
#include "features/territory/mercenaries/commands.h"
#include "features/territory/mercenaries/rules.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember::territory {
namespace {

// What a cell shows for its kind, found by the kind's index from 0.
struct WishKind {
    const char* name;
    int picture;
    /// The item whose name the reward's toast shows.
    int item;
};
// The order is shared with `itemBuyInfo_`, with the choice of store in `wish` and with
// `fragmentWish`, which is index 3; a reordering here must be made in all of them.
constexpr WishKind wishKinds[] = {{"粮食", 18, 71}, {"木材", 19, 72}, {"铁矿", 20, 73}, {"佣兵碎片", 55, 55}};

// The layout numbers its cells from 1, so kind 0 with "btn_wish" gives "btn_wish1".
std::string cellName(const char* part, int kind) {
    return std::string(part) + std::to_string(kind + 1);
}

} // namespace

ThroneVow::ThroneVow(GameParts& game) : Dialog(game.kit, "res/ui/throne_vow.json"), game_(game) {
    for (int kind = 0; kind < mercenary::wishKinds; ++kind)
        onClick(cellName("btn_wish", kind), [this, kind] { tapCell(kind); });
    onClick("btn_help", [this] { showDialog(route::HelpDialog{"helpManorVow"}); });
}

void ThroneVow::onShow(const route::ThroneVow& args) {
    onClose_ = args.onClose;
    onFragments_ = args.onFragments;
    // Fragments go last, to sit at index `fragmentWish`.
    itemBuyInfo_ = {args.counts.food, args.counts.wood, args.counts.iron, args.counts.suipian};
    showHeader();
    for (int kind = 0; kind < mercenary::wishKinds; ++kind) showCell(kind);
}

// The base class closes first, so the opener's callback runs after that call has returned.
void ThroneVow::close() {
    Dialog::close();
    onClose_();
}

void ThroneVow::showHeader() {
    const ThroneRes& stores = game_.user.throneRes;
    ui.label("lbl_food").setText(toText(stores.food));
    ui.label("lbl_wood").setText(toText(stores.wood));
    ui.label("lbl_iron").setText(toText(stores.iron));
    ui.label("lbl_ug").setText(toText(game_.user.ug));
    // Fragments are counted in the item store, unlike the three materials, which are fields of
    // `throneRes`.
    ui.label("lbl_suipian").setText(toText(game_.items.getItemCount(item::partnerFragment)));
}

void ThroneVow::showCell(int kind) {
    const Amount made = itemBuyInfo_.at(static_cast<std::size_t>(kind));
    const Amount price = mercenary::wishPrice(kind, made);
    const WishKind& shown = wishKinds[kind];
    ui.image(cellName("img_item", kind)).setPicture("res/item/" + std::to_string(shown.picture) + ".png");
    ui.label(cellName("lbl_get", kind)).setText(tr("点击获得"));
    ui.label(cellName("lbl_amount", kind))
        .setText(tr(shown.name) + "*" + toText(mercenary::wishAmount(kind, made, game_.user.ulv)));
    Label& tip = ui.label(cellName("lbl_costTip", kind));
    Label& cost = ui.label(cellName("lbl_cost", kind));
    // The same test by which `wishPrice` gives 0 for fragments; the two must agree, or a cell
    // would show a free wish that `tapCell` asks to pay for.
    const bool isFree = kind == mercenary::fragmentWish && made < mercenary::freeFragmentWishes;
    ui.node(cellName("img_diamond", kind)).setVisible(!isFree);
    if (isFree) {
        tip.setText(tr("免费次数:"));
        tip.setColor(color::green);
        // Here the cost label holds the free wishes left, not a price: after one wish it shows 2.
        cost.setText(toText(mercenary::freeFragmentWishes - made));
        cost.setColor(color::green);
    } else {
        tip.setText(tr("花费:"));
        tip.setColor(color::white);
        cost.setText(toText(price));
        cost.setColor(price > game_.user.ug ? color::red : color::white);
    }
}

// Price and amount are worked out afresh from the current count, so the question matches what
// `showCell` last drew. A free wish skips the question.
void ThroneVow::tapCell(int kind) {
    const Amount made = itemBuyInfo_.at(static_cast<std::size_t>(kind));
    const Amount price = mercenary::wishPrice(kind, made);
    if (price == 0) return wish(kind);
    const std::string name = tr(wishKinds[kind].name);
    alertYesNo({.title = tr("购买{1}", name),
                .message = tr("确定消耗{1}钻石,购买{2}*{3}?", price, name,
                              mercenary::wishAmount(kind, made, game_.user.ulv)),
                .onYes = [this, kind] { wish(kind); }});
}

void ThroneVow::wish(int kind) {
    // The request counts kinds from 1, while everything else here counts from 0.
    requestAlert<Wished>({kind + 1}, [this, kind](const Wished& wished) {
        // The diamonds taken are those the reply names, not the price computed here.
        if (wished.diamonds != 0) game_.ledger.addUserUg(-wished.diamonds);
        // The multiplier is only announced; `wished.amount` is booked below as it comes, without
        // being multiplied again.
        if (wished.multiplier != 1) toast(tr("暴击x{1}!", wished.multiplier));
        const int item = wishKinds[kind].item;
        const Value* row = game_.tables.cfgItem.lookup(item);
        // An item without a row in the table gets an empty name, and the reward is still booked.
        toast(tr("获得{1}*{2}", row ? (*row)["name"].text() : "", wished.amount));
        if (wished.diamonds != 0) toast(tr("钻石-{1}", wished.diamonds));
        if (kind == mercenary::fragmentWish) {
            game_.items.addItem(item::partnerFragment, wished.amount);
            // Called after the fragments are in the item store, so the opener's callback can
            // already read the new total.
            onFragments_();
        } else {
            ThroneRes& stores = game_.user.throneRes;
            (kind == 0 ? stores.food : kind == 1 ? stores.wood : stores.iron) += wished.amount;
            // The map's header is refreshed only while the map is the current screen and can be
            // found.
            if (kit.screens.getCurUIName() == route::ThroneMap::name)
                if (auto* map = kit.screens.find<WorldMap>()) map->refreshHeadInfo();
        }
        // Must precede `showCell`, which prices the next wish from it: the third fragment wish
        // moves the count from 2 to 3, and the cell turns from one free wish left to a cost of 5.
        ++itemBuyInfo_.at(static_cast<std::size_t>(kind));
        showCell(kind);
        showHeader();
    });
}

} // namespace ember::territory
