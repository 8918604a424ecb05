#include "features/furnace/exchange.h"

#include "features/furnace/commands.h"

#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "features/furnace/forge_rules.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/portraits.h"

namespace ember {
namespace {

constexpr std::array tabs{"btn_tab_1", "btn_tab_2"};
constexpr double lineSize = 25;

PlayerEntry traderOf(const Value& entry) {
    return {entry["ujob"].integer(), entry["sex"].integer(), entry["uname"].text()};
}

Run words(std::string text, Color ink = color::white) {
    return rte(std::move(text), lineSize, ink);
}

/// The portrait, and a line that begins with the player's name.
void drawTrader(Kit& kit, const Ui& row, const PlayerEntry& trader, Runs line) {
    kit.loadExternalTexture(row.panel("item"), getUserHeadImg(trader.ujob, trader.sex));
    line.insert(line.begin(), words(trader.uname, color::tlOrange3));
    row.rich("pnl_line").setRuns(std::move(line));
}

struct Exchange {
    PlayerEntry trader;
    int given = 0;

    static Exchange from(const Value& entry) { return {traderOf(entry), entry["changeid"].integer()}; }
};

} // namespace

struct MaterialRequests::Entry {
    Value itid;
    PlayerEntry trader;
    int given = 0;
    Amount count = 0;

    static Entry from(const Value& entry) {
        return {entry["itid"], traderOf(entry), entry["myitemid"].integer(), entry["count"].whole()};
    }
};

MaterialRequests::MaterialRequests(GameParts& game)
    : Dialog(game.kit, "res/ui/equip-ronglian-requestlist.json"), game_(game) {
    ui.list("list_requests").setModel(kit.engine.layouts.load("res/ui/equip-ronglian-requestlist-item.json"));
    for (std::size_t tab = 0; tab < tabs.size(); ++tab)
        onClick(tabs[tab], [this, tab] { getList(forge::foreignMaterials(args_.ownMaterial)[tab]); });
    onClick("btn_help", [this] { showSubDialog(route::HelpDialog{"helpDaZao"}); });
}

void MaterialRequests::onShow(const route::EquipRonglianRequestList& args) {
    args_ = args;
    changed_ = false;
    const int first = forge::foreignMaterials(args_.ownMaterial).front();
    refreshUI(first, {});
    ui.node("lbl_empty").setVisible(false);
    getList(first);
}

void MaterialRequests::close() {
    if (std::exchange(changed_, false) && args_.onChanged) args_.onChanged();
    Dialog::close();
}

void MaterialRequests::getList(int material) {
    request<furnace::MaterialRequestList>({material},
                                          [this, material](const furnace::MaterialRequestList& list) {
                                              refreshUI(material, list.entries.listOf<Entry>());
                                          },
                                          {.onRefused = unmentioned});
}

void MaterialRequests::refreshUI(int material, const std::vector<Entry>& entries) {
    const int own = args_.ownMaterial;
    const auto others = forge::foreignMaterials(own);
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        ui.button(tabs[tab]).setTitle(game_.tables.getItemName(others[tab]));
        ui.button(tabs[tab]).setSelected(others[tab] == material);
    }
    ui.panel("img_own").setPicture(game_.tables.itemPicture(own));
    ui.label("lbl_mine").setText(tr("我的{1}数量:", game_.tables.getItemName(own)));
    ui.label("lbl_mine_count").setText(toText(game_.items.getItemCount(own)));
    ui.node("lbl_empty").setVisible(entries.empty());
    ui.list("list_requests").setRows(entries.size(), [this, entries](Node& row, std::size_t index) {
        setItemInfo(row, entries[index]);
    });
}

void MaterialRequests::setItemInfo(const Ui& row, const Entry& entry) {
    // One line of runs; the row's rich text wraps it by its width beside the button.
    drawTrader(kit, row, entry.trader,
               {words(tr("想要用")), words(toText(entry.count)), words(tr("个")),
                words(game_.tables.getItemName(entry.given), color::tlBlue3), words(tr("交换")),
                words(game_.tables.getItemName(args_.ownMaterial))});
    onClick(row.node("btn_exchange"), [this, entry] { exchange(entry); });
}

void MaterialRequests::exchange(const Entry& entry) {
    requestAlert<furnace::MaterialExchanged>(
        {entry.itid}, [this, given = entry.given](const furnace::MaterialExchanged& gained) {
            changed_ = true;
            game_.items.addItem(gained.itemid, gained.count);
            game_.items.reduceItem(args_.ownMaterial, 1);
            getList(given);
        });
}

ExchangeRecord::ExchangeRecord(GameParts& game)
    : Dialog(game.kit, "res/ui/equip-ronglian-record.json"), game_(game) {
    ui.list("list_record").setModel(kit.engine.layouts.load("res/ui/equip-ronglian-record-item.json"));
    onClick("btn_done", [this] { close(); });
    onClick("btn_help", [this] { showSubDialog(route::HelpDialog{"helpDaZao"}); });
}

void ExchangeRecord::onShow(const route::EquipRonglianChangeRecord&) {
    requestAlert<furnace::ExchangeLog>({}, [this](const furnace::ExchangeLog& exchanges) {
        const auto log = exchanges.entries.listOf<Exchange>();
        ui.node("pnl_empty").setVisible(log.empty());
        ui.list("list_record").setRows(log.size(), [this, log](Node& row, std::size_t index) {
            const std::string material = game_.tables.getItemName(log[index].given);
            drawTrader(kit, row, log[index].trader,
                       {words(tr("交换给你了1个")), words(material, color::tlBlue3)});
        });
    });
}

} // namespace ember
