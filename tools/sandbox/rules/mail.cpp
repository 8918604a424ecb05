/*
 * Stores mails per player and hands out their ids. Reading and sending both go through mailboxOf,
 * which on the first call fills the boxes of the accounts "mid" and "late". The filling itself
 * uses sendMail, so the two functions call each other, and the filled flag ends the recursion.
 */
#include "sandbox/rules/mail.h"

#include "sandbox/rules.h"
#include "sandbox/wire.h"

namespace sandbox {

SANDBOX_FIELDS(Mail, mid, mtype, mtitle, mcontent, ucoin, ug, us, itemid, ceid, count, items, ts)

namespace {

struct Mailbox {
    static constexpr const char* key = "mail";
    bool filled = false;
    Amount nextMid = 1;
    std::vector<Mail> mails;
};
SANDBOX_FIELDS(Mailbox, filled, nextMid, mails)

/// Someone to write the ready-made accounts a letter: a computer player, who has no account.
const Player* aComputer(const Realm& realm) {
    for (const auto& [uid, player] : realm.world.players)
        if (player.account.empty()) return &player;
    return nullptr;
}

void fillReadyMade(Realm& realm, Player& player) {
    constexpr int weapon = 1;
    // The first argument trails the player's level by 9 but is at least 5: level 30 gives 21,
    // level 8 gives 5.
    const int piece =
        templateOf(std::max(5, player.ulv - 9), quality::purple, std::max(1, player.ujob), weapon);
    sendMail(realm, player,
             {.mtitle = "系统奖励",
              .mcontent = "感谢您对余烬守望的支持，这是为您准备的补偿。",
              .ucoin = 50000,
              .ug = 200,
              .us = 30,
              .itemid = item::equipment,
              .ceid = piece,
              .items = "11|2,12|1"});
    sendMail(realm, player, {.mtype = mail::title, .mtitle = "新称号", .count = 5});
    // In a world without computer players the letter is left out.
    if (const Player* writer = aComputer(realm))
        sendMail(realm, player,
                 {.mtype = mail::letter,
                  .mtitle = writer->uname,
                  .mcontent = "你好，一起加入公会吧！",
                  .count = writer->uid});
    sendMail(
        realm, player,
        {.mtype = mail::teamBattle, .mtitle = "团战战报", .mcontent = "您的队伍在团战中获胜。", .count = 1});
    sendMail(realm, player, {.mtype = mail::arena, .mtitle = "竞技排行奖励", .mcontent = "第12名", .ug = 50});
    sendMail(realm, player, {.mtype = mail::arena, .mtitle = "竞技排行奖励", .mcontent = "第15名", .ug = 40});
    sendMail(realm, player, {.mtype = mail::vassals, .mtitle = "国战战报", .mcontent = "诸侯挑战已经结束。"});
    sendMail(realm, player, {.mtype = mail::throne, .mtitle = "国战战报", .mcontent = "王座争夺已经结束。"});
}

} // namespace

std::vector<Mail>& mailboxOf(Realm& realm, Player& player) {
    Mailbox& box = stateOf<Mailbox>(player);
    // The flag must be set before filling, as each sendMail inside comes back here.
    if (!std::exchange(box.filled, true) && (player.account == "mid" || player.account == "late"))
        fillReadyMade(realm, player);
    return box.mails;
}

const Mail& sendMail(Realm& realm, Player& player, Mail mail) {
    // Opening the box first lets the ready-made mails take the lowest ids. An id or time set by
    // the caller is overwritten, and the returned reference holds until the mailbox next changes.
    std::vector<Mail>& mails = mailboxOf(realm, player);
    Mailbox& box = stateOf<Mailbox>(player);
    mail.mid = box.nextMid++;
    mail.ts = realm.now();
    return mails.emplace_back(std::move(mail));
}

} // namespace sandbox
