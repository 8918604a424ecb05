/*
 * Holds the guild's rules as free functions that work on their arguments alone, apart from screens
 * and requests. They decide how a guild can be entered, how absence is worded, how members are
 * grouped and which equipment may be given. For gifts, tickGiftBox keeps the ticks consistent,
 * giftGroups sorts the bag into one group per box, and giftList joins the groups of the ticked
 * boxes. Type boxes come first and job boxes start at index giftTypes, an order that all three
 * rely on.
 */
#include "features/guild/home/rules.h"

#include <algorithm>
#include <set>

#include "model/colors.h"
#include "model/config_data.h"

namespace ember::guild {
namespace {

constexpr Color offlineGrey{160, 160, 160};
constexpr int minutesInDay = 1440, longestDays = 10;

} // namespace

RowControl rowControl(const ClubListEntry& guild, Amount ownPower) {
    // Where a request is needed, power is not looked at. Otherwise the limit itself is enough: at
    // a limit of 5000, 5000 may join and 4999 is short.
    if (guild.allow == 1) return RowControl::Request;
    return ownPower >= guild.zhanli ? RowControl::Join : RowControl::PowerShort;
}

std::string awayText(const Lang& tr, double tsleave) {
    if (tsleave < ClubMemberEntry::onlineWithin) return tr("在线");
    // Each division rounds down: 7199 seconds are 119 minutes and read as 1 hour. 14399 minutes
    // read as 9 days, and from 14400 on the text stays at 10 days.
    const auto minutes = static_cast<Amount>(tsleave / 60);
    if (minutes < 60) return tr("{1}分钟前", minutes);
    if (minutes < minutesInDay) return tr("{1}小时前", minutes / 60);
    const Amount days = minutes / minutesInDay;
    return days < longestDays ? tr("{1}天前", days) : tr("10天前");
}

Color awayColor(double tsleave) {
    // Uses the same threshold as awayText, so the colour and the wording change together.
    return tsleave < ClubMemberEntry::onlineWithin ? color::green : offlineGrey;
}

std::string homeCell(const Lang& tr, const ClubMemberEntry& member) {
    // Only 0 in both coordinates means no home; X 0 with Y 5 is a real place.
    if (member.x == 0 && member.y == 0) return tr("未建造家园");
    return tr("X:{1},Y:{2}", member.x, member.y);
}

std::array<std::vector<ClubMemberEntry>, 3> groupMembers(const std::vector<ClubMemberEntry>& members) {
    std::array<std::vector<ClubMemberEntry>, 3> groups;
    for (const ClubMemberEntry& member : members) {
        const std::size_t group = member.post == Post::Leader ? 0 : member.post == Post::ViceLeader ? 1 : 2;
        groups.at(group).push_back(member);
    }
    // The shortest absence comes first, then the higher level, then the higher power. Members
    // equal in all three keep the order of the incoming list, because the sort is stable.
    const auto order = [](const ClubMemberEntry& one, const ClubMemberEntry& other) {
        if (one.tsleave != other.tsleave) return one.tsleave < other.tsleave;
        if (one.ulv != other.ulv) return one.ulv > other.ulv;
        return one.zhanli > other.zhanli;
    };
    std::ranges::stable_sort(groups[1], order);
    std::ranges::stable_sort(groups[2], order);
    return groups;
}

bool offersGift(Amount ownUid, int ownLevel, const ClubMemberEntry& member) {
    return member.uid != ownUid && ownLevel - member.ulv >= giftLevelGap;
}

bool dissolves(int memberCount, Post post) {
    // A count of 0, which callers pass when no guild is loaded, does not dissolve.
    return memberCount == 1 && post == Post::Leader;
}

void tickGiftBox(GiftTicks& ticks, std::size_t box, bool ticked) {
    if (ticked) {
        const bool isType = box < giftTypes;
        // Ticking clears only the box's own half, so one type and one job can be ticked together.
        // Unticking skips this and may leave a half with none.
        for (std::size_t other = isType ? 0 : giftTypes; other < (isType ? giftTypes : giftBoxes); ++other)
            ticks.at(other) = false;
    }
    ticks.at(box) = ticked;
}

GiftGroups giftGroups(const ConfigData& tables, const std::map<EquipId, Equip>& bag, int receiverLevel,
                      const GiftTicks& ticks) {
    const auto anyTicked = [&ticks](std::size_t from, std::size_t to) {
        return std::any_of(ticks.begin() + static_cast<std::ptrdiff_t>(from),
                           ticks.begin() + static_cast<std::ptrdiff_t>(to),
                           [](bool ticked) { return ticked; });
    };
    const bool typeTicked = anyTicked(0, giftTypes), jobTicked = anyTicked(giftTypes, giftBoxes);
    GiftGroups groups;
    for (const auto& [eid, piece] : bag) {
        if (!piece || piece->isEquiped() || piece->etype < 1 || piece->etype > static_cast<int>(giftTypes))
            continue;
        const Value* kind = tables.cfgEquip.find(piece->ceid);
        if (!kind) continue;
        // Both ends count: a band equal to the receiver's level passes, and so does one exactly
        // giftLevelGap above it.
        const int band = levelBand((*kind)["lv"].integer());
        if (band < receiverLevel || band > receiverLevel + giftLevelGap) continue;
        const auto type = static_cast<std::size_t>(piece->etype - 1);
        const bool hasJob = piece->ejob >= 1 && piece->ejob <= 3;
        // The 0 for a piece without a job is only a filler and would name a type group, so each
        // use of job below is guarded by hasJob.
        const std::size_t job = hasJob ? giftTypes + static_cast<std::size_t>(piece->ejob - 1) : 0;
        // Each half filters the other. With one type and one job ticked, both ticked groups hold
        // just the pieces that match the two; with only a type ticked, its group holds every
        // fitting piece of that type.
        if (!jobTicked || (hasJob && ticks.at(job))) groups.at(type).push_back(piece);
        if (hasJob && (!typeTicked || ticks.at(type))) groups.at(job).push_back(piece);
    }
    return groups;
}

std::vector<Equip> giftList(const GiftGroups& groups, const GiftTicks& ticks) {
    std::vector<Equip> listed;
    std::set<EquipId> seen;
    for (std::size_t box = 0; box < giftBoxes; ++box) {
        // With a type and a job ticked, the same piece sits in two groups, and the set of ids
        // lists it once, where it is met first. With no ticks the list is empty.
        if (!ticks.at(box)) continue;
        for (const Equip& piece : groups.at(box))
            if (seen.insert(piece->eid).second) listed.push_back(piece);
    }
    return listed;
}

} // namespace ember::guild
