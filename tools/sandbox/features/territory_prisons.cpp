/*
 * Serves the capture of mercenaries to both sides: the captor lists prisoners, wears down their
 * loyalty and answers ransom requests, while the owner lists lost mercenaries and pays to ask for
 * them back. The handlers work on the captures that prisonsOf returns and pick out those where the
 * caller is captor or owner. A capture's offer steers what is allowed: 0 means no request yet, 1 a
 * request that waits, 2 a refused one. A prisoner won over or given back is taken off the list,
 * and a refusal leaves a bounty behind.
 */
#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/manor_upkeep.h"
#include "sandbox/rules/prisons.h"
#include "sandbox/rules/world_map.h"

namespace sandbox {
namespace {

// The item in which a ransom is charged to the owner and granted to the captor.
constexpr int fragments = 55;
// The bounds of the loyalty that one attempt at persuasion takes away.
constexpr int lossLow = 10, lossHigh = 20;

// Uses find rather than [], so asking for an unknown uid adds no player. The result is null then,
// and callers have to test it.
Player* lookUpPlayer(Realm& realm, Amount uid) {
    const auto found = realm.world.players.find(uid);
    return found == realm.world.players.end() ? nullptr : &found->second;
}

// A player without a home on the map is reported at 0, 0, so the client still gets both
// coordinates.
Json homeCell(Realm& realm, Amount uid) {
    const world::Cell* home = world::homeOf(realm, uid);
    return home ? Json{{"x", home->x}, {"y", home->y}} : Json{{"x", 0}, {"y", 0}};
}

std::string nameOf(Realm& realm, Amount uid) {
    const Player* player = lookUpPlayer(realm, uid);
    return player ? player->uname : "";
}

/// A capture as the captor (`asCaptor`) or the owner sees it.
Json entryOf(Call& call, const Capture& capture, bool asCaptor) {
    // The home and the name in the entry are those of the other side: the captor sees the owner's,
    // the owner sees the captor's.
    const Amount other = asCaptor ? capture.owner : capture.captor;
    const double now = call.realm.now();
    Json entry = {{"pid", capture.pid},
                  {"pinfo",
                   {{"partnerid", capture.pid},
                    {"name", capture.name},
                    {"loyalty", capture.loyalty},
                    {"zhanli", capture.zhanli},
                    {"mainp", capture.mainp},
                    {"quality", capture.quality},
                    {"atk", 2 * capture.quality},
                    {"collectspeed", capture.quality},
                    {"skill", capture.skill}}},
                  {"manor", homeCell(call.realm, other)},
                  {"pname", nameOf(call.realm, other)},
                  {"time", capture.time},
                  {"equip", capture.equip}};
    if (asCaptor) {
        // The wait until the next attempt is rounded up and held at 0 once it is over.
        entry["zhaoxiang"] = std::max<Amount>(0, static_cast<Amount>(std::ceil(capture.persuadeAt - now)));
        // The captor only learns whether a request is waiting, so a refused one looks the same as
        // none. The owner's branch passes on the offer itself.
        entry["reward"] = capture.offer == 1 ? 1 : 0;
    } else {
        entry["reward"] = capture.offer;
        entry["cost"] = capture.cost;
        // The time left counts only during a waiting request; otherwise offerUntil is not read and
        // 0 is sent.
        entry["tsleft"] = capture.offer == 1 ? static_cast<Amount>(std::ceil(capture.offerUntil - now)) : 0;
    }
    return entry;
}

// Here pinfo describes the owner who asks, and pname holds the mercenary's name. An owner who is
// not found is shown with an empty name and 1 for sex and job.
Json requestOf(Call& call, const Capture& capture) {
    const Player* owner = lookUpPlayer(call.realm, capture.owner);
    return {{"pid", capture.pid},
            {"pinfo",
             {{"uname", owner ? owner->uname : ""},
              {"sex", owner ? owner->sex : 1},
              {"ujob", owner ? owner->ujob : 1}}},
            {"pname", {{"name", capture.name}}},
            {"count", capture.cost},
            {"tsleft", static_cast<Amount>(std::ceil(capture.offerUntil - call.realm.now()))}};
}

/// The capture of that pid, of which the caller is the captor (or the owner).
Capture& captureOf(Call& call, bool asCaptor) {
    // Matching the side as well as the pid keeps an owner from acting as captor and the reverse.
    // The result refers into the list itself, so changes are kept, but it must not be used after
    // forget.
    const Amount pid = call.args.amount(0);
    for (Capture& capture : prisonsOf(call.realm, call.player).captures)
        if (capture.pid == pid && (asCaptor ? capture.captor : capture.owner) == call.player.uid)
            return capture;
    throw Refusal("该佣兵不存在");
}

// The pid is taken by value on purpose: callers pass capture.pid, which lies inside the very
// element being erased.
void forget(Call& call, Amount pid) {
    std::erase_if(prisonsOf(call.realm, call.player).captures,
                  [pid](const Capture& each) { return each.pid == pid; });
}

Json requestsTo(Call& call, Amount pid) {
    Json list = Json::array();
    // Only waiting requests to the caller as captor are listed; a pid of 0 lets all of them
    // through.
    for (const Capture& capture : prisonsOf(call.realm, call.player).captures)
        if (capture.captor == call.player.uid && capture.offer == 1 && (pid == 0 || capture.pid == pid))
            list.push_back(requestOf(call, capture));
    return list;
}

void addPrisonLists(Handlers& handlers) {
    handlers.player["getRobbedInfo"] = [](Call& call) {
        Json list = Json::array();
        for (const Capture& capture : prisonsOf(call.realm, call.player).captures)
            if (capture.captor == call.player.uid) list.push_back(entryOf(call, capture, true));
        return success(list);
    };
    handlers.player["getBeRobInfo"] = [](Call& call) {
        Json list = Json::array();
        for (const Capture& capture : prisonsOf(call.realm, call.player).captures)
            if (capture.owner == call.player.uid) list.push_back(entryOf(call, capture, false));
        return success(list);
    };
    handlers.player["getWantBackList"] = [](Call& call) { return success(requestsTo(call, 0)); };
    handlers.player["getWantBackList2"] = [](Call& call) {
        return success(requestsTo(call, call.args.amount(0)));
    };
    handlers.player["getWantedInfo"] = [](Call& call) {
        Json list = Json::array();
        for (const Bounty& bounty : prisonsOf(call.realm, call.player).bounties) {
            const Player* wanted = lookUpPlayer(call.realm, bounty.puid);
            // A bounty on a player who is no longer found is left out of the list but not deleted.
            if (!wanted) continue;
            list.push_back({{"puid", bounty.puid},
                            {"pinfo",
                             {{"uname", wanted->uname},
                              {"ulv", wanted->ulv},
                              {"sex", wanted->sex},
                              {"ujob", wanted->ujob},
                              {"zhanli", power(call.realm, *wanted)}}},
                            {"manor", homeCell(call.realm, bounty.puid)},
                            {"count", bounty.count},
                            {"time", bounty.time},
                            {"name", nameOf(call.realm, bounty.poster)}});
        }
        return success(list);
    };
}

void addPrisonActions(Handlers& handlers) {
    handlers.player["disPartnerLoyal"] = [](Call& call) {
        Capture& capture = captureOf(call, true);
        // A waiting request blocks persuasion, as the ransom is already paid. After a refusal,
        // with offer at 2, persuasion is open again.
        require(capture.offer != 1, "该佣兵正在等待赎回");
        require(capture.persuadeAt <= call.realm.now(), "招降冷却中");
        const Amount loss = call.realm.world.dice.between(lossLow, lossHigh);
        // A loss that reaches the loyalty wins the mercenary over: at loyalty 15 a loss of 15
        // hires him, while a loss of 12 leaves 3 and starts the cooldown. The reply begins with 2
        // for a hire and 1 for a mere loss.
        if (capture.loyalty <= loss) {
            hirePartner(call.realm, call.player, capture.mainp, capture.quality, capture.name);
            // This has to follow the hire, which still reads the capture's fields.
            forget(call, capture.pid);
            return success(2);
        }
        capture.loyalty -= loss;
        capture.persuadeAt = call.realm.now() + persuadeCooldown;
        return success(1, loss, capture.loyalty, persuadeCooldown);
    };
    handlers.player["buyBackPartner"] = [](Call& call) {
        Capture& capture = captureOf(call, false);
        // Only an untouched capture can be asked for, so after a refusal the owner cannot ask
        // again.
        require(capture.offer == 0, "已经提出过赎回");
        // The owner pays when asking, not when the captor agrees.
        charge(call.realm, call.player, {{fragments, capture.cost}});
        capture.offer = 1;
        capture.offerUntil = call.realm.now() + ransomWait;
        const Player* captor = lookUpPlayer(call.realm, capture.captor);
        // A captor with an empty account gets a time for the answer, set computerAnswer after the
        // request.
        if (captor && captor->account.empty()) capture.answerAt = call.realm.now() + computerAnswer;
        return success(capture.cost);
    };
    handlers.player["agreeBackPartner"] = [](Call& call) {
        Capture& capture = captureOf(call, true);
        require(capture.offer == 1, "没有赎回请求");
        // The price is copied because the capture is gone by the time the reply is built.
        const Amount paid = capture.cost;
        grant(call.realm, call.player, {{fragments, paid}});
        forget(call, capture.pid);
        return success(paid);
    };
    // A refusal ends the captor's protection, and the owner puts a bounty on him.
    handlers.player["disagreeBackPartner"] = [](Call& call) {
        Capture& capture = captureOf(call, true);
        require(capture.offer == 1, "没有赎回请求");
        // The capture stays in the list, so the captor keeps the prisoner and the owner sees the
        // refusal as a reward of 2.
        capture.offer = 2;
        endProtection(call.realm, call.player);
        // The bounty sets the refusing captor against the capture's owner and takes its amount
        // from the ransom price.
        prisonsOf(call.realm, call.player)
            .bounties.push_back({call.player.uid, capture.owner, capture.cost, timeOfDay(call.realm.now())});
        return success();
    };
}

} // namespace

/// Prisoners, ransoms and bounties.
void addTerritoryPrisons(Handlers& handlers) {
    addPrisonLists(handlers);
    addPrisonActions(handlers);
}

} // namespace sandbox
