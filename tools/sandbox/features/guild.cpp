/*
 * Serves the guild calls: finding, founding, joining and leaving a guild, handling requests to
 * join, setting its terms, giving equipment to members and buying with contribution points. A
 * guild keeps its members' posts in two maps, one by uid and one by account, and the post decides
 * what a player may do. Handlers for members start from ownGuild or managedGuild and those for
 * joining from guildToEnter, which refuse a caller of the wrong standing before anything changes.
 * A request goes from applyClub or computersAsk through applyList to agreeClub or disagreeClub.
 */
#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/guild_works.h"
#include "sandbox/rules/guilds.h"

namespace sandbox {
namespace {

// The posts are ordered, so a test for at least viceLeader lets the leader through as well. Post 0
// stands for no membership.
constexpr int member = 1, viceLeader = 100, leader = 1000;
constexpr int foundingPrice = 100;
// Lengths in bytes, as std::string::size counts them. A common Chinese character takes three in
// UTF-8, so a name holds six of those.
constexpr std::size_t longestName = 18, longestManifesto = 150, longestNotice = 120;
// The level gap is used twice in sendEquip: for how far the receiver must be below the sender, and
// for how far the piece may be above the receiver.
constexpr int giftsADay = 10, giftLevelGap = 10;
/// How often a computer player without a guild asks to join one that takes requests.
constexpr double computerJoinAsks = 900;
// Key of the counter in player.today.
constexpr const char* sentGifts = "sendequip";

/// The guild shop: contribution points for `num` of an item, from this shop level on.
struct ShopGoods {
    // type is also the shop level that the row needs.
    int dkp, itemid, num, type;
};
// A row's position is its index in Contribution::bought, so moving a row would tie stored counts
// to other goods.
constexpr ShopGoods clubShop[] = {{500, 12, 8, 1}, {500, 11, 1, 2},  {500, 41, 6, 3},
                                  {500, 42, 2, 4}, {500, 21, 12, 5}, {500, 22, 4, 6}};

bool isComputerPlayer(const Player& player) {
    return player.account.empty();
}

// Looks through the posts by uid first, then those by account. A leader whose player is not in the
// world does not end the search, and without a match the name is empty.
std::string leaderOf(const Realm& realm, const Guild& guild) {
    for (const auto& [uid, post] : guild.posts) {
        if (post == leader) {
            const auto found = realm.world.players.find(uid);
            if (found != realm.world.players.end()) return found->second.uname;
        }
    }
    for (const auto& [account, post] : guild.accounts) {
        if (post != leader) continue;
        for (const auto& [uid, player] : realm.world.players)
            if (player.account == account) return player.uname;
    }
    return "";
}

// Adds up both maps, so a member entered in both would count twice.
int countOf(const Guild& guild) {
    return static_cast<int>(guild.posts.size() + guild.accounts.size());
}

Json membershipOf(const Guild& guild, Player& player) {
    Json membership = {{"cid", guild.cid},
                       {"state", postIn(guild, player)},
                       {"sendequip", player.today[sentGifts]},
                       {"tempscore", contributionOf(player).bossDamage},
                       {"bossts", 0},
                       {"buff", 0}};
    addContribution(player, membership);
    return membership;
}

/// The boss's health that the members' damage leaves.
Amount bossHealthLeft(Realm& realm, const Guild& guild) {
    // The health left is not stored but worked out from the members of the moment, so the damage
    // of a player who leaves no longer counts. Damage of 700 and 400 against 1000 gives 0, not
    // -100.
    Amount left = guild.bosshp;
    for (auto& [uid, player] : realm.world.players)
        if (postIn(guild, player) != 0) left -= contributionOf(player).bossDamage;
    return std::max<Amount>(0, left);
}

// bosshp is the full health and bosstemphp what is left of it. Finding the latter goes through the
// players of the whole world.
Json recordOf(Realm& realm, const Guild& guild) {
    return {{"cid", guild.cid},
            {"cname", guild.cname},
            {"hname", leaderOf(realm, guild)},
            {"clv", guild.clv},
            {"exp", guild.exp},
            {"count", countOf(guild)},
            {"maxcount", guild.maxcount},
            {"note", guild.note},
            {"xuanyan", guild.xuanyan},
            {"allow", guild.allow},
            {"zhanli", guild.zhanli},
            {"shoplv", guild.shoplv},
            {"prayleft", -1},
            {"bossleft", 0},
            {"bosshp", guild.bosshp},
            {"bosstemphp", bossHealthLeft(realm, guild)}};
}

Json newsOf(const Realm& realm, const Guild& guild) {
    Json news = Json::array();
    for (const auto& each : guild.news) {
        // The client gets an age, not a moment. News with a time stamp grows older with the clock:
        // at 4400 and now 5000 give 600. News without one keeps its fixed age.
        const double time = each.at > 0 ? realm.now() - each.at : each.ago;
        news.push_back({{"type", each.type}, {"uname", each.uname}, {"uname2", each.uname2}, {"time", time}});
    }
    return news;
}

Json offerOf(const Realm& realm, const Guild& guild) {
    return {{"cid", guild.cid},         {"cname", guild.cname},    {"hname", leaderOf(realm, guild)},
            {"xuanyan", guild.xuanyan}, {"count", countOf(guild)}, {"maxcount", guild.maxcount},
            {"zhanli", guild.zhanli},   {"allow", guild.allow}};
}

Json offersFor(const Realm& realm, const std::vector<Guild>& guilds) {
    Json offers = Json::array();
    for (const Guild& guild : guilds) offers.push_back(offerOf(realm, guild));
    return offers;
}

/// [1, membership, guild, news] for a member.
Json entered(Call& call, const Guild& guild) {
    return success(membershipOf(guild, call.player), recordOf(call.realm, guild), newsOf(call.realm, guild));
}

/// [1, membership, guild, news] for a member, [2, the guilds on offer] for another.
Json myClub(Call& call) {
    const Guild* guild = guildOf(call.realm, call.player);
    if (!guild) return Json::array({2, offersFor(call.realm, allGuilds(call.realm))});
    return entered(call, *guild);
}

// Gives handlers a reference that they need not test for null.
Guild& ownGuild(Call& call) {
    Guild* guild = guildOf(call.realm, call.player);
    require(guild != nullptr, "您还没有加入公会");
    return *guild;
}

// Joining and applying share these checks. A request can wait while the guild fills up, so
// agreeClub tests the room again.
Guild& guildToEnter(Call& call, Amount cid) {
    require(guildOf(call.realm, call.player) == nullptr, "您已经加入了公会");
    Guild* guild = guildById(call.realm, cid);
    require(guild != nullptr, "该公会不存在");
    require(countOf(*guild) < guild->maxcount, "该公会人数已满");
    return *guild;
}

Json joinClub(Call& call) {
    Guild& guild = guildToEnter(call, call.args.amount(0));
    // allow 1 means that the guild takes members by request; zhanli is the least power it asks of
    // those who join directly.
    require(guild.allow != 1, "该公会需要申请才能加入");
    require(power(call.realm, call.player) >= guild.zhanli, "战力不足，无法加入该公会");
    enter(call.realm, guild, call.player, member);
    return entered(call, guild);
}

Json applyClub(Call& call) {
    Guild& guild = guildToEnter(call, call.args.amount(0));
    require(!guild.requests.contains(call.player.uid), "您已经申请过该公会");
    // Stores just the time under the player's uid. Membership begins when agreeClub accepts the
    // request.
    guild.requests[call.player.uid] = call.realm.now();
    return success();
}

Json quickJoinClub(Call& call) {
    require(guildOf(call.realm, call.player) == nullptr, "您已经加入了公会");
    const Amount own = power(call.realm, call.player);
    // The first guild in stored order that is open, has room and asks for no more than the
    // player's power is taken, without weighing the others.
    for (Guild& guild : allGuilds(call.realm)) {
        if (guild.allow == 1 || countOf(guild) >= guild.maxcount || own < guild.zhanli) continue;
        enter(call.realm, guild, call.player, member);
        return entered(call, guild);
    }
    throw Refusal("当前没有可以直接加入的公会");
}

Json createClub(Call& call) {
    require(guildOf(call.realm, call.player) == nullptr, "您已经加入了公会");
    const std::string name = call.args.text(0), manifesto = call.args.text(1);
    require(!name.empty(), "请输入公会名");
    require(name.size() <= longestName && manifesto.size() <= longestManifesto, "您输入的字太长了");
    // This is the last check before the charge, so a refused name costs nothing.
    for (const Guild& guild : allGuilds(call.realm)) require(guild.cname != name, "该公会名称已经存在");
    charge(call.realm, call.player, {{2, foundingPrice}});
    Guild guild{.cid = newGuildId(call.realm), .cname = name, .xuanyan = manifesto};
    guild.posts[call.player.uid] = leader;
    allGuilds(call.realm).push_back(std::move(guild));
    // The local guild has been moved from, so the reply reads the stored one at the end of the
    // list.
    return entered(call, allGuilds(call.realm).back());
}

Json findClub(Call& call) {
    const std::string text = call.args.text(0);
    Json found = Json::array();
    for (const Guild& guild : allGuilds(call.realm)) {
        // Compares the text with the whole id, so "7" does not find guild 17. Text that is no
        // number matches nothing instead of failing in a conversion. Names are not searched.
        if (std::to_string(guild.cid) == text) found.push_back(offerOf(call.realm, guild));
    }
    require(!found.empty(), "没有找到该公会");
    return success(found);
}

/// Now and then a computer player without a guild asks to join one that takes requests.
void computersAsk(Realm& realm, Guild& guild) {
    // The wait runs from the last request that a computer player made: with computerAsked at 1000,
    // nothing happens before 1900. If no player fits, the time stays as it was and the next call
    // tries again.
    if (guild.allow != 1 || guild.computerAsked + computerJoinAsks > realm.now()) return;
    for (auto& [uid, player] : realm.world.players) {
        if (!isComputerPlayer(player) || guildOf(realm, player) || guild.requests.contains(uid)) continue;
        guild.requests[uid] = realm.now();
        guild.computerAsked = realm.now();
        return;
    }
}

/// The requests to join; every member may read them, and the client decides who sees them.
Json applyList(Call& call) {
    Guild& guild = ownGuild(call);
    // Computer players ask when someone looks at the list, and no timer is needed. Running this
    // first puts a new request into the same reply.
    computersAsk(call.realm, guild);
    Json requests = Json::array();
    // The loop has no step of its own because erase already returns the next entry; stepping again
    // would skip one.
    for (auto it = guild.requests.begin(); it != guild.requests.end();) {
        const auto found = call.realm.world.players.find(it->first);
        // Requests of players who are gone or have meanwhile entered a guild are cleared out here.
        if (found == call.realm.world.players.end() || guildOf(call.realm, found->second)) {
            it = guild.requests.erase(it);
            continue;
        }
        const Player& asking = found->second;
        requests.push_back({{"uinfo",
                             {{"uid", asking.uid},
                              {"uname", asking.uname},
                              {"ulv", asking.ulv},
                              {"ujob", asking.ujob},
                              {"sex", asking.sex},
                              {"zhanli", power(call.realm, asking)}}},
                            {"ts", it->second}});
        ++it;
    }
    return success(requests);
}

/// The request of that player to the caller's guild, which the caller must lead.
Player& requestOf(Call& call, Guild& guild) {
    // Vice leaders pass as well as the leader.
    require(postIn(guild, call.player) >= viceLeader, "只有会长或者副会长可以进行此操作");
    const Amount uid = call.args.amount(0);
    require(guild.requests.contains(uid), "该申请已经失效");
    const auto found = call.realm.world.players.find(uid);
    require(found != call.realm.world.players.end(), "玩家不存在");
    return found->second;
}

Json agreeClub(Call& call) {
    Guild& guild = ownGuild(call);
    Player& asking = requestOf(call, guild);
    // The player may have joined a guild since asking. The outdated request is removed before the
    // throw, so it is gone although the call is refused.
    if (guildOf(call.realm, asking)) {
        guild.requests.erase(asking.uid);
        throw Refusal("该玩家已经加入了其他公会");
    }
    // When the guild is full the request stays, and it can be accepted once there is room.
    require(countOf(guild) < guild.maxcount, "公会人数已满");
    enter(call.realm, guild, asking, member);
    return success();
}

Json disagreeClub(Call& call) {
    Guild& guild = ownGuild(call);
    // requestOf checks the caller's post and that the request exists before anything is erased.
    guild.requests.erase(requestOf(call, guild).uid);
    return success();
}

/// The ranking of the whole server, as the ranking's title has it.
constexpr std::size_t rankedGuilds = 20;

Json clubRank(Call& call) {
    std::vector<const Guild*> ranked;
    for (const Guild& guild : allGuilds(call.realm)) ranked.push_back(&guild);
    // Level counts first and exp breaks ties: level 3 with 10 exp stands above level 2 with 900.
    // Equal guilds keep their stored order, as the sort is stable.
    std::ranges::stable_sort(ranked, [](const Guild* one, const Guild* other) {
        return std::pair(one->clv, one->exp) > std::pair(other->clv, other->exp);
    });
    // Without the test, resize would lengthen a short list with null pointers, which the loop
    // below would dereference.
    if (ranked.size() > rankedGuilds) ranked.resize(rankedGuilds);
    Json rows = Json::array();
    for (const Guild* guild : ranked)
        rows.push_back({{"cid", guild->cid},
                        {"cname", guild->cname},
                        {"clv", guild->clv},
                        {"uname", leaderOf(call.realm, *guild)}});
    return success(rows);
}

Json exitClub(Call& call) {
    Guild& guild = ownGuild(call);
    require(guild.cid == call.args.amount(1), "您还没有加入公会");
    // A leader cannot simply go, since the guild would be left without one.
    require(postIn(guild, call.player) != leader, "请将会长卸任给副会长才能退出");
    setPost(guild, call.player, 0);
    return success();
}

Json delClub(Call& call) {
    Guild& guild = ownGuild(call);
    require(postIn(guild, call.player) == leader, "只有会长可以解散公会");
    // The caller is the leader, so a count of 1 means that nobody else is left.
    require(countOf(guild) == 1, "公会还有其他成员，不能解散");
    // guild must not be used after this call, which takes the id and ends the guild it refers to.
    dissolve(call.realm, guild.cid);
    return success();
}

Guild& managedGuild(Call& call) {
    Guild& guild = ownGuild(call);
    require(postIn(guild, call.player) >= viceLeader, "只有会长和副会长可以进行此操作");
    return guild;
}

Json clubAdmin(Call& call) {
    Guild& guild = managedGuild(call);
    const std::string manifesto = call.args.text(2), notice = call.args.text(3);
    // Both texts are checked before the first field is written, so a refusal leaves the settings
    // as they were.
    require(manifesto.size() <= longestManifesto && notice.size() <= longestNotice, "您输入的字太长了");
    // Values other than 1 become 0, which opens the guild to direct joining. A negative power
    // limit likewise becomes 0.
    guild.allow = call.args.integer(0) == 1 ? 1 : 0;
    guild.zhanli = std::max<Amount>(0, call.args.amount(1));
    guild.xuanyan = manifesto;
    guild.note = notice;
    return success();
}

Json setClubNote(Call& call) {
    Guild& guild = managedGuild(call);
    require(guild.cid == call.args.amount(1), "您还没有加入公会");
    const std::string notice = call.args.text(0);
    require(notice.size() <= longestNotice, "您输入的字太长了");
    guild.note = notice;
    return success();
}

/// The "Lv" of a piece: its kind's level raised to a multiple of 5, and at least 5.
int levelBand(int lv) {
    // The division drops the remainder: 12 gives 16 / 5 * 5 = 15, 15 stays 15, and 0 is lifted to
    // 5.
    return std::max(5, (lv + 4) / 5 * 5);
}

Json sendEquip(Call& call) {
    Guild& guild = ownGuild(call);
    const auto found = call.realm.world.players.find(call.args.amount(0));
    // The receiver has to exist, be somebody other than the sender and hold a post in the same
    // guild.
    require(found != call.realm.world.players.end() && found->second.uid != call.player.uid &&
                postIn(guild, found->second) != 0,
            "该玩家不是本公会成员");
    Player& receiver = found->second;
    require(call.player.ulv - receiver.ulv >= giftLevelGap, "只能赠送给比自己低10级的成员");
    // A reference into the day's counters, so the increment in the reply is what records the gift.
    // It comes last, and a refused gift does not use up a turn.
    int& sent = call.player.today[sentGifts];
    require(sent < giftsADay, "今日赠送次数已用完");
    Piece& piece = pieceOf(call.player, call.args.amount(1));
    require(piece.euser == 0, "穿戴中的装备不能赠送");
    const int band = levelBand(call.realm.tables.row("cfg_equip", "eid", piece.ceid).integer("lv"));
    // For a receiver at level 22 the band may be 22 to 32, so pieces of band 25 or 30 pass.
    require(band >= receiver.ulv && band <= receiver.ulv + giftLevelGap, "该装备不适合此成员");
    // Copied because piece refers into the sender's map and dangles after the erase. From here on
    // the copy alone is used.
    Piece gift = piece;
    call.player.pieces.erase(gift.eid);
    // The new owner is set before the piece is handed over.
    gift.uid = receiver.uid;
    give(receiver, gift);
    return success(++sent);
}

Json buyClub(Call& call) {
    Guild& guild = ownGuild(call);
    require(guild.cid == call.args.amount(1), "您还没有加入公会");
    const int itemid = call.args.integer(0);
    const ShopGoods* goods = nullptr;
    for (const ShopGoods& each : clubShop)
        if (each.itemid == itemid) goods = &each;
    require(goods != nullptr, "该物品不存在");
    // type serves as the needed shop level: item 41 has type 3 and is sold from shop level 3 on.
    require(guild.shoplv >= goods->type, "公会商店等级不足");
    Contribution& mine = contributionOf(call.player);
    require(mine.score >= goods->dkp, "公会积分不足");
    mine.score -= goods->dkp;
    // The counts may be missing or shorter than the shop at first. Resizing gives each row its
    // place and fills new ones with 0, so at does not throw below.
    mine.bought.resize(std::size(clubShop));
    // The distance from the start of the table is the row: item 41 stands third, so its count is
    // at index 2.
    ++mine.bought.at(static_cast<std::size_t>(goods - clubShop));
    grant(call.realm, call.player, {{goods->itemid, goods->num}});
    return success(Json{{"itemid", goods->itemid}, {"count", goods->num}});
}

} // namespace

void addGuild(Handlers& handlers) {
    handlers.player["getMyClub"] = myClub;
    handlers.player["joinClub"] = joinClub;
    handlers.player["applyClub"] = applyClub;
    handlers.player["quickJoinClub"] = quickJoinClub;
    handlers.player["createClub"] = createClub;
    handlers.player["findClub"] = findClub;
    handlers.player["applyList"] = applyList;
    handlers.player["agreeClub"] = agreeClub;
    handlers.player["disagreeClub"] = disagreeClub;
    handlers.player["getClubRank"] = clubRank;
    handlers.player["exitClub"] = exitClub;
    handlers.player["delClub"] = delClub;
    handlers.player["clubAdmin"] = clubAdmin;
    handlers.player["setClubNote"] = setClubNote;
    handlers.player["sendEquip"] = sendEquip;
    handlers.player["buyClub"] = buyClub;
}

} // namespace sandbox
