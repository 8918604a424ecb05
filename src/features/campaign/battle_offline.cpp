/*
 * Books an offline report into the player's holdings and then tells it as running text in a
 * dialog. `showBattleOffline` calls `book` first and then lets three tellers append to one
 * `ReportText` in reading order: fights, gains, chests. The tellers only read the report, while
 * the changes to bag and ledger are made in `book`. Nothing marks a report as booked, so a second
 * call with the same one would add its gains again.
 */
#include "features/campaign/battle_offline.h"

#include "contracts/campaign.h"
#include "contracts/game_parts.h"
#include "features/campaign/report_text.h"
#include "kit/kit.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"

namespace ember {
namespace {

constexpr Color timeColor{51, 255, 102}, violet{234, 133, 234};

void tellFights(ReportText& text, const ConfigData& tables, const OfflineReport& report, bool quickpve) {
    const Lang& tr = tables.tr;
    text.add(tr("正在计算战斗结果...\n")).add(quickpve ? tr("在 ") : tr("在您离线的 "));
    text.add(timeFormat(tr, report.offlinetime), timeColor).add(tr(" 内\n"));
    text.add(tr("您在地图 ") + tables.getMapName(report.mapid) + tr("战斗了 ") + toText(report.fights) +
             tr(" 次\n"));
    text.add(tr("战胜：") + toText(report.wins) + "\n" + tr("战败：") + toText(report.losses()) + "\n");
}

void tellGains(ReportText& text, const ConfigData& tables, const OfflineReport& report) {
    const Lang& tr = tables.tr;
    text.add(tr("获得经验：") + toText(report.addexp));
    if (report.levelRose()) {
        text.add(tr(" 人物等级从 "), violet).add(toText(report.oldlv));
        text.add(tr(" 升级至 "), violet).add(toText(report.newlv));
    }
    text.add("\n" + tr("获得金币：") + toText(report.addcoin) + "\n");
    if (report.adds1 != 0) text.add(tr("获得强化石：") + toText(report.adds1) + "\n");
    for (const Run& line : dropLines(tr, report, "{1}装备*{2} [自动卖出*{3}]\n", 25))
        text.add(tr("掉落：")).add(Runs{line});
    // Each listed skill is credited with one point per win, so 12 wins read as 12 points for every
    // skill.
    for (const int skill : report.skills) {
        text.add(tr("您的技能")).add(tables.cfgSkill.checked(skill)["sname"].text(), color::tlPurple1);
        text.add(tr("获得") + toText(report.wins) + tr("点熟练度\n"));
    }
}

// Opened chests get a line each with their own outcome; unopened ones are gathered by kind, since
// only their number matters.
void tellChests(ReportText& text, const ConfigData& tables, const std::vector<Chest>& chests) {
    const std::string found = tables.tr("发现: ");
    for (const Chest& chest : chests) {
        if (chest.wasOpened()) text.add(found).add(Runs{chest.name(tables)}).add(chest.outcome(tables));
    }
    // These three are samples that supply the name and outcome of their kind and set the order of
    // the lines. Two unopened chests of box 32 give one line ending its name with *2; a kind
    // without any gives none.
    for (const Chest& locked : {Chest{33}, Chest{32}, Chest{31}}) {
        const auto count = std::ranges::count_if(
            chests, [&](const Chest& chest) { return chest.box == locked.box && !chest.wasOpened(); });
        if (count > 0)
            text.add(found)
                .add(Runs{locked.name(tables)})
                .add("*" + toText(count))
                .add(locked.outcome(tables));
    }
}

void book(GameParts& game, const OfflineReport& report, const std::vector<Chest>& chests) {
    for (const Equip& piece : report.equips) game.items.addEquipToBag(piece);
    // After a rise in level `loadUinfo` is called in place of adding the experience here, so the
    // two never happen together.
    report.levelRose() ? game.ledger.loadUinfo() : game.ledger.addUserExp(report.addexp);
    game.ledger.addUserCoin(report.addcoin);
    game.ledger.addUserJinghua(report.adds1);
    for (const Chest& chest : chests) {
        if (!chest.wasOpened()) continue;
        // An opened chest costs one key and yields its contents; an unopened one leaves the bag as
        // it is.
        game.items.reduceItem(chest.key(), 1);
        game.items.addItem(chest.boxitem, chest.boxcount);
    }
}

} // namespace

void showBattleOffline(GameParts& game, bool quickpve, const OfflineReport& report,
                       const std::vector<Chest>& chests, const std::string& extraText) {
    const Lang& tr = game.kit.tr;
    book(game, report, chests);
    ReportText text;
    tellFights(text, game.tables, report, quickpve);
    tellGains(text, game.tables, report);
    tellChests(text, game.tables, chests);
    text.add(extraText);
    if (report.dropCount() == 0) text.add(tr("点背不能怪社会，命苦不能怨政府。 一件装备都没打到！ \n"));
    game.kit.dialogs.showDialog(route::InfoDialogBattleOffline{reportTitle(tr, quickpve), text.runs});
}

} // namespace ember
