/*
 * Turns one war-log entry into coloured text and picture runs. logLine asks logLookOf for the
 * entry's kind, then builds the line itself or hands it to a helper for the longer forms. Nothing
 * is kept between calls, and the config tables serve only to name a boss.
 */
#include "features/territory/war/log_lines.h"

#include <algorithm>
#include <array>

#include "features/territory/war/war_tables.h"
#include "kit/runs.h"
#include "model/colors.h"
#include "model/config_data.h"

namespace ember::territory {
namespace {

constexpr double lineSize = 22, smallSize = 20, iconSide = 30;
constexpr int resourceFlagType = 16;
constexpr Amount reputationItem = 8, reputationShown = 1000;
// Only these items are shown as a boss's first reward, and only those of the next list as the
// second; a boss line passes over other ids.
constexpr std::array<Amount, 9> firstRewards{1, 2, 4, 11, 19, 55, 81, 82, 83};
constexpr std::array<Amount, 4> secondRewards{8, 81, 82, 83};

Run grey(std::string text) {
    return rte(std::move(text), lineSize, territory::lineGrey);
}

bool among(auto ids, ServerKey id) {
    return std::ranges::find(ids, id.number()) != ids.end();
}

Runs bossLine(const Lang& tr, const ConfigData& tables, const ThroneLogEntry& entry) {
    Runs runs;
    // The boss's name is looked up only for a lost fight; after any other result the line holds
    // just hostility and rewards.
    if (entry.result == 0)
        runs.push_back(rte(tr("您被Lv.{1}的{2}击败.", entry.bossid.number(),
                              tables.cfgWBoss.checked(entry.bossid)["name"].text()),
                           lineSize, color::red));
    // Written "敌意+{1}." a lost point would read "敌意+-2.": the change carries its own sign.
    if (entry.hate != 0) runs.push_back(rte(tr("敌意{1}.", signedHate(entry.hate)), lineSize, color::red));
    // A hited of 1 suppresses the first reward but not the second. A listed item without an icon
    // adds nothing, not even its count.
    if (entry.hited != 1 && among(firstRewards, entry.itemid))
        if (const auto icon = itemIcon(entry.itemid)) {
            runs.push_back(pictureRun(*icon, iconSide));
            runs.push_back(rte("+" + toText(entry.count) + " ", smallSize, lineSand));
        }
    if (entry.itemid2.number() != 0 && among(secondRewards, entry.itemid2))
        if (const auto icon = itemIcon(entry.itemid2)) {
            runs.push_back(pictureRun(*icon, iconSide));
            // The second reward's amount is not taken from the entry: item 8 reads +1000, and
            // items 81, 82 and 83 read +1.
            const Amount shown = entry.itemid2.number() == reputationItem ? reputationShown : 1;
            runs.push_back(rte("+" + toText(shown), smallSize, lineSand));
        }
    return runs;
}

Runs guildLine(const Lang& tr, const ThroneLogEntry& entry) {
    const bool flag = entry.typeNumber() == resourceFlagType, defended = entry.hited == 1;
    // Type 16 chooses the resource flag over the castle, and hited 1 the defence over the attack.
    // Only the attack forms name coordinates, and only the attack on a castle names its guild
    // through cname.
    std::string first =
        flag ? (defended ? tr("守卫资源旗帜:") : tr("进攻{X:{1} Y:{2}}资源旗帜:", entry.x, entry.y))
             : (defended ? tr("守卫城堡:") : tr("进攻{X:{1} Y:{2}}{3}城堡:", entry.x, entry.y, entry.cname));
    if (entry.result == 0) return {grey(std::move(first)), grey(tr("失败") + ".")};
    return {grey(std::move(first)), rte(tr("成功") + ".", lineSize, successGreen)};
}

// The head comes already translated with its name filled in, while the tail is a key translated
// here. An unknown quality leaves the two grey parts standing next to each other.
Runs qualityLine(const Lang& tr, const ThroneLogEntry& entry, std::string head, std::string_view tail) {
    Runs runs{grey(std::move(head))};
    if (const auto quality = qualityOf(entry.quality))
        runs.push_back(rte(tr(quality->name), lineSize, quality->color));
    runs.push_back(grey(tr(tail)));
    return runs;
}

Runs objectLine(const Lang& tr, const ThroneLogEntry& entry) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> lines{{
        {"paotai0", "炮台防守失败"},
        {"qizhi0", "旗帜防守失败"},
        {"club0", "城堡防守失败"},
        {"paotai1", "进攻炮台成功"},
        {"qizhi1", "进攻旗帜成功"},
        {"club1", "进攻城堡成功"},
    }};
    // The search compares the first member of each pair. A type outside the table falls back to
    // the entry's coordinates.
    const auto found =
        std::ranges::find(lines, entry.reavealType, &std::pair<std::string_view, std::string_view>::first);
    if (found != lines.end()) return {grey(tr(found->second))};
    return {grey(tr("坐标：X:{1},Y:{2}", entry.x, entry.y))};
}

Runs collectLine(const ThroneLogEntry& entry) {
    Runs runs;
    if (const auto icon = resourceIcon(entry.typeNumber())) runs.push_back(pictureRun(*icon, iconSide));
    // The net yield: 500 gathered, less 80 in brob, plus 30 in rob, reads +450.
    runs.push_back(rte("+" + toText(entry.count - entry.brob + entry.rob), lineSize, lineSand));
    return runs;
}

} // namespace

std::string signedHate(Amount hate) {
    // The sign is written separately and the digits come from the absolute value. 0 would read
    // "+0", but bossLine leaves out an unchanged hostility.
    return (hate < 0 ? "-" : "+") + toText(hate < 0 ? -hate : hate);
}

Runs logLine(const Lang& tr, const ConfigData& tables, const ThroneLogEntry& entry) {
    // Some kinds cover several entry types; the raw type then picks the wording within the case.
    const std::string& type = entry.reavealType;
    switch (logLookOf(entry).kind) {
    case LogKind::Defence:
        return {entry.result == 0 ? grey(tr("防守失败")) : rte(tr("防守成功"), lineSize, successGreen)};
    case LogKind::Attack:
        return {entry.result == 0 ? grey(tr("战斗失败")) : rte(tr("战斗胜利"), lineSize, successGreen)};
    case LogKind::Scout:
        return {rte(tr("侦查了[X:{1} Y:{2}]成功", entry.x, entry.y) + "\n", smallSize, lineSand)};
    case LogKind::Warning: return {rte(tr("敌人已进入预警范围"), 25, color::red)};
    case LogKind::Collect: return collectLine(entry);
    case LogKind::Boss: return bossLine(tr, tables, entry);
    case LogKind::Guild: return guildLine(tr, entry);
    case LogKind::Prison:
        // Result 1 means that the player agreed to a ransom; any other result is told as the
        // home's fall, which freed all prisoners.
        if (entry.result == 1)
            return {grey(tr("您同意了{1}赎回佣兵的请求,获得碎片{2}。佣兵{3}已被释放。", entry.uname,
                            entry.count, entry.pname))};
        return {grey(tr("{1}攻陷了您的家园,监狱内所有佣兵都被释放。", entry.uname))};
    case LogKind::BeScouted:
        return {grey(tr("X:{1} Y:{2}的{3}侦查了你的领地", entry.x, entry.y, entry.name))};
    case LogKind::HomeHit:
        return {grey(type == "homefly1"   ? tr("城墙数量-1")
                     : type == "homefly2" ? tr("家园等级-1")
                                          : tr("家园被摧毁"))};
    case LogKind::Lost: return qualityLine(tr, entry, tr("{1}袭击了您的家园,", entry.uname), "的佣兵丢失");
    case LogKind::Returned:
        return {grey(type == "back1" ? tr("{1}同意您的赎回请求，您的佣兵回归了！", entry.uname)
                                     : tr("{1}家园被攻陷,您的佣兵回归!", entry.uname))};
    case LogKind::Refused: return qualityLine(tr, entry, tr("{1}拒绝了您赎回", entry.uname), "的佣兵");
    case LogKind::Worship: return {grey(tr("您膜拜城堡雕像,获得")), grey(tr("经验+{1}", entry.exp))};
    case LogKind::Treasure:
        if (const auto event = treasureEventName(entry.eventid)) return {grey(tr(*event))};
        return {};
    // These entries carry the coordinate itself in eventid: "zuobiaox" with 57 reads as X 57, and
    // any other type of this kind as Y 57. pid numbers the map.
    case LogKind::TreasureMap:
        return {grey(type == "zuobiaox"
                         ? tr("获得藏宝图{1}的X坐标  X：{2}", entry.pid, entry.eventid.number())
                         : tr("获得藏宝图{1}的Y坐标  Y：{2}", entry.pid, entry.eventid.number()))};
    case LogKind::Object: return objectLine(tr, entry);
    case LogKind::Other: return {};
    }
    // Reached only when no case matches, since each case returns.
    return {};
}

} // namespace ember::territory
