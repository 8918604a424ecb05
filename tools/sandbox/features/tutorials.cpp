/*
 * Decides from three counters of the player what luck the tutorials arrange. The stage in guide
 * drives the first fights and the first boss, guideIndex tells which feature guide waits, and
 * guideIndex2 can switch those guides off. Questions about drops, weapons and prices only read
 * these; begin and the handlers at the end move them on.
 */
#include "sandbox/features/tutorials.h"

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/mailbox.h"

namespace sandbox {
namespace tutorials {
namespace {

constexpr int weapon = 1;
constexpr int shopGuide = 1, furnaceGuide = 2, featureGuidesOn = 1, guidesOff = 2;
/// The boss from whose fight on the furnace's guide is under way; its fall opens the furnace.
constexpr int furnaceBoss = 16;
/// Past the last stage: the tutorial shows no more.
constexpr int over = firstReward + 1;

bool hasWeapon(const Player& player) {
    return std::ranges::any_of(player.pieces, [](const auto& each) { return each.second.etype == weapon; });
}

} // namespace

void begin(Player& player) {
    player.guide = firstFights;
    player.guideIndex = shopGuide;
    player.guideIndex2 = featureGuidesOn;
}

bool startsUnarmed(const Player& player) {
    return player.guide == firstFights;
}

std::optional<Piece> firstWeapon(Realm& realm, const Player& player) {
    // Once any weapon is held, the stage alone no longer brings one, so repeated fights in the
    // first stage give no second weapon.
    if (player.guide != firstFights || hasWeapon(player)) return std::nullopt;
    return rollPiece(realm, 1, quality::white, player.ujob, weapon);
}

bool mustFall(const Player& player, int mid) {
    // Guided drops go on for every map from 16 up, but the certain win holds for 16 only.
    return (player.guide == firstBoss && mid == 1) || (dropsGuidedPiece(player, mid) && mid == furnaceBoss);
}

bool dropsGuidedPiece(const Player& player, int mid) {
    return player.guideIndex == furnaceGuide && player.guideIndex2 != guidesOff && mid >= furnaceBoss;
}

Piece guidedArtifact(Realm& realm, const Player& player) {
    // Steps to the next job and wraps round, so the last job gets 1.
    const int otherJob = player.ujob % jobCount + 1;
    // Level 0 is raised to 1 before the roll.
    Piece artifact = rollPiece(realm, std::max(1, player.ulv), quality::orange, otherJob, weapon);
    makeArtifact(artifact, false);
    artifact.isguiding = 1;
    return artifact;
}

void forgetGuidedPieces(Player& player) {
    for (auto& [eid, piece] : player.pieces) piece.isguiding = 0;
}

std::optional<Piece> shopWeapon(Realm& realm, const Player& player) {
    if (player.guideIndex != shopGuide || player.guideIndex2 == guidesOff) return std::nullopt;
    return rollPiece(realm, std::max(1, player.ulv), quality::orange, player.ujob, weapon);
}

Amount shopWeaponPrice(const Player& player) {
    constexpr Amount dearest = 20000;
    // Half the coins, kept between 1 and 20000: 30000 coins give 15000, 50000 give 20000, and 0 or
    // 1 coin still gives 1.
    return std::clamp<Amount>(player.ucoin / 2, 1, dearest);
}

} // namespace tutorials

void addTutorials(Handlers& handlers) {
    using namespace tutorials;
    handlers.player["addGuidestep"] = [](Call& call) {
        // Capped at over, so further calls leave the stage there.
        call.player.guide = std::min(call.player.guide + 1, over);
        return success(call.player.guide);
    };
    handlers.player["exitNewPlayerGuide"] = [](Call& call) {
        call.player.guide = over;
        return success();
    };
    handlers.player["sendWelcomeMail"] = [](Call& call) {
        sendMail(call.realm, call.player, mail::reward, "欢迎来到余烬守望",
                 "守望者，欢迎你！长夜将至，这点心意请收下，愿烽火照亮你的旅途。",
                 {{"ucoin", 5000}, {"ug", 50}});
        return success();
    };
    handlers.player["updateGuideIndex"] = [](Call& call) {
        // Raised before it is compared: going from 1 to 2 keeps the marks on guided pieces, going
        // from 2 to 3 clears them.
        if (++call.player.guideIndex > furnaceGuide) forgetGuidedPieces(call.player);
        return success(call.player.guideIndex);
    };
}

} // namespace sandbox
