#include "sandbox/features/tutorials.h"

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/mailbox.h"

namespace sandbox {
namespace tutorials {
namespace {

constexpr int weapon = 1;
constexpr int shopGuide = 1, featureGuidesOn = 1;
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
    if (player.guide != firstFights || hasWeapon(player)) return std::nullopt;
    return rollPiece(realm, 1, quality::white, player.ujob, weapon);
}

bool mustFall(const Player& player, int mid) {
    return player.guide == firstBoss && mid == 1;
}

std::optional<Piece> shopWeapon(Realm& realm, const Player& player) {
    constexpr int guidesOver = 2;
    if (player.guideIndex != shopGuide || player.guideIndex2 == guidesOver) return std::nullopt;
    return rollPiece(realm, std::max(1, player.ulv), quality::orange, player.ujob, weapon);
}

Amount shopWeaponPrice(const Player& player) {
    constexpr Amount dearest = 20000;
    return std::clamp<Amount>(player.ucoin / 2, 1, dearest);
}

} // namespace tutorials

void addTutorials(Handlers& handlers) {
    using namespace tutorials;
    handlers.player["addGuidestep"] = [](Call& call) {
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
    handlers.player["updateGuideIndex"] = [](Call& call) { return success(++call.player.guideIndex); };
}

} // namespace sandbox
