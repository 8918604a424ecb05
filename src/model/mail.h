#pragma once

#include <algorithm>

#include "core/command.h"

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
    ServerKey ceid;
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
                mail["us"].whole(),      mail["itemid"].integer(), mail["ceid"].key(),
                mail["count"].whole(),   mail["items"].text(),     mail["ts"].number()};
    }
};

/// "getMail": the mailbox, which the home screen fetches to open it.
struct MailList {
    static constexpr std::string_view name = "getMail";
    std::vector<MailRecord> mails;
    static MailList read(const Reply& reply) { return {need(reply, 1).listOf<MailRecord>()}; }
};

namespace mail {

/// One thing that a claim granted. For `item::equipment` the count is the piece's template, whose record the
/// reply carries beside the list.
struct Granted {
    int itemid = 0;
    Amount count = 0;
    static Granted from(const Value& entry) { return {entry["itemid"].integer(), entry["count"].whole()}; }
};

/// What the attachments of a mail brought.
struct Claimed {
    static constexpr std::string_view name = "getMailReward";
    Amount diamonds = 0;
    Amount coins = 0;
    Amount stones = 0;
    /// The equipment record, absent when no piece was attached.
    Value piece;
    std::vector<Granted> items;
    static Claimed read(const Reply& reply) {
        Claimed claimed{need(reply, 1).whole(), need(reply, 2).whole(), need(reply, 3).whole(), reply[4],
                        need(reply, 5).listOf<Granted>()};
        if (std::ranges::any_of(claimed.items, [](const Granted& each) { return each.itemid == 6; }))
            need(reply, 4);
        return claimed;
    }
};

} // namespace mail

} // namespace ember
