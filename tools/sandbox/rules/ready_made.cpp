/*
 * Builds complete heroes out of fresh players: two fixed ones and a computer player described by
 * the caller. Each starts with raiseHero, which must run first because learning skills and rolling
 * gear read the job and level that it settles. Skills, worn gear and, for the two fixed heroes,
 * partners, a horse and items follow. The richer of the two also gets a home, war samples, friends
 * and a bag filled to its limit, which comes last so that it counts all pieces given before.
 */
#include "sandbox/rules/ready_made.h"

#include <algorithm>

#include "sandbox/rules.h"
#include "sandbox/rules/friendships.h"
#include "sandbox/rules/homes.h"
#include "sandbox/rules/manor_upkeep.h"
#include "sandbox/rules/war_reports.h"

namespace sandbox {
namespace {

// Kinds 6 and 7 are worn twice. Their second copies must stay at the end, since dress tells the
// second of a pair by its position alone.
constexpr int kindBySlot[] = {1, 2, 3, 4, 5, 6, 7, 8, 6, 7};
// In these kinds dressLateHero swaps the rolled piece for one of a suit; 5, 6 and 7 keep the
// rolled one.
constexpr int suitKinds[] = {1, 2, 3, 4, 8};
constexpr int gemKinds = 6;

struct Standing {
    std::string name;
    int job, sex, level, bossesBeaten, vip, title, bag;
};

// The star takes one of the quality constants, and dress hands it to rollPiece as such.
struct Outfit {
    int level, star, uplv;
};

void raiseHero(Realm& realm, Player& player, const Standing& standing) {
    player.uname = standing.name;
    createHero(realm, player, standing.job, standing.sex);
    // This must come after createHero and before any dressing, so that the hero owns only the
    // pieces given from here on.
    player.pieces.clear();
    const Row& level = realm.tables.row("cfg_exp", "lv", standing.level);
    // The experience lies a third of the way from allexp to maxexp: 900 and 1200 would give 1000.
    // The level itself is not assigned here.
    grant(realm, player, {{item::experience, (2 * level.amount("allexp") + level.amount("maxexp")) / 3}});
    // The hero stands before the boss that follows the last one beaten: 21 beaten gives 22.
    player.umid = player.nowmid = standing.bossesBeaten + 1;
    player.vip = standing.vip;
    player.vippay = realm.tables.row("cfg_vip", "vip", standing.vip).amount("pay") + 100;
    player.nowchid = standing.title;
    player.bag = standing.bag;
}

void learn(Player& player, const std::vector<int>& ranks) {
    // The ranks overwrite the skill slots from the first on, in the order given. Nothing here
    // makes room, so there must be no more ranks than slots; slots beyond the last rank keep what
    // they held.
    std::ranges::transform(ranks, player.skill.begin(),
                           [&](int rank) { return firstSkillId(player.ujob, rank); });
    player.pvpskill = player.pvbskill = player.skill;
}

/// Fills all ten slots, and returns the pieces by slot.
std::vector<Piece*> dress(Realm& realm, Player& player, Amount wearer, int job, const Outfit& outfit) {
    // These point at the player's own pieces, so a pointer is of no use once its piece is erased.
    std::vector<Piece*> worn;
    for (const int kind : kindBySlot) {
        // The size is read before this piece is added, so the first kindCount slots get 1 and the
        // rest 2.
        const int pair = std::ssize(worn) < kindCount ? 1 : 2;
        Piece& piece = give(player, rollPiece(realm, outfit.level, outfit.star, job, kind));
        // A wearer of 0 is the hero, whose pieces carry the pair number here; a partner's carry
        // the partner's id. The pair number is in euser2 either way.
        piece.euser = wearer == 0 ? pair : wearer;
        piece.euser2 = pair;
        piece.uplv = outfit.uplv;
        worn.push_back(&piece);
    }
    return worn;
}

void addPartner(Realm& realm, Player& player, int job, int partnerQuality, const char* name,
                const Outfit& outfit) {
    const Amount id = hirePartner(realm, player, job, partnerQuality, name).partnerid;
    dress(realm, player, id, job, outfit);
    // Only the first partner hired becomes the current one; later ones leave that choice alone.
    if (player.partnerid == 0) player.partnerid = id;
}

Piece suitPiece(Realm& realm, int level, int job, int kind) {
    // The piece's id is its template's with the digit 1 appended: template 1234 would give 12341.
    return makePiece(realm, 10 * templateOf(level, quality::orange, job, kind) + 1, quality::orange);
}

/// A gem level of 0 leaves the socket empty.
void socket(Piece& piece, int gemLevel) {
    piece.sock = 1;
    // Piece kinds wrap around the six gem kinds: 6 takes gem kind 6, 7 takes 1 and 8 takes 2. The
    // gem's id is a hundred times its kind plus its level, so kind 8 with a level 5 gem holds 205.
    piece.sock1 = (piece.etype - 1) % gemKinds + 1;
    piece.gemstr = gemLevel == 0 ? "" : std::to_string(100 * piece.sock1 + gemLevel);
}

void dressLateHero(Realm& realm, Player& player) {
    constexpr Outfit outfit{80, quality::orange, 8};
    for (Piece* piece : dress(realm, player, 0, player.ujob, outfit)) {
        if (std::ranges::count(suitKinds, piece->etype) != 0) {
            // The wearer and enhancement are copied before the rolled piece is erased, because the
            // pointer is dead afterwards. It is then set to the new piece, which the steps below
            // go on to change.
            Piece forged = suitPiece(realm, outfit.level, player.ujob, piece->etype);
            forged.euser = piece->euser;
            forged.uplv = piece->uplv;
            player.pieces.erase(Amount{piece->eid});
            piece = &give(player, forged);
        }
        // This takes kinds 1, 3, 5 and 7, but not the second piece of kind 7, whose euser is 2.
        // Only kind 1 passes true.
        if (piece->etype % 2 == 1 && piece->euser == 1) makeArtifact(*piece, piece->etype == 1, 3);
        socket(*piece, 5);
    }
}

/// One of each sort that a screen treats in its own way.
void addRarities(Realm& realm, Player& player) {
    // Returns the piece in the player's keeping, so that callers can change it in place.
    const auto orange = [&](int level, int kind) -> Piece& {
        return give(player, rollPiece(realm, level, quality::orange, player.ujob, kind));
    };
    // The remainders spread the variants over the kinds: 1 and 5 pass true to makeArtifact, its
    // last argument runs 2, 3, 1 and so on, and odd kinds get a level 3 gem while even ones get an
    // empty socket.
    for (int kind = 1; kind <= kindCount; ++kind) {
        makeArtifact(orange(80, kind), kind % 4 == 1, kind % 3 + 1);
        socket(orange(70, kind), kind % 2 * 3);
    }
    for (const int kind : suitKinds) {
        give(player, suitPiece(realm, 70, player.ujob, kind));
        orange(90, kind);
    }
    orange(80, 1).islock = 1;
    orange(80, 2).uplv = 5;
    orange(80, 5).luck = 6;
}

void addLateItems(const Realm& realm, Player& player) {
    grant(realm, player,
          {{item::coins, 500'000'000},
           {item::diamonds, 80'000},
           {item::stones, 900'000},
           {4, 45},
           {7, 6000},
           {8, 30'000},
           {14, 600},
           {55, 20'000},
           {56, 1200},
           {57, 800}});
    for (const int fragment : {51, 52, 53}) grant(realm, player, {{fragment, 900}});
    for (const int plenty : {15, 16, 17, 19, 54, 61, 62, 63}) grant(realm, player, {{plenty, 200}});
    for (const int some : {11, 12, 13, 31, 32, 33, 41, 75, 76, 77, 78, 84})
        grant(realm, player, {{some, 25}});
    // Each kind comes at level 1 and at one higher level that grows with the kind: 101 and 103 for
    // the first, 601 and 608 for the sixth.
    for (int kind = 1; kind <= gemKinds; ++kind)
        grant(realm, player, {{100 * kind + 1, 30}, {100 * kind + kind + 2, 4}});
}

/// The computer players nearest the player's level become its friends, as old companions would be.
void befriendPeers(Realm& realm, Player& player, std::size_t count) {
    std::vector<std::pair<int, Amount>> peers;
    for (const auto& [uid, other] : realm.world.players) {
        // An empty account marks a computer player, and a job of 0 one without a hero, who is
        // passed over.
        if (other.account.empty() && other.ujob != 0)
            peers.emplace_back(std::abs(other.ulv - player.ulv), uid);
    }
    // Pairs sort by level distance and then by uid, so equal distances are settled the same way
    // each time.
    std::ranges::sort(peers);
    for (std::size_t each = 0; each < std::min(count, peers.size()); ++each)
        befriend(player, realm.world.players.at(peers[each].second));
}

} // namespace

void makeMid(Realm& realm, Player& player) {
    raiseHero(realm, player,
              {.name = "林间游侠",
               .job = 2,
               .sex = 2,
               .level = 30,
               .bossesBeaten = 21,
               .vip = 2,
               .title = 2,
               .bag = 80});
    learn(player, {1, 2, 3, 4, 5});
    dress(realm, player, 0, player.ujob, {25, quality::blue, 1});
    addPartner(realm, player, 1, 2, "铁壁罗恩", {20, quality::green, 0});
    addPartner(realm, player, 3, 1, "学徒米娅", {15, quality::green, 0});
    player.horse = {.hlv = 2, .ridden = 2};
    player.forgepoint = 3000;
    grant(realm, player,
          {{item::coins, 1'500'000},
           {item::diamonds, 1500},
           {item::stones, 3000},
           {4, 6},
           {8, 800},
           {11, 3},
           {12, 5},
           {14, 20},
           {15, 12},
           {19, 5},
           {32, 2},
           {41, 2},
           {55, 300},
           {101, 4},
           {201, 2}});
    // Levels run through 20, 25 and 30 and stars from 0 to 3, while two in five are for the hero's
    // own job and the others pass job 0. Piece 6 is thus level 20, star 2, for the own job.
    for (int count = 0; count < 24; ++count)
        give(player, rollPiece(realm, 20 + 5 * (count % 3), count % 4, count % 5 < 2 ? player.ujob : 0));
}

void makeLate(Realm& realm, Player& player) {
    raiseHero(realm, player,
              {.name = "余烬行者",
               .job = 3,
               .sex = 1,
               .level = 80,
               .bossesBeaten = 79,
               .vip = 12,
               .title = 3,
               .bag = 250});
    learn(player, {3, 1, 2, 4, 9, 10});
    dressLateHero(realm, player);
    addPartner(realm, player, 1, 5, "狂斧巴尔德", {70, quality::orange, 6});
    addPartner(realm, player, 2, 4, "鹰眼希尔", {75, quality::purple, 4});
    addPartner(realm, player, 3, 3, "霜语艾琳", {70, quality::blue, 2});
    player.horse = {.hlv = 7, .star = 2, .ridden = 7};
    player.forgepoint = 60'000;
    addLateItems(realm, player);
    addRarities(realm, player);
    giveHome(realm, player, lateHome.x, lateHome.y);
    seedWarSamples(realm, player);
    batterHome(realm, player);
    befriendPeers(realm, player, 3);
    // Counting starts at what the bag already holds, so a full bag gets nothing more. The same
    // number picks level and star: at 102 the level is 65 + 5 * 2 = 75.
    for (int count = bagCount(player); count < player.bag; ++count)
        give(player, rollPiece(realm, 65 + 5 * (count % 4), count % (quality::orange + 1)));
}

void makeComputer(Realm& realm, Player& player, const Computer& computer) {
    raiseHero(realm, player,
              {.name = computer.uname,
               .job = computer.job,
               .sex = computer.sex,
               .level = computer.level,
               .bossesBeaten = std::max(0, computer.level - 1),
               .vip = computer.vip,
               .title = 0,
               .bag = 50});
    learn(player, {1, 2, 3});
    dress(realm, player, 0, player.ujob, {computer.gearLevel, computer.gearStar, computer.gearUplv});
}

} // namespace sandbox
