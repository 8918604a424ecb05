/*
 * Makes players and their heroes, hires and finds partners, and builds the record of a player that
 * goes out as JSON. A player exists first without a hero, with ujob 0, and createHero later fills
 * in job, skills and first gear. Players, partners and pieces all draw their ids from the world's
 * one counter.
 */
#include "sandbox/features/tutorials.h"
#include "sandbox/rules.h"
#include "sandbox/rules/ready_made.h"
#include "sandbox/rules/ready_mail.h"
#include "sandbox/wire.h"

namespace sandbox {
namespace {

constexpr int freeSweeps = 3;
constexpr int weapon = 1, clothes = 8;

// A counter that was not touched today is missing from the map and reads as 0; looking it up adds
// nothing.
int usedToday(const Player& player, const std::string& name) {
    return player.today.contains(name) ? player.today.at(name) : 0;
}

std::string freshKey(Dice& dice) {
    std::string key(16, '0');
    for (char& digit : key) digit = dice.pick(std::string_view("0123456789abcdef"));
    return key;
}

} // namespace

// The accounts "mid" and "late" start with ready-made progress and a filled mailbox. An empty
// account marks a computer player, which the other rules recognise by just that.
Player& createPlayer(Realm& realm, const std::string& account) {
    const Amount uid = realm.world.nextId++;
    Player& player = realm.world.players[uid];
    player.uid = uid;
    player.uidkey = freshKey(realm.world.dice);
    player.account = account;
    // Before there is a hero, as the client does not ask for the purse again after creating one.
    grant(realm, player, {{item::coins, 2000}, {item::diamonds, 100}});
    if (account == "mid") makeMid(realm, player);
    if (account == "late") makeLate(realm, player);
    if (account == "mid" || account == "late") fillReadyMadeMailbox(realm, player);
    return player;
}

// Joins the ids with commas and no trailing one: 3 and 5 give "3,5", and no ids give an empty
// text.
std::string idsText(std::span<const int> ids) {
    std::string text;
    for (const int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

void createHero(Realm& realm, Player& player, int job, int sex) {
    // Checked before anything is written, as the job goes on to choose skills and gear.
    require(job >= 1 && job <= jobCount && (sex == 1 || sex == 2), "请选择职业和性别");
    player.ujob = job;
    player.sex = sex;
    // A name set beforehand is kept; otherwise the uid makes the default name differ from player
    // to player.
    if (player.uname.empty()) player.uname = "守望者" + std::to_string(player.uid);
    // Every slot gets the plain attack first, then the front one is overwritten with the job's
    // first skill. The finished set is copied to the two other line-ups, so it must be complete by
    // then.
    player.skill.fill(plainAttack(job));
    player.skill.front() = firstSkillId(job, 1);
    player.pvpskill = player.pvbskill = player.skill;
    for (const int kind : {weapon, clothes}) {
        // The first-play tutorial has the hero find a weapon and put it on.
        if (kind == weapon && tutorials::startsUnarmed(player)) continue;
        // Setting euser to 1 on the stored piece puts it on the hero directly, without the checks
        // of wear.
        give(player, rollPiece(realm, 1, quality::white, job, kind)).euser = 1;
    }
}

// Before a job is chosen zhanli is sent as 0 and power is not called. Of the daily counters, "pvb"
// goes out as what is left of the free sweeps, never below 0, while the others go out as the
// number used.
Json uinfo(const Realm& realm, const Player& player) {
    return {{"uid", player.uid},
            {"uname", player.uname},
            {"rename", player.rename},
            {"ujob", player.ujob},
            {"sex", player.sex},
            {"ulv", player.ulv},
            {"uexp", player.uexp},
            {"zhanli", player.ujob == 0 ? 0 : power(realm, player)},
            {"umid", player.umid},
            {"nowmid", player.nowmid},
            {"vip", player.vip},
            {"vippay", player.vippay},
            {"ucoin", player.ucoin},
            {"ug", player.ug},
            {"s1", 0},
            {"forgepoint", player.forgepoint},
            {"bag", player.bag},
            {"nowchid", player.nowchid},
            {"mail", 0},
            {"ts", static_cast<Amount>(realm.now())},
            {"pvb", std::max(freeSweeps - usedToday(player, "pvb"), 0)},
            {"pvbbuy", usedToday(player, "pvbbuy")},
            {"pvequick", usedToday(player, "pvequick")},
            {"buycoin", usedToday(player, "buycoin")},
            {"selljob", player.selljob},
            {"sellstar2", player.sellstar2},
            {"showhpmp", player.showhpmp},
            {"guide", player.guide},
            {"guideIndex", player.guideIndex},
            {"guideIndex2", player.guideIndex2},
            {"guideIndex3", player.guideIndex3}};
}

Partner& hirePartner(Realm& realm, Player& player, int job, int partnerQuality, const std::string& name) {
    Partner partner{.partnerid = realm.world.nextId++, .mainp = job, .name = name, .quality = partnerQuality};
    // The partner gets as many skill slots as the hero. Quality 2 fills the first two with the
    // job's skills of rank 1 and 2, and the rest with plain attacks.
    for (int rank = 1; rank <= std::ssize(player.skill); ++rank)
        partner.skills.push_back(rank <= partnerQuality ? firstSkillId(job, rank) : plainAttack(job));
    return player.partners.emplace_back(std::move(partner));
}

// An unknown id is refused, so callers such as wear also use this to check that the partner
// belongs to the player.
const Partner& partnerOf(const Player& player, Amount partnerid) {
    const auto found = std::ranges::find(player.partners, partnerid, &Partner::partnerid);
    require(found != player.partners.end(), "佣兵不存在");
    return *found;
}

} // namespace sandbox
