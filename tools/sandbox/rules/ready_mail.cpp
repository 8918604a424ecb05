#include "sandbox/rules/ready_mail.h"

#include "sandbox/rules.h"
#include "sandbox/rules/mailbox.h"

namespace sandbox {
namespace {

constexpr int teamBattle = 1, title = 2, vassals = 4, throne = 5, arenaRanking = 6;

/// Someone to write a letter: a computer player, who has no account.
const Player* aComputer(const Realm& realm) {
    for (const auto& [uid, player] : realm.world.players)
        if (player.account.empty()) return &player;
    return nullptr;
}

} // namespace

void fillReadyMadeMailbox(Realm& realm, Player& player) {
    constexpr int weapon = 1;
    // Orange pieces come in levels that are multiples of 10.
    const int level = std::max(10, (player.ulv - 10) / 10 * 10);
    const int piece = templateOf(level, quality::orange, std::max(1, player.ujob), weapon);
    sendMail(realm, player, mail::reward, "系统奖励", "感谢您对余烬守望的支持，这是为您准备的补偿。",
             {{"ucoin", 50000},
              {"ug", 200},
              {"us", 30},
              {"itemid", item::equipment},
              {"ceid", piece},
              {"items", "11|2,12|1"}});
    sendMail(realm, player, title, "新称号", "", {{"count", 5}});
    if (const Player* writer = aComputer(realm))
        sendMail(realm, player, mail::letter, writer->uname, "你好，一起加入公会吧！",
                 {{"count", writer->uid}});
    sendMail(realm, player, teamBattle, "团战战报", "您的队伍在团战中获胜。", {{"count", 1}});
    // The arena's rank rewards: reputation and arena boxes, as its own mails carry them.
    sendMail(realm, player, arenaRanking, "竞技排行奖励", "第12名", {{"items", "8|120,31|3"}});
    sendMail(realm, player, arenaRanking, "竞技排行奖励", "第15名", {{"items", "8|80,31|2"}});
    sendMail(realm, player, vassals, "国战战报", "诸侯挑战已经结束。");
    sendMail(realm, player, throne, "国战战报", "王座争夺已经结束。");
}

} // namespace sandbox
