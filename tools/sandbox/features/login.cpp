/*
 * Answers the requests a client makes while signing in: server settings and news, the roles of an
 * account, the choice of a hero, and the link to an outside identity. Signing in goes through
 * rolesOf, which opens an account's roles when it has none and lists each with the uid and uidkey.
 * Calls made for one player then read or change that player's LoginState, which holds the welfare
 * deadline and the binding. A player with ujob 0 has no hero yet, and several steps turn on that.
 */
#include "sandbox/features/features.h"
#include "sandbox/features/tutorials.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/sandbox.h"

namespace sandbox {
namespace {

/// The account that owns two roles.
constexpr const char* twins = "twins";
// Three days in seconds, 259200, added to the realm's clock when a role without a hero is opened.
constexpr double welfareSeconds = 3 * 24 * 3600;

// Kept per player through stateOf. A welfareEnd of 0 means no welfare was ever given, and an empty
// binding means no identity is linked.
struct LoginState {
    static constexpr const char* key = "login";
    /// When the new player's welfare ends.
    double welfareEnd = 0;
    std::string binding;
};
SANDBOX_FIELDS(LoginState, welfareEnd, binding)

Json run(const std::string& text, int size, std::array<int, 3> color) {
    return {{"text", text}, {"size", size}, {"color", color}};
}

Json news() {
    constexpr std::array heading{140, 52, 12};
    constexpr std::array ink{61, 42, 20};
    return {run("欢迎来到余烬守望\n", 30, heading),
            run("长夜将至，最后的烽火仍在山巅燃烧。集结你的英雄，守住这点余烬吧！\n\n", 24, ink),
            run("【新服开启】\n", 26, heading),
            run("「10区 烽火之巅」现已开放，新的守望者可享三天新手福利。\n\n", 24, ink),
            run("【挂机须知】\n", 26, heading),
            run("即使关闭游戏，英雄也会继续战斗。回来时记得查看离线收益，并及时清理背包。", 24, ink)};
}

// Numbers the servers from the oldest but lists the newest first. The index is taken from the size
// before the insertion at the front, so 余烬平原 gets 1 and ends up last, while 烽火之巅 gets 10 and heads
// the list as "10区 烽火之巅", the name the news announces. A new server therefore belongs at the end
// of oldestFirst.
Json serverList(const Realm& realm) {
    constexpr int open = 1, crowded = 3;
    const std::pair<const char*, int> oldestFirst[] = {
        {"余烬平原", crowded}, {"霜语森林", crowded}, {"暮光海岸", open}, {"龙息峡谷", crowded},
        {"灰烬之城", crowded}, {"雷鸣高地", open},    {"月影沼泽", open}, {"晨曦圣殿", crowded},
        {"星落湖畔", open},    {"烽火之巅", open}};
    Json servers = Json::array();
    for (const auto& [name, state] : oldestFirst) {
        const std::size_t index = servers.size() + 1;
        servers.insert(servers.begin(), Json{{"index", index},
                                             {"name", std::to_string(index) + "区 " + name},
                                             {"url", realm.address + "/game"},
                                             {"state", state},
                                             {"chatserver", realm.chatAddress}});
    }
    return servers;
}

void addRole(Realm& realm, const std::string& account, const std::string& kind) {
    Player& player = createPlayer(realm, kind);
    player.account = account;
    // A kind that comes with a job already has its hero, so it gets neither welfare nor the
    // tutorials.
    if (player.ujob != 0) return;
    stateOf<LoginState>(player).welfareEnd = realm.now() + welfareSeconds;
    tutorials::begin(player);
}

/// The roles of an account, which is opened at its first login.
Json rolesOf(Realm& realm, const std::string& account) {
    const auto isOwn = [&](const auto& entry) { return entry.second.account == account; };
    // Roles are added only when no player carries this account, so later logins find the same
    // ones. The account name itself serves as the kind given to createPlayer, except for twins,
    // which gets a "mid" and a "late" role.
    if (std::ranges::none_of(realm.world.players, isOwn)) {
        addRole(realm, account, account == twins ? "mid" : account);
        if (account == twins) addRole(realm, account, "late");
    }
    Json roles = Json::array();
    for (auto& [uid, player] : realm.world.players) {
        if (player.account != account) continue;
        // Power is computed only once there is a job; a player still without a hero shows 0.
        const Json hero = {{"ujob", player.ujob}, {"sex", player.sex},
                           {"ulv", player.ulv},   {"uname", player.uname},
                           {"vip", player.vip},   {"zhanli", player.ujob == 0 ? 0 : power(realm, player)}};
        // The order matters to the callers: loginAccount takes the uid from element 0 and the
        // uidkey from element 1.
        roles.push_back({uid, player.uidkey, hero, stateOf<LoginState>(player).binding});
    }
    return roles;
}

/// Any password will do, and none is kept.
Json signIn(Realm& realm, const Arguments& args) {
    // The account is argument 1 and the password argument 2; both must be filled in.
    require(!args.text(1).empty() && !args.text(2).empty(), "账号或密码错误");
    return rolesOf(realm, args.text(1));
}

// The last value is the welfare time left in whole seconds: ten seconds after the role was opened
// it is 259190. Once the deadline has passed, or if there never was one, it is held at 0.
Json login(Call& call) {
    const double left = stateOf<LoginState>(call.player).welfareEnd - call.realm.now();
    return success("", uinfo(call.realm, call.player), static_cast<Amount>(std::max(0.0, left)));
}

/// It answers a bare number.
Json setUinfo(Call& call) {
    // Jobs run from 1 to 3 and sexes from 1 to 2. A player who already has a job gets 0 and keeps
    // the hero unchanged.
    const int job = call.args.integer(0);
    const int sex = call.args.integer(1);
    if (call.player.ujob != 0 || job < 1 || job > 3 || sex < 1 || sex > 2) return 0;
    createHero(call.realm, call.player, job, sex);
    return 1;
}

// If a player of another account already holds this id, nothing is bound and the reply carries
// that account's roles instead. Otherwise the id replaces the caller's own binding.
Json bindFacebook(Call& call) {
    const std::string id = call.args.text(0);
    for (auto& [uid, other] : call.realm.world.players) {
        // An empty id must not match, because every unbound player has an empty binding. Roles of
        // the caller's own account are passed over, so they may share one id. Here rolesOf adds no
        // player to the map being walked, since the other account has a role already.
        if (other.account != call.player.account && !id.empty() && stateOf<LoginState>(other).binding == id)
            return Json::array({0, "", rolesOf(call.realm, other.account)});
    }
    stateOf<LoginState>(call.player).binding = id;
    return success();
}

} // namespace

// The three tables differ in what a handler receives: configuration gets the realm and a form,
// account the realm and the arguments, and player a Call that already carries its player.
void addLogin(Handlers& handlers) {
    // The return type is spelled out because a braced list gives a lambda nothing to deduce it
    // from.
    handlers.configuration["serverlist"] = [](Realm& realm, const Form&) -> Json {
        return {{"payurl", realm.address + "/pay"},
                {"updateVersion", realm.address + Sandbox::versionPath},
                {"updateZip", realm.address + Sandbox::packagePath},
                {"news", news()},
                {"serverlist", serverList(realm)}};
    };
    handlers.configuration["servernews"] = [](Realm&, const Form&) -> Json { return {{"news", news()}}; };
    handlers.configuration["errorLog"] = [](Realm&, const Form&) { return success(); };

    handlers.account["loginAccount"] = [](Realm& realm, const Arguments& args) {
        // Only the first role is used, so this relies on rolesOf never returning an empty list.
        const Json first = signIn(realm, args)[0];
        return success(first[0], first[1]);
    };
    handlers.account["loginAccountRW"] = [](Realm& realm, const Arguments& args) {
        const Json roles = signIn(realm, args);
        return success(roles[0][0], roles, args.text(1));
    };

    handlers.player["login"] = login;
    handlers.player["getServerTime"] = [](Call& call) {
        return success(static_cast<Amount>(call.realm.now()), Realm::timeZone);
    };
    handlers.player["getPhoneType"] = [](Call&) { return success(); };
    // Only the uid's entry in signedIn goes; the player and its state stay in the world.
    handlers.player["logout"] = [](Call& call) {
        call.realm.signedIn.erase(call.player.uid);
        return success();
    };
    handlers.player["setUinfoRW"] = setUinfo;
    handlers.player["bindFacebook"] = bindFacebook;
    handlers.player["unbindFacebook"] = [](Call& call) {
        stateOf<LoginState>(call.player).binding.clear();
        return success();
    };
}

} // namespace sandbox
