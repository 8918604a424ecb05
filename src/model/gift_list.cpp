/*
 * Reads the list of tasks and gifts from a reply whose parts are known by position, nesting
 * rewards in entries and entries in the list. The finished list can then tell whether something
 * waits to be claimed.
 */
#include "model/gift_list.h"

#include <algorithm>

namespace ember {

GiftReward GiftReward::from(const Value& entry) {
    GiftReward reward{entry["itemid"].integer(), 0};
    const Value& count = entry["count"];
    // A map here describes a piece of equipment, which counts as one; otherwise the value is the
    // plain amount and the piece's fields keep their defaults.
    if (count.isMap()) {
        reward.count = 1;
        reward.eid = count["eid"].key();
        reward.pcount = count["pcount"].integer();
        reward.sock = count["sock"].integer();
        reward.advp = count["advp"].integer();
    } else {
        reward.count = count.whole();
    }
    return reward;
}

GiftEntry GiftEntry::from(const Value& entry) {
    GiftEntry read{entry["gid"].integer(), entry["name"].text(), entry["stat"].integer()};
    for (const Value& each : entry["gift"].items()) read.gift.push_back(GiftReward::from(each));
    read.pindex = entry["pindex"].text();
    // Without a number `tsleft` stays unset, which `isOpen` takes as open.
    if (const auto left = entry["tsleft"].strictNumber()) read.tsleft = *left;
    return read;
}

GiftList GiftList::from(const Value& reply) {
    GiftList list;
    for (const Value& each : reply[1].items()) list.entries.push_back(GiftEntry::from(each));
    list.paygift = reply[2].integer();
    list.paygift1 = reply[5].integer();
    // The order must be kept, as `task1` and `task2` are positions in this list.
    for (const Value& each : reply[6].items()) list.daily.push_back(GiftEntry::from(each));
    list.task1 = reply[7]["task1"].integer();
    list.task2 = reply[7]["task2"].integer();
    if (reply[8].isMap()) list.mainTask = GiftEntry::from(reply[8]);
    return list;
}

bool GiftList::anyClaimable() const {
    const auto claimable = [](const GiftEntry& entry) { return entry.stat == GiftEntry::Claimable; };
    return std::ranges::any_of(entries, claimable) || std::ranges::any_of(daily, claimable);
}

} // namespace ember
