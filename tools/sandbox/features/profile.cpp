/*
 * Keeps what players choose about themselves: signature, name, partners' names and the title they
 * wear, and tells them how their level compares with a fixed server average. The signature and the
 * time of the next paid rename live in the Profile state, while names and the title are written to
 * the player directly. Titles are not stored when earned: ownsTitle works them out from progress
 * at each request, and both the list and the choice of a title rely on it.
 */
#include <algorithm>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"

namespace sandbox {
namespace {

struct Profile {
    static constexpr const char* key = "profile";
    std::string signature;
    /// When the name may be changed again for diamonds.
    double nextRename = 0;
};
SANDBOX_FIELDS(Profile, signature, nextRename)

Json setSignature(Call& call) {
    stateOf<Profile>(call.player).signature = call.args.text(0);
    return success();
}

/// Who is behind the average level gains more, and who is far ahead of it less.
Json serverLevel(Call& call) {
    constexpr int average = 40, tolerance = 10;
    // Positive below the average, negative above it. Level 29 is 11 behind and gets 1.5 and 1.2;
    // levels 30 to 50 get 1.0; level 51 gives -11 and gets 0.8.
    const int behind = average - call.player.ulv;
    if (behind > tolerance) return success(average, 1.5, 1.2);
    return success(average, behind < -tolerance ? 0.8 : 1.0, 1);
}

Json renameHero(Call& call) {
    constexpr Amount price = 100;
    constexpr double pause = 7 * 86400;
    Player& player = call.player;
    const std::string name = call.args.text(0);
    require(!name.empty(), "昵称不能为空");
    // The player's own entry is compared too, so asking for the current name is refused as taken.
    for (const auto& [uid, other] : call.realm.world.players) require(other.uname != name, "昵称已被使用");
    // A rename value of 1 grants one change without price or pause, and it leaves nextRename as it
    // was. It is used up below, where rename becomes 0.
    if (player.rename != 1) {
        double& nextRename = stateOf<Profile>(player).nextRename;
        require(call.realm.now() >= nextRename, "改名冷却中");
        charge(call.realm, player, {{item::diamonds, price}});
        nextRename = call.realm.now() + pause;
    }
    player.rename = 0;
    player.uname = name;
    return success();
}

Json renamePartner(Call& call) {
    auto& partners = call.player.partners;
    const auto partner = std::ranges::find(partners, call.args.amount(0), &Partner::partnerid);
    require(partner != partners.end(), "佣兵不存在");
    require(!call.args.text(1).empty(), "昵称不能为空");
    partner->name = call.args.text(1);
    return success();
}

/// The titles of the arena and the guilds are not earned here.
bool ownsTitle(const Player& player, int chid) {
    const int bosses = player.umid - 1;
    // Title number chid sits at index chid - 1. With umid 21, bosses is 20, so titles 1 and 2 are
    // earned and 3 is not.
    const bool earned[] = {bosses >= 1,      bosses >= 20,     bosses >= 50,           bosses >= 100,
                           player.ulv >= 30, player.ulv >= 60, player.ulv >= topLevel, player.vip >= 10};
    // The title being worn counts as owned whatever its number. For others, the range check must
    // come before the array is read.
    return chid == player.nowchid || (chid >= 1 && chid <= std::ssize(earned) && earned[chid - 1]);
}

Json ownedTitles(Call& call) {
    Json owned = Json::array();
    for (const Row& title : call.realm.tables["cfg_chenghao"]) {
        if (ownsTitle(call.player, title.integer("chid"))) owned.push_back({{"chid", title.integer("chid")}});
    }
    return success(owned);
}

Json wearTitle(Call& call) {
    const int chid = call.args.integer(0);
    // Number 0 takes the title off, so it needs no ownership.
    require(chid == 0 || ownsTitle(call.player, chid), "尚未获得该称号");
    call.player.nowchid = chid;
    return success(chid);
}

} // namespace

void addProfile(Handlers& handlers) {
    handlers.player["getUserSig"] = [](Call& call) {
        return success(stateOf<Profile>(call.player).signature);
    };
    handlers.player["setUserSig"] = setSignature;
    handlers.player["getAverLv"] = serverLevel;
    handlers.player["changeUname"] = renameHero;
    handlers.player["changePartnerName"] = renamePartner;
    handlers.player["getAllChenghao"] = ownedTitles;
    handlers.player["setChenghao"] = wearTitle;
}

} // namespace sandbox
