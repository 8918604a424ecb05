/*
 * Runs two dialogs fed from the guild model: the contribution shop and the ranking of members by
 * damage to the boss. The shop builds its six panels once and afterwards only recomputes prices; a
 * purchase goes to the server, then the guild's data is reloaded and the prices are worked out
 * again. The ranking sorts the members it is given and rebuilds its rows on each showing. Both
 * read the shared guild data, which may be absent, and then fall back to zeros.
 */
#include "features/guild/works/shop.h"

#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "contracts/tutorials.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/panel.h"
#include "features/guild/works/commands.h"
#include "features/guild/works/rules.h"
#include "model/config_data.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr const char* goodsLayout = "res/ui/pvp_shop_item.json";
// A shorter ranking is padded to this many rows; a longer one is shown whole.
constexpr std::size_t leastBossRows = 8;

// Rows count from 0 and the layout's panels from 1: row 0 is pnl_buy_1.
std::string panelOf(std::size_t row) {
    return "pnl_buy_" + std::to_string(row + 1);
}

} // namespace

ClubShop::ClubShop(GameParts& game) : Dialog(game.kit, "res/ui/club-shop.json"), game_(game) {
    onClick("btn_close2", [this] { close(); });
    onClick("btn_help", [this] { showSubDialog(route::HelpDialog{"helpClubExchange"}); });
    // Has to come before showPrices(), which only prints what is stored in itemDpk_.
    getItemDpk();
    for (std::size_t row = 0; row < works::shopRows; ++row) {
        const ClubShopOffer& goods = cfgClubShop[row];
        const Ui panel(ui.node(panelOf(row)).attach(kit.engine.layouts.load(goodsLayout)));
        panel.image("item").setPicture(game_.tables.itemPicture(goods.itemid));
        panel.label("lbl_name").setText(game_.tables.getItemName(goods.itemid) + "*" + toText(goods.num));
        // The button carries the item's id, not its row, because the purchase command takes the
        // id.
        onClick(panel.node("btn_buy"), [this, itemid = goods.itemid] { changeItemDpk(itemid); });
    }
    showPrices();
}

void ClubShop::onShow(const route::ClubShop&) {
    getItemDpk();
    showPrices();
}

// Without a membership nothing counts as bought, and without guild data the shop level is 0. Two
// bought at shop level 3 give (500 + 50 * 2 * 3) * 85 / 100 = 680.
void ClubShop::getItemDpk() {
    const int shopLevel = game_.guild.sysclub ? game_.guild.sysclub->shoplv : 0;
    // shopRows also bounds the two member arrays, which have six places each; raising it means
    // enlarging them.
    for (std::size_t row = 0; row < works::shopRows; ++row) {
        buyitems_[row] = game_.guild.myclub ? game_.guild.myclub->boughtGoods[row] : 0;
        itemDpk_[row] = works::shopPrice(buyitems_[row], shopLevel);
    }
}

void ClubShop::showPrices() {
    for (std::size_t row = 0; row < works::shopRows; ++row)
        ui.in(panelOf(row)).label("lbl_price").setText(tr("{1}贡献", itemDpk_[row]));
    // A plain pointer to the membership, or null, so that the line below can test and read it in
    // one expression.
    const ClubMembership* member = game_.guild.myclub ? &*game_.guild.myclub : nullptr;
    ui.label("lbl_score").setText(member ? toText(member->score) + "/" + toText(member->totalscore) : "0/0");
}

void ClubShop::changeItemDpk(int itemid) {
    request<works::ExchangeGoods>(
        {itemid},
        [this](const works::ExchangeGoods& exchange) {
            // Comes for refusals too, as ExchangeGoods accepts every result.
            if (!exchange.message.empty()) toast(exchange.message);
            if (exchange.bought) game_.ledger.addItemArr({exchange.goods}, false);
            // Reloads even after a refusal. The new price depends on the count bought, which comes
            // from the model, so onShow() must wait until the reload is done.
            game_.services.get<GuildService>().reloadInfo({lifetime, [this] { onShow({}); }});
        },
        {Loading::AtOnce});
}

// Overrides the base so that closing also refreshes the guild's home view, which may show values
// that a purchase has changed.
void ClubShop::close() {
    Dialog::close();
    game_.services.get<GuildService>().refreshHome();
}

ClubBoss::ClubBoss(GameParts& game) : Dialog(game.kit, "res/ui/club-boss.json"), game_(game) {
    ui.list("list_rank").setModel(kit.engine.layouts.load("res/ui/club-boss-item.json"));
    onClick("btn_close2", [this] { close(); });
}

void ClubBoss::onShow(const route::ClubBoss& args) {
    setRankList(args.members);
}

// Takes the list by value, since it sorts it; the caller's order stays untouched.
void ClubBoss::setRankList(std::vector<ClubMemberEntry> members) {
    ListView& list = ui.list("list_rank");
    list.clear();
    // Set before anything else, so that a player who is not in the list, or a boss without health,
    // leaves a dash and 0 instead of the last showing's numbers.
    ui.label("lbl_myrank").setText(tr("我的排名 :{1}", "-"));
    ui.label("lbl_mydamage").setText(tr("我的伤害 :{1}", 0));
    const Amount health = game_.guild.sysclub ? game_.guild.sysclub->bosshp : 0;
    // Also guards the division by health below.
    if (health <= 0) return;
    // Highest damage first; members with equal damage keep the order they came in.
    std::ranges::stable_sort(members, std::greater{}, &ClubMemberEntry::tempscore);
    // Three members still give 8 rows: 4 to 8 show their rank number alone.
    for (std::size_t at = 0; at < std::max(members.size(), leastBossRows); ++at) {
        const Ui row(list.addRow());
        row.label("lbl_rank").setText(toText(static_cast<Amount>(at + 1)));
        const bool filled = at < members.size();
        for (const char* name : {"lbl_lv", "lbl_damage", "lbl_name", "lbl_percent"})
            row.node(name).setVisible(filled);
        if (!filled) continue;
        const ClubMemberEntry& member = members[at];
        row.label("lbl_lv").setText("Lv." + toText(member.ulv));
        row.label("lbl_damage").setText(toText(member.tempscore));
        row.label("lbl_name").setText(member.uname);
        // Multiplied before dividing: 250 of 1000 gives 25, whereas in whole numbers 250 / 1000
        // would already be 0.
        row.label("lbl_percent").setText(toText(member.tempscore * 100 / health) + "%");
        // From here on only the player's own row counts, and it fills the two labels above the
        // list.
        if (member.uid != game_.user.uid) continue;
        ui.label("lbl_myrank").setText(tr("我的排名 :{1}", static_cast<Amount>(at + 1)));
        ui.label("lbl_mydamage").setText(tr("我的伤害 :{1}", member.tempscore));
    }
    list.layoutNow();
    list.scrollToTop();
}

} // namespace ember
