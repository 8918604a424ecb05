#include <algorithm>
#include <sstream>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/mail.h"
#include "sandbox/wire.h"

namespace sandbox {
namespace {

Json listed(const Mail& mail) {
    return {
        {"mid", mail.mid},     {"mtype", mail.mtype}, {"mtitle", mail.mtitle}, {"mcontent", mail.mcontent},
        {"ucoin", mail.ucoin}, {"ug", mail.ug},       {"us", mail.us},         {"itemid", mail.itemid},
        {"ceid", mail.ceid},   {"count", mail.count}, {"items", mail.items},   {"ts", mail.ts}};
}

Json getMail(Call& call) {
    Json mails = Json::array();
    for (const Mail& mail : mailboxOf(call.realm, call.player)) mails.push_back(listed(mail));
    return success(mails);
}

std::vector<Mail>::iterator mailOf(Call& call) {
    auto& mails = mailboxOf(call.realm, call.player);
    const auto found = std::ranges::find(mails, call.args.amount(0), &Mail::mid);
    require(found != mails.end(), "邮件不存在");
    return found;
}

/// The attached items, which the payload lists; a piece is listed by its template.
Goods itemsOf(const Mail& mail) {
    Goods goods;
    if (mail.itemid == item::equipment)
        goods.emplace_back(item::equipment, mail.ceid);
    else if (mail.itemid > 0)
        goods.emplace_back(mail.itemid, mail.count);
    std::istringstream pairs(mail.items);
    for (std::string pair; std::getline(pairs, pair, ',');) {
        int itemid = 0;
        Amount count = 0;
        char bar = 0;
        if (std::istringstream(pair) >> itemid >> bar >> count && bar == '|')
            goods.emplace_back(itemid, count);
    }
    return goods;
}

Json claimMail(Call& call) {
    const auto found = mailOf(call);
    const Mail mail = *found;
    require(mail.mtype == mail::reward || mail.mtype == mail::title, "该邮件没有奖励");
    Json piece = nullptr;
    Json items = Json::array();
    Goods goods{{item::diamonds, mail.ug}, {item::coins, mail.ucoin}, {item::stones, mail.us}};
    for (const auto& [itemid, count] : itemsOf(mail)) {
        items.push_back({{"itemid", itemid}, {"count", count}});
        if (itemid != item::equipment) {
            goods.emplace_back(itemid, count);
            continue;
        }
        const Row& kind = call.realm.tables.row("cfg_equip", "eid", count);
        piece = give(call.player, makePiece(call.realm, static_cast<int>(count), kind.integer("star")));
    }
    std::erase_if(goods, [](const auto& each) { return each.second <= 0; });
    grant(call.realm, call.player, goods);
    mailboxOf(call.realm, call.player).erase(found);
    return success(mail.ug, mail.ucoin, mail.us, piece, items);
}

Json deleteMail(Call& call) {
    mailboxOf(call.realm, call.player).erase(mailOf(call));
    return success();
}

} // namespace

void addMail(Handlers& handlers) {
    handlers.player["getMail"] = getMail;
    handlers.player["getMailReward"] = claimMail;
    handlers.player["delMail"] = deleteMail;
    // The reports that mails point to; their screens are not built yet.
    handlers.player["getGvgbattle"] = [](Call&) { return success(Json::array(), 1); };
    for (const char* report : {"getVsKingInfo", "getkvkInfo"})
        handlers.player[report] = [](Call&) { return success(Json::array()); };
}

} // namespace sandbox
