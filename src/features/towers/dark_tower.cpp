/*
 * Runs the actions of the Dark Tower screen: its buttons send requests, and a reply either
 * replaces the whole state through showState or adjusts the mirrored stamina and keys. showState
 * fills state_ and the counters first and then calls the draw method of the event, which reads
 * them. Replies bound to one event compare shownCount_ with the value they captured: costs and
 * gains are booked in any case, but the panel is redrawn only if no newer state has been shown.
 * The stamina and revenge dialogs receive a handle to this screen and reach its counters through
 * TowerCounters.
 */
#include "features/towers/dark_tower.h"

#include "contracts/campaign.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "kit/runs.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr Color welcomeInk{255, 208, 170};

/// The panel of each event, from enemies to victory.
std::string eventPanel(int event) {
    // The panels do not follow the order of the events: event 2 takes index 1 and gives
    // pnl_explore3, while event 4 gives pnl_explore2. The clamp keeps the index inside the array,
    // so 0 is treated like 1 and 9 like 4.
    constexpr std::array panels{1, 3, 4, 2};
    const auto index = static_cast<std::size_t>(std::clamp(event, 1, 4) - 1);
    return "pnl_explore" + toText(panels.at(index));
}

} // namespace

DarkTowerScreen::DarkTowerScreen(GameParts& game)
    : Screen(game.kit, "res/ui/dark-tower.json"), TowerCounters(lifetime), game_(game) {
    onClick("btn_firstgo", [this] { enter(); });
    onClick("btn_explore", [this] { explore(); });
    // Each handler keeps its own copy of the slot number, which challenge later sends as the enemy
    // to fight.
    for (int slot = 1; slot <= DarkTowerState::slots; ++slot)
        onClick("btn_challenge" + toText(slot), [this, slot] { challenge(slot); });
    onClick("btn_buyit", [this] { buyKey(); });
    onClick("btn_open", [this] { openChest(); });
    onClick("btn_find", [this] { search(); });
    onClick("btn_head", [this] { openRevengeList(); });
    onClick("btn_addpower", [this] { goforPower(); });
    ui.node("pnl_power").setTouchable(true);
    onClick("pnl_power", [this] { goforPower(); });
    onClick("btn_help", [this] { showDialog(route::HelpDialog{"helpDarkTower"}); });
    // Hidden once here, because showState switches only panels 1 to 4.
    ui.node("pnl_explore5").setVisible(false);
}

void DarkTowerScreen::onShow(const route::DarkTower& args) {
    args.tower ? showState(*args.tower) : showFirstVisit();
    // This comes after showState because goforPower picks its offer from buypower_, which the
    // state has just set.
    if (args.buyStamina) goforPower();
}

void DarkTowerScreen::showFirstVisit() {
    ui.node("img_first").setVisible(true);
    for (const char* tower : {"pnl_info", "img_allInfo", "btn_explore"}) ui.node(tower).setVisible(false);
    ui.rich("pnl_firstText")
        .setRuns(
            {rte(tr("欢迎进入黑暗之塔。\n"), 25, welcomeInk),
             rte(tr("探索黑暗之塔时会遇见宝箱，钥匙和敌人。\n"), 25, color::white),
             rte(tr("击败敌人能够抢夺他们身上的宝物，击败玩家可以抢走他们身上的钥匙。\n"), 25, color::white),
             rte(tr("集齐10把钥匙就能打开宝箱获得奖励。\n"), 25, color::white),
             rte(tr("体力很珍贵，因为体力不能自动回复，而且每天购买次数有限。"), 25, color::white)});
}

void DarkTowerScreen::showState(const DarkTowerState& state) {
    state_ = state;
    // The count must rise before anything is drawn. drawPlayerSlot and drawVictory capture it for
    // their requests, and if it rose afterwards their own replies would look outdated and be
    // dropped.
    ++shownCount_;
    ui.node("img_first").setVisible(false);
    for (const char* tower : {"pnl_info", "img_allInfo", "btn_explore"}) ui.node(tower).setVisible(true);
    buypower_ = state.buypower;
    myKeyNum_ = state.keys;
    myBuyKey_ = state.buytimes;
    // Negative stamina becomes 0, and autoToBuy relies on that, since it makes its offer only at
    // exactly 0.
    nowPower_ = std::max<Amount>(state.power, 0);
    showCounters();

    const int event = state.event();
    // Visits all four panels, so that showing the event's panel also hides the one before it.
    for (int panel = 1; panel <= 4; ++panel)
        ui.node("pnl_explore" + toText(panel)).setVisible("pnl_explore" + toText(panel) == eventPanel(event));
    switch (event) {
    case DarkTowerState::Enemies: return drawEnemies();
    case DarkTowerState::Merchant: return drawMerchant();
    case DarkTowerState::Chest: return drawChest();
    case DarkTowerState::Victory: return drawVictory();
    default: return; // an event that the screen does not know shows the enemies' empty panel
    }
}

void DarkTowerScreen::showCounters() {
    ui.label("lbl_keyNum").setText(toText(myKeyNum_));
    ui.label("lbl_powerNum").setText(toText(nowPower_));
}

// The actions

void DarkTowerScreen::enter() {
    const auto onRefused = [this](const Reply& reply) {
        if (reply[1].isText()) toast(reply.message());
    };
    requestAlert<towers::CreateTower>(
        {},
        [this](const towers::CreateTower& created) {
            showState(created.state);
            // The guide's step is finished by the first entry: the tasks are refreshed once and
            // the flag is cleared, so later replies stop at this line.
            if (!game_.user.isGuiding2) return;
            game_.services.get<CampaignService>().refreshtask();
            game_.user.isGuiding2 = false;
        },
        onRefused);
}

void DarkTowerScreen::explore() {
    requestAlert<towers::RefreshTower>(
        {}, [this](const towers::RefreshTower& next) { showState(next.state); },
        [this](const Reply& reply) {
            toast(reply.message());
            // A refusal may have other causes than missing stamina; autoToBuy does nothing unless
            // the counter stands at 0.
            autoToBuy();
        });
}

void DarkTowerScreen::challenge(int slot) {
    // Without stamina no fight is started, and the player is offered a purchase instead.
    if (nowPower_ <= 0) return autoToBuy();
    // The enemy is named by its slot, not by the id in state_.enemy. The screen hides when the
    // fight begins, and the result is ignored because reread fetches the outcome from the server.
    game_.services.get<FightService>().start(
        lifetime, {.type = battle::BattleType::DoTower, .mapId = game_.user.mapid, .enemyUid = slot},
        {[this] { root().setVisible(false); }, [this](const auto&) { reread(); }});
}

/// After every fight, whatever its end: the server's state carries the stamina, the keys and the next event.
void DarkTowerScreen::reread() {
    // The fight hid the root, so it must be shown again, but only if this is still the current
    // screen.
    root().setVisible(isCurrent());
    // After a fight the tower exists: an answer without it is told as a refusal.
    requestAlert<DarkTowerInfo>({}, [this](const DarkTowerInfo& info) {
        if (info.tower) return showState(*info.tower);
        if (!info.message.empty()) toast(info.message);
    });
}

void DarkTowerScreen::buyKey() {
    if (myBuyKey_ >= towers::merchantKeys) return toast(tr("当前神秘商人的钥匙都被您买了"));
    // The count of states is captured at sending, so the reply can tell whether the merchant it
    // paid is still on the screen.
    requestAlert<towers::KeyBought>({}, [this, shown = shownCount_](const towers::KeyBought& bought) {
        // The price comes from the reply, not from the label that drawMerchant computed. Coins and
        // key are booked before the check below, because the purchase holds even if the event has
        // changed.
        game_.ledger.addUserCoin(-bought.coins);
        toast(tr("花费{1}金币,获得一把泛光的钥匙", bought.coins));
        ++myKeyNum_;
        showCounters();
        if (shown != shownCount_) return; // the merchant has gone meanwhile
        myBuyKey_ = bought.bought;
        drawMerchant();
    });
}

void DarkTowerScreen::openChest() {
    if (myKeyNum_ < towers::chestKeys) return toast(tr("钥匙不足10把"));
    if (isOpened_) return toast(tr("您已经打开过宝箱"));
    requestAlert<towers::ChestOpened>({}, [this, shown = shownCount_](const towers::ChestOpened& chest) {
        // The keys are taken only once the server has confirmed the opening, so a refused request
        // leaves the counter as it was.
        myKeyNum_ -= towers::chestKeys;
        showCounters();
        game_.ledger.addItemArr(chest.rewards);
        if (shown != shownCount_) return;
        isOpened_ = true;
        drawChest();
    });
}

void DarkTowerScreen::search() {
    requestAlert<towers::Searched>({}, [this, shown = shownCount_](const towers::Searched& found) {
        if (found.keys > 0) {
            toast(tr("搜身获得{1}把钥匙", found.keys));
            myKeyNum_ += found.keys;
            showCounters();
        }
        game_.ledger.addItemArr(found.things);
        if (shown != shownCount_) return;
        // Marks the beaten enemy as searched, the same value that makes drawVictory hide the
        // search button.
        state_.searchid = 0;
        for (const char* searching : {"pnl_nofind", "pnl_enemy", "btn_find"})
            ui.node(searching).setVisible(false);
        ui.node("pnl_find").setVisible(true);
        // The list is copied because the keys are added for display only. They are already counted
        // in myKeyNum_, and the ledger has received found.things without them.
        auto things = found.things;
        things.push_back({.itemid = towers::keyItem, .count = found.keys});
        listFound(things, true);
    });
}

void DarkTowerScreen::openRevengeList() {
    // The robbers are fetched anew at each opening, and the dialog appears only when the answer
    // has come.
    requestAlert<towers::AvengeList>({}, [this](const towers::AvengeList& list) {
        showDialog(route::DarkRevenge{list.robbers, handle()});
    });
}

// Stamina

void DarkTowerScreen::goforPower() {
    // Coins are offered while the points bought so far are below coinPoints; from that limit on
    // the offer is in diamonds and depends on the VIP level.
    const bool coins = buypower_ < towers::coinPoints;
    showDialog(route::DialogBuy{
        coins ? towers::coinPurchase(buypower_) : towers::diamondPurchase(buypower_, game_.user.vip),
        "DarkTower", handle()});
}

void DarkTowerScreen::autoToBuy() {
    if (nowPower_ != 0) return;
    using Currency = towers::PurchaseOffer::Currency;
    const bool coins = buypower_ < towers::coinPoints;
    // The same choice of currency as in goforPower, but only the first pack is put to the player,
    // so the offer's list must not be empty.
    const towers::PurchaseOffer offer =
        coins ? towers::coinPurchase(buypower_) : towers::diamondPurchase(buypower_, game_.user.vip);
    alertYesNo({tr("购买体力"),
                towers::purchaseQuestion(tr, coins ? Currency::Coin : Currency::Diamond, offer.list.front(),
                                         game_.user.vip, offer.num),
                [this] { sendBuyPower(1); }});
}

void DarkTowerScreen::sendBuyPower(Amount points, Callback onDone) {
    // The callback is moved into the reply handler because the reply comes after this method has
    // returned.
    requestAlert<towers::PowerBought>(
        {points}, [this, points, onDone = std::move(onDone)](const towers::PowerBought& bought) {
            Ledger& ledger = game_.ledger;
            // The server's total replaces the local one, so the next offer starts from the right
            // price step.
            buypower_ = bought.bought;
            if (bought.coins != 0) {
                toast(tr("购买体力消耗{1}金币", bought.coins));
                ledger.addUserCoin(-bought.coins);
            }
            if (bought.diamonds != 0) {
                toast(tr("购买体力消耗{1}钻石", bought.diamonds));
                ledger.addUserUg(-bought.diamonds, SpendReason::Stamina);
            }
            // Only the points go through here, as the cost was booked above. The counter is raised
            // before onDone runs, so the caller finds it up to date.
            usePowerBag(points);
            if (onDone) onDone();
        });
}

// Adds points without any charge; purchases and potions both end here.
void DarkTowerScreen::usePowerBag(Amount points) {
    nowPower_ += points;
    showCounters();
}

void DarkTowerScreen::addKeys(Amount keys) {
    myKeyNum_ += keys;
    showCounters();
}

void DarkTowerScreen::losePower() {
    // Stops at 0: from 1 it goes to 0, and from 0 it stays there.
    nowPower_ = std::max<Amount>(0, nowPower_ - 1);
    showCounters();
}

} // namespace ember
