#pragma once

#include "core/value.h"

namespace ember {

/// The kinds of mail, by `mtype`.
enum class MailKind {
    Reward = 0,
    TeamBattleReport = 1,
    NewTitle = 2,
    Letter = 3,
    VassalsReport = 4,
    ThroneReport = 5,
    ArenaReward = 6,
};

/// One mail of the mailbox.
struct MailRecord {
    Amount mid = 0;
    int mtype = 0;
    /// For a letter, the sender's name.
    std::string mtitle;
    std::string mcontent;
    Amount ucoin = 0;
    Amount ug = 0;
    /// Enhancement stones.
    Amount us = 0;
    /// 0 for none; `item::equipment` for the piece of the template `ceid`.
    int itemid = 0;
    int ceid = 0;
    /// The item's count; for a team-battle report its battle, for a title notice the title, for a letter the
    /// sender's uid.
    Amount count = 0;
    /// Further items, "id|count,id|count".
    std::string items;
    /// Wall-clock seconds.
    double ts = 0;

    MailKind kind() const { return static_cast<MailKind>(mtype); }
    bool hasAttachments() const { return ucoin > 0 || ug > 0 || us > 0 || itemid > 0 || !items.empty(); }

    static MailRecord from(const Value& mail) {
        return {mail["mid"].whole(),     mail["mtype"].integer(),  mail["mtitle"].text(),
                mail["mcontent"].text(), mail["ucoin"].whole(),    mail["ug"].whole(),
                mail["us"].whole(),      mail["itemid"].integer(), mail["ceid"].integer(),
                mail["count"].whole(),   mail["items"].text(),     mail["ts"].number()};
    }
};

} // namespace ember
