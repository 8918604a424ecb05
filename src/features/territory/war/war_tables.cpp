/*
 * Holds the constant tables behind the war log and its reports, and the lookups that read them. An
 * entry's reavealType selects a row with its kind, title and picture, and logLookOf then adjusts
 * the guild rows by the entry's own type number. The other lookups turn ids, levels and numbers
 * into picture paths, names or colours. Ids outside a table give nullopt, except where a function
 * clamps its argument. Qualities and treasure events are found by position, so the order of those
 * tables is their numbering.
 */
#include "features/territory/war/war_tables.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/text.h"

namespace ember::territory {
namespace {

// Several types may share a kind and still differ in title or picture, as the Object rows do. The
// title of Guild is empty because logLookOf fills it in; the one of Boss stays empty.
struct KindRow {
    std::string_view type;
    LogKind kind;
    std::string_view title;
    int picture;
};

// Marks rows that use the activity picture in place of a numbered one, so 0 can't serve as a
// picture number in this table.
constexpr int activityPicture = 0;

// The size must match the rows. A size too large would compile and leave rows with an empty type,
// which an entry with an empty reavealType would then match.
constexpr std::array<KindRow, 28> kinds{{
    {"Hited", LogKind::Defence, "防守报告", 305},
    {"AttackReplay", LogKind::Attack, "进攻报告", 304},
    {"Scout", LogKind::Scout, "侦查报告", 303},
    {"Warn", LogKind::Warning, "预警报告", 303},
    {"Collect", LogKind::Collect, "采集报告", 301},
    {"BossAttack", LogKind::Boss, "", 302},
    {"ClubAttack", LogKind::Guild, "", 307},
    {"Prison", LogKind::Prison, "监狱报告", 307},
    {"BeScout", LogKind::BeScouted, "被侦查报告", 303},
    {"homefly1", LogKind::HomeHit, "家园被打飞", 307},
    {"homefly2", LogKind::HomeHit, "家园被打飞", 307},
    {"homefly3", LogKind::HomeHit, "家园被打飞", 307},
    {"diushi", LogKind::Lost, "佣兵丢失", 306},
    {"back1", LogKind::Returned, "佣兵回归", 306},
    {"back2", LogKind::Returned, "佣兵回归", 306},
    {"disagree", LogKind::Refused, "请求被拒绝", 306},
    {"pray", LogKind::Worship, "雕像膜拜", 307},
    {"baozang", LogKind::Treasure, "藏宝图活动", activityPicture},
    {"zuobiaox", LogKind::TreasureMap, "藏宝图活动", activityPicture},
    {"zuobiaoy", LogKind::TreasureMap, "藏宝图活动", activityPicture},
    {"paotai0", LogKind::Object, "防守报告", 305},
    {"qizhi0", LogKind::Object, "防守报告", 305},
    {"club0", LogKind::Object, "防守报告", 305},
    {"hdqizhi0", LogKind::Object, "防守超级资源点失败", 305},
    {"paotai1", LogKind::Object, "进攻报告", 304},
    {"qizhi1", LogKind::Object, "进攻报告", 304},
    {"club1", LogKind::Object, "进攻报告", 304},
    {"hdqizhi1", LogKind::Object, "占领超级资源点成功", 324},
}};

// Pairs of item id and icon number: item 8 shows icon_20.png, and item 1 shows icon_01.png.
constexpr std::array<std::pair<int, int>, 10> itemIcons{
    {{1, 1}, {2, 2}, {4, 37}, {8, 20}, {11, 47}, {19, 13}, {55, 15}, {81, 57}, {82, 58}, {83, 59}}};

constexpr std::array<Quality, 6> qualities{{{"普通", {255, 255, 255}},
                                            {"优秀", {0, 255, 0}},
                                            {"精英", {0, 0, 225}},
                                            {"史诗", {255, 0, 255}},
                                            {"传说", {255, 151, 0}},
                                            {"不朽", {255, 0, 0}}}};

// In the order of the event ids, the same numbering that the treasure stories use.
constexpr std::array<std::string_view, 12> treasureEvents{
    "触发事件:被封印的魔王", "触发事件:女妖的小屋", "触发事件:矮人的小屋",   "触发事件:佣兵的营地",
    "触发事件:隐藏的地窖",   "触发事件:地下竞技场", "触发事件:银质的金宝箱", "触发事件:龙的宝藏",
    "触发事件:老人",         "触发事件:节操的洞穴", "触发事件:前辈的笔记本", "触发事件:激励"};

constexpr int resourceFlagType = 16;

} // namespace

std::string logPicture(int number) {
    return "res/ui/images2/img_" + std::to_string(number) + ".png";
}

// The type must match exactly, letter case included. A "ClubAttack" entry becomes "资源旗帜报告" with
// img_324 if its type number is 16, and otherwise "城堡报告" with img_307 from its row. The title is a
// view of a literal, so it outlives the entry.
LogLook logLookOf(const ThroneLogEntry& entry) {
    const auto row = std::ranges::find(kinds, entry.reavealType, &KindRow::type);
    if (row == kinds.end()) return {LogKind::Other, "", logPicture(301)};
    LogLook look{
        row->kind, row->title,
        row->picture == activityPicture ? "res/ui/img_activity/images_04_04.png" : logPicture(row->picture)};
    if (row->kind == LogKind::Guild && entry.typeNumber() == resourceFlagType) {
        look.title = "资源旗帜报告";
        look.picture = logPicture(324);
    } else if (row->kind == LogKind::Guild) {
        look.title = "城堡报告";
    }
    return look;
}

std::string iconPicture(int number) {
    return number < 10 ? "res/ui/icon/icon_0" + std::to_string(number) + ".png"
                       : "res/ui/icon/icon_" + std::to_string(number) + ".png";
}

std::optional<std::string> itemIcon(ServerKey itemid) {
    const auto found = std::ranges::find(itemIcons, itemid.number(), &std::pair<int, int>::first);
    if (found == itemIcons.end()) return std::nullopt;
    return iconPicture(found->second);
}

// The icons 9, 10 and 11 stand in a row: kind 2 gives 8 + 2, icon_10.png. Kind 0 is raised to 1
// and gives icon_09.png.
std::optional<std::string> resourceIcon(int kind) {
    if (kind > 3) return std::nullopt;
    return iconPicture(8 + std::max(kind, 1));
}

std::optional<Quality> qualityOf(ServerKey quality) {
    // The test comes before the cast, since 0 - 1 would turn into a huge index.
    if (quality.number() < 1 || quality.number() > std::ssize(qualities)) return std::nullopt;
    return qualities.at(static_cast<std::size_t>(quality.number() - 1));
}

std::optional<std::string_view> treasureEventName(ServerKey eventid) {
    if (eventid.number() < 1 || eventid.number() > std::ssize(treasureEvents)) return std::nullopt;
    return treasureEvents.at(static_cast<std::size_t>(eventid.number() - 1));
}

std::string castlePicture(int level) {
    return "res/ui/world/1" + std::to_string(std::clamp(level, 1, 5)) + ".png";
}

std::string objectPicture(int number) {
    return "res/ui/world/" + std::to_string(number) + ".png";
}

} // namespace ember::territory
