#include "sandbox/answer_arguments.h"

#include "sandbox/rules.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/world_map.h"

namespace ember {
namespace {

void add(std::vector<Params>& lists, Params params) {
    const std::string written = Value::list(params).dump();
    const auto same = [&](const Params& other) { return Value::list(other).dump() == written; };
    if (std::ranges::none_of(lists, same)) lists.push_back(std::move(params));
}

/// The player's pieces: one worn by the hero, and one in the bag.
void addPieces(std::vector<Params>& lists, const sandbox::Player& player) {
    const auto worn =
        std::ranges::find_if(player.pieces, [](const auto& each) { return each.second.euser == 1; });
    if (worn != player.pieces.end()) add(lists, {worn->first});
    const auto loose =
        std::ranges::find_if(player.pieces, [](const auto& each) { return each.second.euser == 0; });
    if (loose == player.pieces.end()) return;
    add(lists, {loose->first});
    add(lists, {loose->first, loose->second.etype, 1});
}

/// Another player: a computer player, and one of the player's guild.
void addPlayers(std::vector<Params>& lists, drive::Driver& driver) {
    sandbox::Realm& realm = driver.server().realm;
    const sandbox::Player& own = driver.player();
    for (const auto& [uid, player] : realm.world.players) {
        if (uid == own.uid || !player.account.empty() || player.ujob == 0) continue;
        add(lists, {uid});
        add(lists, {player.uname});
        break;
    }
    const sandbox::Guild* guild = sandbox::guildOf(realm, own);
    if (!guild) return;
    add(lists, {guild->cid});
    for (const sandbox::Player* member : sandbox::membersOf(realm, *guild)) {
        if (member->uid == own.uid) continue;
        add(lists, {member->uid});
        add(lists, {member->uid, guild->cid});
    }
}

/// The ids in the first entry of each list of a reply, and each number of a list of numbers.
void addIdsOf(std::vector<Params>& lists, const Reply& reply) {
    for (const Value& part : reply.items()) {
        for (const Value& entry : part.items()) {
            if (entry.strictNumber()) add(lists, {entry.whole()});
            for (const char* key : {"eid", "gid", "logid", "id", "itemid"})
                if (entry[key].strictNumber()) add(lists, {entry[key].whole()});
            if (entry.isMap()) break;
        }
    }
}

/// What the player's answers name: the shops' goods, the tasks and gifts, the arena's logs, a mail, the
/// home's cell and the cells around it that hold something.
void addAnswered(std::vector<Params>& lists, drive::Driver& driver) {
    for (const char* listing : {"getShopZK", "getHonorShop", "getGiftInfoNew", "getPvpHistoryList"})
        addIdsOf(lists, driver.ask(listing));
    const Reply friends = driver.ask("friendList");
    for (const Value& each : friends[1].items()) add(lists, {each["uid"].whole()});
    const Reply guides = driver.ask("getGuideInfo");
    for (const auto& guide : guides[1].fields()) add(lists, {guide.first});
    const Reply mails = driver.ask("getMail");
    for (const Value& mail : mails[1].items()) add(lists, {mail["mid"].whole()});
    const Reply manor = driver.ask("getMyManor");
    if (manor.result() != 1) return;
    const Amount x = manor[1]["x"].whole(), y = manor[1]["y"].whole();
    add(lists, {x, y});
}

/// A cell of each kind that the map holds, nearest the middle first, and a castle's anchor.
void addCells(std::vector<Params>& lists, sandbox::Realm& realm) {
    constexpr int middle = 100, wholeMap = 100;
    std::set<int> kinds;
    for (const sandbox::world::Cell& cell : sandbox::world::cellsAround(realm, middle, middle, wholeMap))
        if (kinds.insert(cell.type).second) add(lists, {cell.x, cell.y});
    if (!sandbox::world::castles(realm).empty())
        add(lists, {sandbox::world::castles(realm).front().x, sandbox::world::castles(realm).front().y});
}

} // namespace

std::vector<Params> argumentLists(drive::Driver& driver) {
    const sandbox::Player& player = driver.player();
    std::vector<Params> lists;
    addPieces(lists, player);
    for (const sandbox::Partner& partner : player.partners) add(lists, {partner.partnerid});
    if (!player.partners.empty()) add(lists, {player.partners.front().partnerid, "新的名字"});
    // A few of the items held.
    std::size_t items = 0;
    for (const auto& [itemid, count] : player.items)
        if (count > 0 && items++ < 4) add(lists, {itemid, 1});
    addPlayers(lists, driver);
    addAnswered(lists, driver);
    addCells(lists, driver.server().realm);
    add(lists, {sandbox::firstSkillId(player.ujob, 1)});
    if (player.skill[0] > 0) add(lists, {player.skill[0]});
    for (int small = 1; small <= 3; ++small) add(lists, {small});
    add(lists, {"新的名字", "新的宣言"});
    return lists;
}

std::vector<std::pair<std::string, Params>> preparations(const std::string& account) {
    // The others keep the world as it is seeded, so that its first answers are read too.
    if (account == "mid") return {{"createMyTower", {}}, {"buildManor", {}}, {"createGvg", {}}};
    if (account == "twins") return {{"createClub", {"新的公会", "新的宣言"}}};
    return {};
}

} // namespace ember
