/*
 * Shows one of two exchange catalogues and carries a pressed entry through to the booked goods.
 * `onShow` fixes the catalogue, and the balance, the currency icons and `press` all follow that
 * choice. A press on an ordinary entry asks first and then sends the entry's `pic` with the
 * command of its currency; a reputation artifact leads to another dialog instead. Stock, balance
 * and label change only in the reply's callback, from the goods and the amount that the server
 * reports.
 */
#include "features/activities/exchange/exchange_dialog.h"

#include "contracts/game_parts.h"
#include "contracts/suits.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/panel.h"
#include "features/activities/exchange/commands.h"
#include "kit/animation.h"
#include "model/config_data.h"
#include "model/guild.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {
namespace {

using exchange::Catalogue;

constexpr const char* reputationIcon = "res/ui/icon/icon_20.png";
constexpr const char* contributionIcon = "res/ui/icon/icon_55.png";
// The value of `CatalogueEntry::sign` that adds the second animation and opens the forge as
// `Double`; an artifact with any other sign opens it as `Single`.
constexpr int doubleArtifact = 2;

} // namespace

ShopExchange::ShopExchange(GameParts& game) : Dialog(game.kit, "res/ui/shop_exchange.json"), game_(game) {
    ui.list("list_goods").setModel(kit.engine.layouts.load("res/ui/pvp_shop_item.json"));
}

void ShopExchange::onShow(const route::ShopExchange& args) {
    // This comes first because `showBalance` and `fillRow` read `catalogue_` to choose the
    // currency.
    catalogue_ = exchange::catalogueOf(args.catalogue);
    onReputation_ = args.onReputation;
    const bool reputation = catalogue_ == Catalogue::Reputation;
    ui.label("lbl_currency").setText(tr(reputation ? "我的声望" : "我的公会贡献"));
    ui.image("img_currency").setPicture(reputation ? reputationIcon : contributionIcon);
    showBalance();
    auto listed = exchange::listedEntries(catalogue_, game_.user.ulv);
    // Taken before the call below: arguments are evaluated in no fixed order, so `listed.size()`
    // there could read the list after it was moved into the callback.
    const std::size_t count = listed.size();
    ui.list("list_goods").setRows(count, [this, listed = std::move(listed)](Node& row, std::size_t index) {
        fillRow(row, listed[index]);
    });
}

void ShopExchange::showBalance() {
    const Amount balance =
        catalogue_ == Catalogue::Reputation ? game_.items.getItemCount(item::reputation) : game_.guild.donate;
    ui.label("lbl_num").setText(toText(balance));
}

void ShopExchange::fillRow(const Ui& row, const Entry& entry) {
    Panel& slot = row.panel("item_img");
    // `pic` picks the folder as well as the file: 12111 is above 10000 and loads from `res/equip`,
    // while 3 loads from `res/item`.
    if (entry.isArtifact()) {
        row.image("item").setPicture("res/equip/" + toText(entry.pic) + ".png");
        addAnimation(slot, {"res/effects/main-equip.plist", "_%03d.png"}).setScale(0.9);
        if (entry.sign == doubleArtifact)
            addAnimation(slot, {"res/effects/main-equip3.plist", "adv3_%03d.png"}).setScale(0.9);
    } else {
        row.image("item").setPicture("res/item/" + toText(entry.pic) + ".png");
    }
    row.label("lbl_name").setText(tr(entry.shownName(game_.user.ulv)));
    row.label("lbl_tip").setText(tr(entry.tip));
    row.node("lbl_tip").setVisible(true);
    row.label("lbl_price").setText(toText(entry.cost));
    row.image("img_cost").setPicture(catalogue_ == Catalogue::Reputation ? reputationIcon : contributionIcon);
    row.node("img_cost").setVisible(true);
    Button& button = row.button("btn_buy");
    button.setTitle(tr(entry.isArtifact() ? "查看" : "兑换"));
    button.setPicture(entry.isArtifact() ? "res/ui/button/btn_151.png" : "res/ui/button/btn_184.png");
    // The handler keeps its own copy of the entry, so a press does not depend on the list that
    // filled the row.
    onClick(button, [this, entry] { press(entry); });
}

void ShopExchange::press(const Entry& entry) {
    // This branch returns before the artifact test, so a contribution entry is always exchanged
    // here. Its plain name suffices for the question because the names in that catalogue state
    // their quantity.
    if (catalogue_ == Catalogue::Contribution) {
        return alertYesNo({tr("公会贡献兑换"), tr("确定消耗{1}公会贡献兑换{2}", entry.cost, tr(entry.name)),
                           [this, entry] { exchangeContribution(entry); }});
    }
    if (entry.isArtifact()) {
        close();
        using Kind = route::EquipTeshuDazao::Kind;
        return showDialog(route::EquipTeshuDazao{
            entry.sign == doubleArtifact ? Kind::Double : Kind::Single,
            {lifetime, [this](Amount left) { ui.label("lbl_num").setText(toText(left)); }}});
    }
    // The quantity is worked out from the level at the time of the press, which may be higher than
    // when the row was filled.
    const std::string shown = tr(entry.shownName(game_.user.ulv));
    alertYesNo({tr("声望兑换"), tr("确定消耗{1}声望兑换{2}", entry.cost, shown),
                [this, entry] { exchangeReputation(entry); }});
}

// The balance falls by `spent` from the reply, not by the entry's cost. The opener's callback is
// optional and receives the reputation left after the deduction, so the store must be reduced
// before the count is read.
void ShopExchange::exchangeReputation(const Entry& entry) {
    requestAs<exchange::CatalogueExchange>(
        "itemChange", {entry.pic},
        [this](const exchange::CatalogueExchange& exchanged) {
            game_.ledger.addItemArr(bookable(game_.tables, exchanged.goods));
            game_.items.reduceItem(item::reputation, exchanged.spent);
            const Amount left = game_.items.getItemCount(item::reputation);
            ui.label("lbl_num").setText(toText(left));
            if (onReputation_) onReputation_(left);
        },
        {Loading::AtOnce});
}

void ShopExchange::exchangeContribution(const Entry& entry) {
    requestAs<exchange::CatalogueExchange>(
        "changeItemByDonate", {entry.pic},
        [this](const exchange::CatalogueExchange& exchanged) {
            game_.ledger.addItemArr(bookable(game_.tables, exchanged.goods));
            // Contribution is a plain counter on the guild, not an item, so it is reduced
            // directly: 5000 with 4000 spent leaves 1000.
            game_.guild.donate -= exchanged.spent;
            ui.label("lbl_num").setText(toText(game_.guild.donate));
        },
        {Loading::AtOnce});
}

} // namespace ember
