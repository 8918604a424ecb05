/*
 * Hands out rewards set by the hub rules: gifts tied to a player level, gifts for codes, and a
 * daily login gift. What a player has taken is kept in one GiftProgress, reached through
 * progressOf, which also counts the days on which the player came. The claiming functions check
 * their conditions, then mark the progress, then grant. appendGifts and claimGift are open to
 * other features, while the code and login calls are registered as handlers.
 */
#include <sstream>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/activities.h"

// The gifts of the list of tasks and gifts, the gift codes and the login gift.
namespace sandbox {
namespace {

struct GiftProgress {
    static constexpr const char* key = "gifts";
    std::vector<int> claimed;
    // Shared by redeem and redeemTest, so a code that stands in both lists works once in total.
    std::vector<std::string> codesUsed;
    /// The sandbox days on which the player came, and the last of them.
    int daysSeen = 0;
    // Starts at -1 so that a first visit on day 0 counts as a new day.
    Amount lastDay = -1;
    // Kept apart from lastDay, which progressOf moves on any gift call, even one that does not
    // claim the login gift.
    Amount loginGiftDay = -1;
};
SANDBOX_FIELDS(GiftProgress, claimed, codesUsed, daysSeen, lastDay, loginGiftDay)

GiftProgress& progressOf(Player& player) {
    GiftProgress& progress = stateOf<GiftProgress>(player);
    // The exchange stores today and yields the day before it, so further calls on one day add
    // nothing. Calls on days 0, 0 and 3 leave daysSeen at 2; days without a call are not counted.
    if (std::exchange(progress.lastDay, player.day) != player.day) ++progress.daysSeen;
    return progress;
}

bool isClaimed(const GiftProgress& progress, int gid) {
    return std::ranges::find(progress.claimed, gid) != progress.claimed.end();
}

// Describes a reward before it is claimed, without making a piece. For equipment, count is an
// object with the ceid and star instead of a number.
Json rewardJson(const ActivityRules::Reward& reward) {
    if (reward.itemid != item::equipment) return {{"itemid", reward.itemid}, {"count", reward.count}};
    return {{"itemid", item::equipment},
            {"count", {{"eid", reward.ceid}, {"pcount", reward.star}, {"sock", 0}, {"advp", 0}}}};
}

Json redeem(Call& call) {
    const std::string code = call.args.text(1);
    const auto& codes = hubRules(call.realm).giftCodes;
    const auto found = std::ranges::find(codes, code, &HubRules::GiftCode::code);
    // An empty text is refused on its own, even if the rules held an entry with an empty code.
    require(!code.empty() && found != codes.end(), "兑换码无效");
    GiftProgress& progress = progressOf(call.player);
    require(std::ranges::find(progress.codesUsed, code) == progress.codesUsed.end(), "该兑换码已使用");
    progress.codesUsed.push_back(code);
    Goods goods{{item::coins, found->coin}, {item::diamonds, found->ug}, {item::stones, found->s1}};
    Json gift = {{"coin", found->coin}, {"ug", found->ug}, {"s1", found->s1}};
    if (!found->items.empty()) {
        gift["items"] = found->items;
        // Reads an id, one separator character and a count, then one character between pairs:
        // "12|8,41|6" adds 8 of item 12 and 6 of item 41. The separators are read but not
        // compared, and the loop ends where no further pair can be read.
        std::istringstream pairs(found->items);
        int itemid = 0;
        Amount count = 0;
        char bar = 0, comma = 0;
        while (pairs >> itemid >> bar >> count) {
            goods.emplace_back(itemid, count);
            pairs >> comma;
        }
    }
    grant(call.realm, call.player, goods);
    return success(gift);
}

Json redeemTest(Call& call) {
    const std::string code = call.args.text(0);
    const auto& codes = hubRules(call.realm).testCodes;
    const auto found = std::ranges::find(codes, code, &HubRules::TestCode::code);
    require(!code.empty() && found != codes.end(), "兑换码无效");
    GiftProgress& progress = progressOf(call.player);
    require(std::ranges::find(progress.codesUsed, code) == progress.codesUsed.end(), "该兑换码已使用");
    progress.codesUsed.push_back(code);
    Player& player = call.player;
    player.ug += found->ug;
    // The diamonds also count towards vippay, from which the level is worked out.
    player.vippay += found->ug;
    // The max keeps a level that is already higher than vippay alone would give.
    player.vip = std::max(player.vip, vipLevelOf(call.realm, player.vippay));
    return success(found->ug, player.vip);
}

Json loginGift(Call& call) {
    GiftProgress& progress = progressOf(call.player);
    require(progress.loginGiftDay != call.player.day, "今日已领取");
    progress.loginGiftDay = call.player.day;
    const HubRules::LoginGift& rules = hubRules(call.realm).loginGift;
    grant(call.realm, call.player, {{item::coins, rules.coin}, {item::diamonds, rules.g}});
    // The first element is a flag: 0 with an empty object for no piece, 1 with the piece itself.
    Json equip = Json::array({0, Json::object()});
    // A ceid of 0 means that no piece is offered. Otherwise one comes with each login gift from
    // the given day on: with days at 3, the first two days seen bring coins and diamonds, the
    // third and fourth a piece as well.
    if (rules.ceid != 0 && progress.daysSeen >= rules.days)
        equip = Json::array({1, give(call.player, makePiece(call.realm, rules.ceid, rules.star))});
    return success(Json{{"coin", rules.coin}, {"g", rules.g}, {"day", progress.daysSeen}, {"equip", equip}});
}

} // namespace

// Gifts above the player's level are listed too, with stat 0; claimed ones are left out.
void appendGifts(Call& call, Json& entries) {
    GiftProgress& progress = progressOf(call.player);
    for (const HubRules::Gift& gift : hubRules(call.realm).gifts) {
        if (isClaimed(progress, gift.gid)) continue;
        Json rewards = Json::array();
        for (const auto& reward : gift.gift) rewards.push_back(rewardJson(reward));
        entries.push_back({{"gid", gift.gid},
                           {"name", gift.name},
                           {"pindex", gift.pindex},
                           {"stat", call.player.ulv >= gift.level ? 1 : 0},
                           {"gift", rewards}});
    }
}

// An empty optional means that the gid is not a gift of this list, which the caller can tell apart
// from a refusal for a claimed gift or too low a level.
std::optional<Json> claimGift(Call& call, int gid) {
    const auto& gifts = hubRules(call.realm).gifts;
    const auto found = std::ranges::find(gifts, gid, &HubRules::Gift::gid);
    if (found == gifts.end()) return std::nullopt;
    GiftProgress& progress = progressOf(call.player);
    require(!isClaimed(progress, gid), "礼包已领取");
    require(call.player.ulv >= found->level, "等级不足");
    progress.claimed.push_back(gid);
    Json granted = Json::array();
    for (const auto& reward : found->gift) {
        if (reward.itemid == item::equipment) {
            // The reply carries the piece actually made, where the list showed just its ceid and
            // star.
            const Piece& piece = give(call.player, makePiece(call.realm, reward.ceid, reward.star));
            granted.push_back({{"itemid", item::equipment}, {"count", piece}});
        } else {
            grant(call.realm, call.player, {{reward.itemid, reward.count}});
            granted.push_back({{"itemid", reward.itemid}, {"count", reward.count}});
        }
    }
    return granted;
}

void addGifts(Handlers& handlers) {
    handlers.player["getCdKeyGift"] = redeem;
    handlers.player["changeCDKEY"] = redeemTest;
    handlers.player["getGift"] = loginGift;
}

} // namespace sandbox
