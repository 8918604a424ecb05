/*
 * Lists, claims and deletes the mails of a player's Mailbox, which are kept as plain Json records.
 * Claiming and deleting both find their mail through mailOf, by the id in the first argument. A
 * claim reads the attachments, grants them and only then removes the mail, so it can't be claimed
 * twice.
 */
#include <algorithm>
#include <sstream>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/mailbox.h"

namespace sandbox {
namespace {

constexpr int newTitle = 2, arenaReward = 6;

// The reference leads to the stored mailbox, so erasing through it changes the player's state.
std::vector<Json>& mailsOf(Call& call) {
    return stateOf<Mailbox>(call.player).mails;
}

Json getMail(Call& call) {
    return success(Json(mailsOf(call)));
}

// The iterator holds only while the mails stay unchanged. A mail without a "mid" counts as 0.
std::vector<Json>::iterator mailOf(Call& call) {
    auto& mails = mailsOf(call);
    const Amount mid = call.args.amount(0);
    const auto found =
        std::ranges::find_if(mails, [mid](const Json& mail) { return mail.value("mid", Amount{0}) == mid; });
    require(found != mails.end(), "邮件不存在");
    return found;
}

/// The attached items as the claim lists them; a piece by its template.
Goods itemsOf(const Json& mail) {
    Goods goods;
    const int itemid = mail.value("itemid", 0);
    // For equipment the second value of the pair is the template from "ceid", not a count;
    // claimMail depends on that.
    if (itemid == item::equipment)
        goods.emplace_back(item::equipment, mail.value("ceid", 0));
    else if (itemid > 0)
        goods.emplace_back(itemid, mail.value("count", Amount{0}));
    std::istringstream pairs(mail.value("items", std::string()));
    // Reads "id|count" pairs parted by commas and skips what doesn't parse: "3|5,x,7|2" gives 3
    // with 5 and 7 with 2.
    for (std::string pair; std::getline(pairs, pair, ',');) {
        int id = 0;
        Amount count = 0;
        char bar = 0;
        if (std::istringstream(pair) >> id >> bar >> count && bar == '|') goods.emplace_back(id, count);
    }
    return goods;
}

/// Grants what is attached and takes the mail away. A title notice brings nothing more.
Json claimMail(Call& call) {
    const auto found = mailOf(call);
    const Json mail = *found;
    const int mtype = mail.value("mtype", 0);
    require(mtype == mail::reward || mtype == newTitle || mtype == arenaReward, "该邮件没有奖励");
    const Amount ug = mail.value("ug", Amount{0}), ucoin = mail.value("ucoin", Amount{0});
    const Amount us = mail.value("us", Amount{0});
    Goods goods{{item::diamonds, ug}, {item::coins, ucoin}, {item::stones, us}};
    Json piece = nullptr;
    Json listed = Json::array();
    // Each item is listed for the reply. Equipment doesn't join the goods: its count is a
    // template, from which a new piece is made.
    for (const auto& [itemid, count] : itemsOf(mail)) {
        listed.push_back({{"itemid", itemid}, {"count", count}});
        if (itemid != item::equipment) {
            goods.emplace_back(itemid, count);
            continue;
        }
        const Row& kind = call.realm.tables.row("cfg_equip", "eid", count);
        piece = give(call.player, makePiece(call.realm, static_cast<int>(count), kind.integer("star")));
    }
    // Fields that a mail lacks were read as 0, so empty entries are dropped before the grant. The
    // list in the reply keeps them.
    std::erase_if(goods, [](const auto& each) { return each.second <= 0; });
    grant(call.realm, call.player, goods);
    mailsOf(call).erase(found);
    return success(ug, ucoin, us, piece, listed);
}

Json deleteMail(Call& call) {
    mailsOf(call).erase(mailOf(call));
    return success();
}

} // namespace

void addMail(Handlers& handlers) {
    handlers.player["getMail"] = getMail;
    handlers.player["getMailReward"] = claimMail;
    handlers.player["delMail"] = deleteMail;
    // The country wars' reports that mails point to; their screens are not built.
    for (const char* report : {"getVsKingInfo", "getkvkInfo"})
        handlers.player[report] = [](Call&) { return success(Json::array()); };
}

} // namespace sandbox
