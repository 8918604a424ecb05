/*
 * Fills the stamina dialog from an offer and passes purchases on to the tower's screen. Each
 * showing stores the offer, the weak reference to the screen and the points still allowed, then
 * builds the rows from them. A bought pack goes through a question to sendBuyPower, which pays and
 * raises the stamina; this dialog only lowers its own limit afterwards. A potion is used by a
 * request from here and does not touch that limit.
 */
#include "features/towers/dialog_buy.h"

#include "contracts/game_parts.h"
#include "features/towers/commands.h"
#include "kit/faces.h"
#include "kit/runs.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/use_item.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr Color costInk{200, 185, 170};
constexpr Amount potionPoints = 5;
constexpr double iconSide = 0.6 * 40;

} // namespace

DialogBuy::DialogBuy(GameParts& game) : Dialog(game.kit, "res/ui/dialog_buy.json"), game_(game) {
    ui.label("lbl_title").setText(tr("增加体力"));
    ui.list("list_buy").setModel(kit.engine.layouts.load("res/ui/dialog_buy_item.json"));
}

void DialogBuy::onShow(const route::DialogBuy& args) {
    // Purchases confirmed in an earlier showing carry the old number, so their replies cannot
    // lower the limit of the offer set below.
    ++showing_;
    offer_ = args.offer;
    screen_ = args.screen;
    maxNum_ = offer_.num;
    ui.label("lbl_buyName")
        .setText(inCoins() ? tr("{1}(使用金币)", tr("体力")) : tr("{1}(使用钻石)", tr("体力")));
    showLeft();
    const bool hasPotions = game_.items.getItemCount(towers::staminaPotion) != 0;
    // A potion row comes first if the bag holds any, and shifts the packs by one: with three packs
    // there are four rows, and row 1 shows pack 0. Without potions row 0 shows pack 0.
    const std::size_t first = hasPotions ? 1 : 0;
    ui.list("list_buy").setRows(first + offer_.list.size(), [this, first](Node& row, std::size_t at) {
        at < first ? fillPotionRow(row) : fillPackRow(row, offer_.list[at - first]);
    });
}

void DialogBuy::showLeft() {
    ui.label("lbl_buyNum").setText(toText(maxNum_));
}

void DialogBuy::fillPackRow(const Ui& row, const towers::StaminaPack& pack) {
    row.label("lbl_name").setText(tr("{1}点体力", pack.num));
    row.image("img_item").setPicture(game_.tables.itemPicture(towers::staminaItem));
    const char* currency = inCoins() ? "res/ui/icon/icon_01.png" : "res/ui/icon/icon_02.png";
    row.rich("pnl_cost")
        .setRuns({rte(tr("探索与挑战失败都会消耗您一点体力\n"), 18, costInk), rte(tr("需要:"), 18, costInk),
                  pictureRun(currency, iconSide), rte("       " + toText(pack.cost), 18, color::white)});
    dress(row.button("btn_buy"), face::gold, tr("购买"));
    // The pack is copied into the handler, so the click does not depend on the list it came from.
    onClick(row.node("btn_buy"), [this, pack] { buy(pack); });
}

void DialogBuy::buy(const towers::StaminaPack& pack) {
    // The pack must fit whole into what is left: with 5 points left, a pack of 10 is refused and
    // one of 5 is accepted.
    if (maxNum_ < pack.num) return toast(inCoins() ? tr("金币购买体力次数不足") : tr("钻石购买体力次数不足"));
    const auto onYes = [this, pack, showing = showing_] {
        // The screen is looked up only when the player says yes, as it may be gone by then; in
        // that case nothing is bought.
        towers::TowerCounters* screen = screen_.get();
        if (!screen) return;
        screen->sendBuyPower(pack.num, [this, pack, showing] {
            if (showing != showing_) return;
            maxNum_ -= pack.num;
            showLeft();
        });
    };
    alertYesNo(
        {tr("购买体力"), towers::purchaseQuestion(tr, offer_.type, pack, game_.user.vip, maxNum_), onYes});
}

void DialogBuy::fillPotionRow(const Ui& row) {
    const Value& potion = game_.tables.cfgItem.checked(towers::staminaPotion);
    row.image("img_item").setPicture(game_.tables.itemPicture(towers::staminaPotion));
    row.label("lbl_name").setText(potion["name"].text());
    row.rich("pnl_cost")
        .setRuns({rte(potion["desc"].text() + ":" + toText(game_.items.getItemCount(towers::staminaPotion)),
                      18, costInk)});
    dress(row.button("btn_buy"), face::green, tr("使用"));
    // The row's own button holds this handler, so it may hold the row only weakly.
    onClick(row.node("btn_buy"), [this, row = weakOf(row.root())] {
        if (const auto shown = row.lock()) usePotion(*shown);
    });
}

void DialogBuy::usePotion(const Ui& row) {
    // The potion is taken from the bag only after the server has accepted it. The row is redrawn
    // after reduceItem so that it shows the new count, and is skipped if it no longer exists.
    requestAlert<UseItem>({towers::staminaPotion}, [this, row = weakOf(row.root())](const UseItem&) {
        toast(tr("使用成功"));
        game_.items.reduceItem(towers::staminaPotion, 1);
        game_.items.setNeedRefresh();
        if (const auto shown = row.lock()) fillPotionRow(*shown);
        // The counter on the screen rises by the 5 points of one potion.
        if (towers::TowerCounters* screen = screen_.get()) screen->usePowerBag(potionPoints);
    });
}

} // namespace ember
