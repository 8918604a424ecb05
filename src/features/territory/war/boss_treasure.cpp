/*
 * Fills two reports: a fight with a world boss, and what a mercenary met while digging for
 * treasure. The boss report writes the part common to both sides, then the defence or attack part.
 * The treasure report tells the story first and then branches on the event: an offer to help the
 * old man, a piece of equipment to claim, or a plain result, with a replay for the arena. Both
 * offers use the same button, and the player's food or bag changes only after the server accepts.
 */
#include "features/territory/war/boss_treasure.h"

#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "engine/widgets/list_view.h"
#include "features/territory/war/commands.h"
#include "features/territory/war/log_lines.h"
#include "features/territory/war/replay.h"
#include "features/territory/war/reports.h"
#include "features/territory/war/treasure_stories.h"
#include "features/territory/war/war_tables.h"
#include "kit/list_fit.h"
#include "kit/runs.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"

namespace ember::territory {
namespace {

constexpr double listMost = 5 * 40 + 12;
// Event numbers as found in eventid; they pick the branch in the treasure report's onShow.
constexpr int oldMan = 9, dwarves = 3, arena = 6;
// The offer text spells out the same 100000 and the toast says 10万, so the three must change
// together.
constexpr Amount aidFood = 100000;
constexpr Color equipmentGold{255, 223, 43};
constexpr const char* claimed = "res/ui/button/btn_112_01.png";
constexpr const char* claimable = "res/ui/button/btn_178.png";

/// An item's icon for the reward row; ids below 1 count as 1, and one without an icon shows none.
std::string rewardIcon(ServerKey itemid) {
    return itemIcon(itemid.number() < 1 ? ServerKey(1) : itemid).value_or("");
}

} // namespace

ThroneReportBoss::ThroneReportBoss(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-report-boss.json"), game_(game) {
    ui.list("list_units").setModel(kit.engine.layouts.load("res/ui/throne-defense-report-row.json"));
    onClick("btn_replay",
            [this] { playThroneReplay(game_, lifetime, root(), battle::BattleType::BossReplay, logid_); });
}

void ThroneReportBoss::onShow(const route::ThroneReportBoss& route) {
    // The replay button was wired once in the constructor and reads this member when tapped, so it
    // must be set on each opening.
    logid_ = route.entry.logid;
    reavealPublic(route.entry);
    if (route.entry.hited == 1)
        reavealDefense();
    else
        reavealAttack(route.entry);
}

void ThroneReportBoss::reavealPublic(const ThroneLogEntry& entry) {
    ui.label("lbl_target").setText(entry.time);
    const bool died = entry.result == 1;
    ui.label("lbl_outcome").setText(died ? tr("成功") : tr("失败"));
    ui.label("lbl_outcome").setColor(died ? survivorGreen : color::red);
    std::string boss = died ? tr("Boss死亡") : tr("Boss幸存");
    // A change of 0 adds nothing; any other is appended with its sign after the boss's fate.
    if (entry.hate != 0) boss = tr("{1},敌意", boss) + signedHate(entry.hate);
    ui.label("lbl_boss").setText(boss);
    ListView& rows = ui.list("list_units");
    showSurvivors(tr, rows, parseAliveList(entry.alive1), "lbl_state", survivorGreen, color::red);
    fitToRows(ui.node("box_units"), rows, listMost);
}

void ThroneReportBoss::reavealDefense() {
    ui.label("lbl_title").setText(tr("防御报告"));
    ui.label("lbl_boss_caption").setText(tr("防御Boss:"));
    // Hidden here and shown again in reavealAttack, so neither side depends on which report was
    // opened before.
    ui.node("pnl_reward").setVisible(false);
    ui.label("lbl_units").setText(tr("防御兵力:"));
}

void ThroneReportBoss::reavealAttack(const ThroneLogEntry& entry) {
    ui.label("lbl_title").setText(tr("进攻报告") + "(X:" + toText(entry.x) + " Y:" + toText(entry.y) + ")");
    ui.label("lbl_boss_caption").setText(tr("挑战Boss:"));
    ui.node("pnl_reward").setVisible(true);
    ui.image("img_reward1").setPicture(rewardIcon(entry.itemid));
    ui.label("lbl_reward1").setText(tr("x{1}", entry.count));
    // An item id of 0 means there is no second reward. The entry's count belongs to the first
    // reward, so the second is written as a fixed x1.
    const bool second = entry.itemid2.number() != 0;
    ui.node("img_reward2").setVisible(second);
    ui.node("lbl_reward2").setVisible(second);
    if (second) {
        ui.image("img_reward2").setPicture(rewardIcon(entry.itemid2));
        ui.label("lbl_reward2").setText(tr("x1"));
    }
    ui.label("lbl_units").setText(tr("进攻兵力:"));
}

ThroneTreasureReport::ThroneTreasureReport(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-treasure-report.json"), game_(game) {}

void ThroneTreasureReport::onShow(const route::ThroneTreasureReport& route) {
    const ThroneLogEntry& entry = route.entry;
    ui.label("lbl_name").setText(tr("以下为{1}对挖宝过程的描述:", entry.uname));
    const auto event = treasureEventName(entry.eventid);
    ui.label("lbl_title").setText(event ? tr(*event) : "");
    // The count field is read here as the key of an equipment piece. Where no piece has that key,
    // the name stays empty.
    const Value* piece = game_.tables.cfgEquip.find(ServerKey(entry.count));
    const std::string equipmentName = piece ? (*piece)["ename"].text() : "";
    ui.rich("rich_story").setRuns(treasureStory(tr, entry));
    ui.scroll("scroll_story").scrollToTop();
    // Both buttons start hidden, and each branch below shows only the one it needs. Without this,
    // a button from an earlier report could remain.
    ui.node("btn_replay").setVisible(false);
    ui.node("btn_action").setVisible(false);
    const Amount number = entry.eventid.number();
    // Once the old man has been helped (choose 1), his event falls through to the plain result
    // text. The dwarves' piece is offered only after a win, but also when already claimed, to show
    // the button in that state.
    if (number == oldMan && entry.choose != 1) return offerAid(entry);
    if (number == dwarves && entry.iswin == 1) return offerEquipment(entry, equipmentName);
    ui.node("pnl_result").setVisible(false);
    ui.node("lbl_result").setVisible(true);
    ui.label("lbl_result").setText(treasureResult(tr, entry, equipmentName));
    if (number != arena) return;
    ui.node("btn_replay").setVisible(true);
    onClick("btn_replay", [this, logid = entry.logid] {
        playThroneReplay(game_, lifetime, root(), battle::BattleType::TreasureReplay, logid);
    });
}

void ThroneTreasureReport::offerAid(const ThroneLogEntry& entry) {
    ui.node("lbl_result").setVisible(false);
    ui.node("pnl_result").setVisible(true);
    ui.rich("rich_result")
        .setRuns({rte(tr("是否援助老头"), 20, color::white), pictureRun("res/ui/icon/icon_09.png", 30),
                  rte(tr("100000？"), 20, color::white)});
    Button& button = ui.button("btn_action");
    button.setVisible(true);
    button.setEnabled(true);
    button.setPicture(claimable);
    button.setTitle(tr("援助"));
    // Aid and claim send logidSent, while the replay uses logid; the two ids are separate fields
    // of the entry.
    onClick(button, [this, logid = entry.logidSent] {
        requestAlert<AidOldMan>({logid}, [this](const AidOldMan&) {
            toast(tr("送予老人10万粮食，获得1000声望"));
            // The local store is lowered by hand to match the accepted gift: 250000 food becomes
            // 150000. The header is refreshed afterwards so that it shows the new amount.
            game_.user.throneRes.food -= aidFood;
            game_.services.get<TerritoryService>().refreshHeadInfo();
            close();
        });
    });
}

void ThroneTreasureReport::offerEquipment(const ThroneLogEntry& entry, const std::string& equipmentName) {
    ui.node("lbl_result").setVisible(false);
    ui.node("pnl_result").setVisible(true);
    ui.rich("rich_result")
        .setRuns({rte(tr("获得装备  "), 20, color::white), rte(equipmentName, 20, equipmentGold)});
    Button& button = ui.button("btn_action");
    button.setVisible(true);
    // A piece already taken skips the request entirely and only shows the disabled button.
    if (entry.choose == 1) return showClaimed();
    // Enabled explicitly, because showClaimed may have disabled this same button for an earlier
    // entry.
    button.setEnabled(true);
    button.setPicture(claimable);
    button.setTitle(tr("领取"));
    onClick(button, [this, logid = entry.logidSent] {
        requestAlert<TreasureEquip>({logid}, [this](const TreasureEquip& claim) {
            // The piece put in the bag comes from the server's answer, not from the table row that
            // gave the name.
            game_.items.addEquipToBag(claim.piece, true);
            showClaimed();
        });
    });
}

void ThroneTreasureReport::showClaimed() {
    Button& button = ui.button("btn_action");
    button.setPicture(claimed);
    button.setTitle(tr("已领取"));
    // Disabling the button keeps the same piece from being claimed by a second tap.
    button.setEnabled(false);
}

} // namespace ember::territory
