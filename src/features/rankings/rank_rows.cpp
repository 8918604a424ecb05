/*
 * Holds the titles of each kind of ranking list and builds the text of its rows. Kinds are
 * compared as text, so a kind must be spelled exactly as in the table. rowText puts a row together
 * from coloured runs in reading order: the name, what stands behind it, the line of figures, and a
 * closing line for the kinds that have one.
 */
#include "features/rankings/rank_rows.h"

#include <algorithm>

namespace ember::rankings {
namespace {

constexpr ListKind listKinds[] = {
    {"1", "战力排行榜", "全服战力前20名英雄"},
    {"2", "勇士排行榜", "全服勇士排名前20名英雄"},
    {"3", "领袖排行榜", "全服领袖排名前20名英雄"},
    {"4", "魔法师排行榜", "全服魔法师排名前20名英雄"},
    {"5", "角斗士排行榜", "全服竞技场排名前20名英雄"},
    {"6", "公会排行榜", "全服公会排名前20名公会"},
    {"pvp", "竞技场排名", "竞技场前20名英雄"},
    {"petvpet", "佣兵大战排行榜", "全服佣兵大战排名前20名英雄"},
    {"CrossWar", "跨服排行榜", "跨服竞技场排名前20名英雄"},
    {"worldboss", "伤害排行榜", "全服世界BOSS伤害前20的英雄"},
};

constexpr double textSize = 20;
constexpr Color nameColor{255, 215, 0}, textColor = color::white, quietColor{190, 196, 210};

/// A pattern of ours with its one "%s" filled in, once.
std::string withValue(std::string pattern, const std::string& value) {
    // Only the first "%s" is replaced and the result is not searched again, so a player's or
    // guild's name that contains "%s" stays as it is.
    if (const auto at = pattern.find("%s"); at != std::string::npos) pattern.replace(at, 2, value);
    return pattern;
}

bool isGuildKind(std::string_view kind) {
    return kind == "6";
}

bool hasSignature(std::string_view kind) {
    return kind == "1" || kind == "2" || kind == "3" || kind == "4" || kind == "5" || kind == "petvpet";
}

} // namespace

std::optional<ListKind> listKind(std::string_view kind) {
    const auto found = std::ranges::find(listKinds, kind, &ListKind::kind);
    if (found == std::end(listKinds)) return std::nullopt;
    return *found;
}

Amount rankOf(std::string_view kind, const RankEntry& entry, int place) {
    // For "pvp" and "5" the entry brings its own rank, which may differ from its place in the
    // list; other kinds count places.
    return kind == "pvp" || kind == "5" ? entry.index : place;
}

Amount serverNumber(Amount sid) {
    constexpr Amount crossServerIds = 10000, serversOfZone = 1000;
    // Below 10000 the last three digits are the number: 3012 gives 12. From 10000 on the result is
    // 0.
    return sid < crossServerIds ? sid % serversOfZone : 0;
}

Runs rowText(const Lang& tr, std::string_view kind, const RankEntry& entry, int place) {
    Runs runs;
    const auto add = [&runs](std::string text, Color color = textColor) {
        runs.push_back(rte(std::move(text), textSize, color));
    };
    // A guild's row is headed by the guild's name and ID, any other by the player's name.
    add(isGuildKind(kind) ? entry.cname + "  " + withValue(tr("[ID:%s]"), toText(entry.cid)) : entry.uname,
        nameColor);
    if (kind == "CrossWar" && entry.sid != 0) add(tr("({1}服)", serverNumber(entry.sid)));
    if (!isGuildKind(kind)) {
        // The NPC mark takes the place of the guild name, so such an entry shows no guild even if
        // cname is filled.
        if (isMadeByGame(entry.uid)) {
            add(tr("[NPC]"));
        } else if (!entry.cname.empty()) {
            add(withValue(tr("[%s]"), entry.cname));
        }
    }
    add("\n");
    if (kind == "pvp") {
        // Each pattern gets its own withValue call, since one call fills a single "%s".
        add(withValue(tr("战力:%s"), toText(entry.zhanli)) +
            withValue(tr("   积分:%s\n"), toText(entry.score)) +
            withValue(tr("排名:%s\n"), toText(entry.index)));
    } else if (isGuildKind(kind)) {
        add(tr("排名:") + toText(place) + tr("   等级:") + toText(entry.clv) + "\n" +
            tr("公会会长:{1}\n", entry.uname));
    } else {
        add(tr("排名") + toText(rankOf(kind, entry, place)) + tr(" 战力") + toText(entry.zhanli) + "\n");
    }
    if (kind == "CrossWar") add(tr("跨服战积分:") + toText(entry.score));
    if (kind == "worldboss") add(tr("伤害量:") + toText(entry.score));
    // The stock line stands in only for a signature that is not set.
    if (hasSignature(kind)) add(entry.sig ? *entry.sig : tr("这个人很懒，什么也没留下"), quietColor);
    return runs;
}

} // namespace ember::rankings
