/*
 * Sweeps the cleared elite bosses with one request, books what they gave and reports it in pages.
 * saodangAll shows a waiting page first. On success onSaodangAll filters the items, fills the bag,
 * charges the diamonds and only then builds a page for each boss; on refusal the server's message
 * follows the waiting page instead. Both ways end in refreshTower. EliteRecord stands apart from
 * this: it derives the player's progress from PvtInfo.
 */
#include "features/campaign/elite_sweep.h"

#include "battle/fight_result.h"
#include "contracts/challenges.h"
#include "features/campaign/report_text.h"
#include "kit/info_dialogs.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"

namespace ember {
namespace {

using campaign::SweptBoss;

// The order matters: EliteRecord::from walks the difficulties upwards, and bossesCleared counts 12
// floors for each one below the current.
constexpr int floorsOfDifficulty = 12, normal = 1, hard = 2, nightmare = 3;

// A drop that still carries its piece was kept and is told by name. With a null piece only the
// star, the coins and the stones are left to tell.
void tellLoot(ReportText& text, const ConfigData& tables, const battle::Drop& loot) {
    const Lang& tr = tables.tr;
    if (const Equip& piece = loot.piece) {
        text.add(tr("获得 装备 ")).add("[" + getEquipName(tables, *piece) + "]\n", starToColor(piece->star));
        return;
    }
    text.add(tr("卖出")).add(tr("{1}装备 ", starToText(tr, loot.star)), starToColor(loot.star));
    text.add("," + tr("获得金钱{1} ", loot.soldFor) + ",");
    if (loot.stones != 0) text.add(tr("获得精华{1} ", loot.stones) + "\n");
}

// Experience is told even when it is zero, while coins, stones and diamonds appear only when there
// are some.
Runs pageOf(const ConfigData& tables, const SweptBoss& boss) {
    const Lang& tr = tables.tr;
    const Value& tower = tables.cfgTower.checked(boss.tid);
    ReportText text;
    text.add(tr("击败 ")).add(difficultyName(tr, tower["tlv"].integer()), color::tlOrange1);
    text.add(" " + tower["name"].text() + "\n", color::tlGold);
    text.add(tr("获得 ")).add(tr("经验+{1} ", boss.exp), color::tlGreen);
    if (boss.coin != 0) text.add(tr("金钱+{1} ", boss.coin), color::gold);
    if (boss.stones != 0) text.add(tr("强化石+{1} ", boss.stones), color::tlPurple4);
    if (boss.diamonds != 0) text.add(tr("钻石+{1} ", boss.diamonds), color::tlBlue3);
    text.add("\n");
    for (const battle::Drop& each : boss.loot) tellLoot(text, tables, each);
    for (const auto& [itemid, count, piece] : boss.items)
        text.add(tr("获得 "))
            .add(tables.getItemName(itemid) + "*" + toText(count) + " ", color::tlBlue3)
            .add(" \n");
    return text.add(" \n").runs;
}

Runs plainPage(std::string text) {
    return ReportText().add(std::move(text)).runs;
}

} // namespace

// The part of a frontier below 1000 is one more than the floors cleared, so 2005 gives 5 - 1 = 4.
// A difficulty without a cleared floor is skipped and a higher one overwrites a lower, so the last
// with progress stays. With no progress at all, the defaults of difficulty 1 and 0 floors remain.
EliteRecord EliteRecord::from(const PvtInfo& pvtInfo) {
    EliteRecord record{.freeLeft = static_cast<int>(pvtInfo.pvtquick),
                       .bought = static_cast<int>(pvtInfo.saodang)};
    for (const int difficulty : {normal, hard, nightmare}) {
        const int floors = static_cast<int>(pvtInfo.frontier(difficulty) % 1000) - 1;
        if (floors <= 0) continue;
        record.difficulty = difficulty;
        record.floors = floors;
    }
    return record;
}

// Counts the lower difficulties as complete: difficulty 2 with 5 floors gives 1 * 12 + 5 = 17.
int EliteRecord::bossesCleared() const {
    return (difficulty - 1) * floorsOfDifficulty + floors;
}

// A value other than hard or nightmare is named as normal.
std::string difficultyName(const Lang& tr, int difficulty) {
    if (difficulty == nightmare) return tr("噩梦难度");
    return difficulty == hard ? tr("困难难度") : tr("普通难度");
}

void EliteSweep::saodangAll() {
    const Runs waiting = plainPage(tr("正在扫荡中,请稍了个后...\n"));
    showReport({waiting});
    // The work is put off by a timer step, so the step holds its own copies of the reply and the
    // waiting page.
    const auto onSwept = [this, waiting](const campaign::EliteSwept& reply) {
        after(0, [this, waiting, reply] {
            onSaodangAll(reply, {waiting});
            refreshTower();
        });
    };
    requestAlert<campaign::EliteSwept>({}, onSwept, [this, waiting](const Reply& reply) {
        after(0, [this, waiting, reply] {
            showReport({waiting, plainPage(reply.message() + "\n")});
            refreshTower();
        });
    });
}

void EliteSweep::refreshTower() {
    if (kit.screens.getCurUIName() == route::SkyTower::name)
        game_.services.get<TowerService>().getTowerInfo();
}

// Expects `pages` to hold the waiting page already and appends to it.
void EliteSweep::onSaodangAll(const campaign::EliteSwept& reply, std::vector<Runs> pages) {
    auto bosses = reply.bosses;
    for (SweptBoss& boss : bosses) {
        // Works on the copied list, which also feeds the pages below, so an item that is empty or
        // lacks a table entry is neither booked nor told.
        std::erase_if(boss.items, [this](const RewardItem& each) {
            return each.itemid <= 0 || each.count <= 0 || !game_.tables.cfgItem.has(each.itemid);
        });
        for (const RewardItem& each : boss.items) game_.items.addItem(each);
        for (const battle::Drop& each : boss.loot) {
            // A sold drop has no piece to put into the bag.
            if (each.piece) game_.items.addEquipToBag(each.piece);
        }
    }
    // The ledger takes a change, so spending is passed as a negative amount.
    game_.ledger.addUserUg(-reply.diamondsSpent, SpendReason::QuickBattle);
    game_.ledger.loadUinfo();

    for (const SweptBoss& boss : bosses) pages.push_back(pageOf(game_.tables, boss));
    pages.push_back(plainPage(tr("so easy~\n")));
    showReport(std::move(pages), tr("懒得看了"));
}

void EliteSweep::showReport(std::vector<Runs> pages, std::string buttonText) {
    showDialog(route::InfoDialogDelay{
        .title = tr("精英副本扫荡"), .pages = std::move(pages), .buttonText = std::move(buttonText)});
}

} // namespace ember
