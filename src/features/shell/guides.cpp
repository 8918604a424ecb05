/*
 * Keeps the server's guide states in user.guide and acts on them: loadGuide fills the map,
 * unseenState reads it, and showGuide reports a guide as seen and updates the map when the reply
 * comes. Badges are passed on by key to the service that owns the button. The feature guide stands
 * apart from that map: it follows guideIndex and guideIndex2, and activityGuide does nothing until
 * prepareActivityGuide has found one due.
 */
#include "features/shell/guides.h"

#include "contracts/bag.h"
#include "contracts/campaign.h"
#include "contracts/equipment.h"
#include "contracts/home.h"
#include "contracts/partners.h"
#include "contracts/shell.h"
#include "contracts/tutorials.h"
#include "features/shell/commands.h"
#include "model/gates.h"
#include "model/user.h"

namespace ember {
namespace {

// States below this count as unseen, so a guide at 0 is due and one at 1 is done.
constexpr int seen = 1;

/// The values of `guideIndex` at which there is a feature guide, and that of `guideIndex2` which ends them.
constexpr int shopGuide = 1;
constexpr int furnaceGuide = 2;
constexpr int featureGuidesOver = 2;

bool hasFeatureGuide(const User& user) {
    return user.guideIndex == shopGuide || user.guideIndex == furnaceGuide;
}

bool isOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

} // namespace

void Guides::loadGuide() {
    request<shell::GuideStates>({},
                                [this](const shell::GuideStates& reply) {
                                    // Merges into the map: a key that the reply leaves out keeps
                                    // its state, and a key never listed counts as not due.
                                    for (const auto& [key, state] : reply.states)
                                        game_.user.guide[key] = state;
                                },
                                {.onRefused = unmentioned});
}

std::optional<int> Guides::unseenState(std::string_view key) const {
    const auto found = game_.user.guide.find(key);
    if (found == game_.user.guide.end() || found->second >= seen) return {};
    return found->second;
}

void Guides::setGuide(std::string_view key) {
    if (key != "boss") return;
    // An unlisted or seen guide gives no value, which does not equal 0, so it sets no badges. A
    // state below 0 sets none either, though showGuide still takes it as unseen.
    if (unseenState(key) == 0) {
        setGuideIcon("battle");
        setGuideIcon("quickbattle");
    }
    showGuide(key, false);
}

void Guides::showGuide(std::string_view key, bool silent) {
    if (!isOneOf(key, {"boss", "club"}) || !unseenState(key)) return;
    // The key is copied, since the reply comes after the caller's view may have ended.
    const auto onSeen = [this, key = std::string(key)](const shell::GuideSeen&) {
        int& state = game_.user.guide[key];
        // "boss" climbs one step with each reply, so from -1 it goes to 0 and is due once more
        // before it reaches 1. "club" goes to 1 at once.
        state = key == "boss" ? std::min(state + 1, seen) : seen;
    };
    request<shell::GuideSeen>({key}, onSeen, {.onRefused = unmentioned});
    // Opens without waiting for the reply. After a refusal the state stays unseen, and the guide
    // can show again.
    if (!silent) showDialog(route::Guide{std::string(key)});
}

// Each key belongs to one service; a key in none of the groups falls through without effect.
void Guides::setGuideIcon(std::string_view key) {
    if (isOneOf(key, {"skill", "partner", "main", "battle", "role"}))
        return game_.services.get<ShellService>().setGuideIcon(key);
    if (isOneOf(key, {"shop", "delequipnew"})) return game_.services.get<HomeService>().setGuideIcon(key);
    if (isOneOf(key, {"horse", "horseUp", "riding"}))
        return game_.services.get<EquipmentService>().setGuideIcon(key);
    if (key == "quickbattle") return game_.services.get<CampaignService>().setGuideIcon(key);
    if (key == "uppartner") return game_.services.get<PartnerService>().setGuideIcon(key);
    if (key == "item") game_.services.get<BagService>().setGuideIcon(key);
}

void Guides::removeGuideIcon(std::string_view key) {
    if (isOneOf(key, {"skill", "partner"})) return game_.services.get<ShellService>().removeGuideIcon(key);
    if (isOneOf(key, {"shop", "delequipnew"})) return game_.services.get<HomeService>().removeGuideIcon(key);
    if (key == "quickbattle") return game_.services.get<CampaignService>().removeGuideIcon(key);
    if (key == "uppartner") return game_.services.get<PartnerService>().removeGuideIcon(key);
    if (key == "item") game_.services.get<BagService>().removeGuideIcon(key);
}

void Guides::prepareActivityGuide() {
    // The flag holds the answer of this moment. activityGuide tests the user again, because
    // guideIndex may have moved on by then.
    activityGuidePrepared_ = hasFeatureGuide(game_.user);
    if (activityGuidePrepared_) game_.services.get<TutorialService>().prepareActivityGuide();
}

void Guides::activityGuide() {
    const User& user = game_.user;
    if (!activityGuidePrepared_ || !hasFeatureGuide(user) || user.guideIndex2 == featureGuidesOver) return;
    // hasFeatureGuide has left only two values, so whatever is not the shop is the furnace.
    const Gate& gate = user.guideIndex == shopGuide ? gate::shop : gate::ronglian;
    if (gate.isOpen(user)) game_.services.get<TutorialService>().showActivityGuide();
}

} // namespace ember
