#pragma once

#include <optional>

#include "core/value.h"

namespace ember {

/// One reward of a task or a gift. For a piece of equipment (`itemid` 6) the count is its template.
struct GiftReward {
    int itemid = 0;
    Amount count = 0;
    /// Of a piece: its row of `cfgEquip`, its quality, its sockets and whether it is an artifact.
    ServerKey eid;
    int pcount = 0, sock = 0, advp = 0;

    static GiftReward from(const Value& entry);
};

/// One entry of the list of tasks, gifts, activities and shortcuts; its id's range gives its kind.
struct GiftEntry {
    enum Stat { Unreached = 0, Reachable = 1, Claimable = 2 };

    /// 0 for an entry that has none.
    int gid = 0;
    std::string name;
    int stat = Unreached;
    std::vector<GiftReward> gift;
    std::string pindex;
    /// Until an activity or a shortcut opens; none or at most 0: it is open.
    std::optional<double> tsleft;

    static GiftEntry from(const Value& entry);
    /// The task's type, by which its button leads somewhere.
    int type() const { return gid / 1000; }
    bool isLoginDay() const { return type() == 1; }
    bool isTask() const { return gid < 80000; }
    bool isActivity() const { return gid >= 80000 && gid < 90000; }
    bool isShortcut() const { return gid >= 100000 && gid < 110000; }
    bool isOpen() const { return !tsleft || *tsleft <= 0; }
};

/// The reply to "getGiftInfoNew", and the list that a claim hands back.
struct GiftList {
    /// The login day, the main task, gifts, activities and shortcuts.
    std::vector<GiftEntry> entries;
    int paygift = 0, paygift1 = 0;
    std::vector<GiftEntry> daily;
    /// The daily tasks on offer, as positions in `daily` counted from 1 as the server counts them.
    int task1 = 0, task2 = 0;
    std::optional<GiftEntry> mainTask;

    /// From a reply that succeeded.
    static GiftList from(const Value& reply);
    bool anyClaimable() const;
};

} // namespace ember
