/*
 * Keeps the eight countries of a world and lets a player look at, found or join one. The countries
 * are one state of the world, reached through countriesOf, which shares out the computer players
 * before anyone sees it. Membership is held in each country's classes, and chosen keeps a player
 * to one country by refusing those who already have one. Founding and joining answer with the same
 * record that a member gets when asking for the country.
 */
#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/wire.h"

namespace sandbox {
namespace {

// Country ids run from 1001 to 1008. The last two are the classes stored for members, not uids.
constexpr int countryCount = 8, firstCountry = 1001, king = 1000, commoner = 1;
/// Of the computer players, so many found countries at first; the player may found one of the rest.
constexpr int foundedAtFirst = 5, seededGold = 120'000;

struct Country {
    Amount king = 0;
    Amount gold = 0;
    /// The class of each member by uid, and their marks.
    std::map<Amount, int> classes;
    std::map<Amount, Amount> marks;
};
SANDBOX_FIELDS(Country, king, gold, classes, marks)

/// The eight countries, by id; one without a king is not founded.
struct Countries {
    static constexpr const char* key = "countries";
    bool seeded = false;
    std::map<int, Country> all;
};
SANDBOX_FIELDS(Countries, seeded, all)

std::vector<Amount> computers(const Realm& realm) {
    std::vector<Amount> found;
    for (const auto& [uid, player] : realm.world.players) {
        // An empty account marks a computer player; those with ujob 0 are left out.
        if (player.account.empty() && player.ujob != 0) found.push_back(uid);
    }
    return found;
}

/// The computer players found the first countries and share themselves out among them.
Countries& countriesOf(Realm& realm) {
    Countries& countries = stateOf<Countries>(realm.world);
    // The flag is set on the first call, so the sharing out runs once and computer players found
    // later are not dealt in.
    if (std::exchange(countries.seeded, true)) return countries;
    // Indexing creates the entry. Unfounded countries must exist too, since chosen looks ids up
    // here and join tests each one for a king.
    for (int id = firstCountry; id < firstCountry + countryCount; ++id) countries.all[id];
    const std::vector<Amount> players = computers(realm);
    for (std::size_t at = 0; at < players.size(); ++at) {
        // Deals in turns: players 0 to 4 found 1001 to 1005, then player 5 comes back to 1001 as a
        // commoner with a mark of 60.
        const int country = firstCountry + static_cast<int>(at % foundedAtFirst);
        Country& joined = countries.all[country];
        const bool founds = joined.king == 0;
        if (founds) {
            joined.king = players[at];
            joined.gold = seededGold;
        }
        joined.classes[players[at]] = founds ? king : commoner;
        joined.marks[players[at]] = static_cast<Amount>(10 * (at + 1));
    }
    return countries;
}

// Searches the classes of each country for the uid and gives 0 and null when none has it. The
// pointer reaches into countries, so changes through it are kept.
std::pair<int, Country*> countryOf(Countries& countries, Amount uid) {
    for (auto& [id, country] : countries.all) {
        if (country.classes.contains(uid)) return {id, &country};
    }
    return {0, nullptr};
}

// The uid must already be in the country's classes, because at throws otherwise; found and join
// enter it first. An unknown king gives an empty name and a missing mark counts as 0.
Json memberReply(const Realm& realm, int id, const Country& country, Amount uid) {
    const auto kingFound = realm.world.players.find(country.king);
    const std::string kingName = kingFound == realm.world.players.end() ? "" : kingFound->second.uname;
    const auto mark = country.marks.find(uid);
    return success(
        Json{{"cid", id}, {"gold", country.gold}}, kingName,
        Json{{"state", country.classes.at(uid)}, {"mark", mark == country.marks.end() ? 0 : mark->second}});
}

Json myCountry(Call& call) {
    Countries& countries = countriesOf(call.realm);
    if (const auto [id, country] = countryOf(countries, call.player.uid); country)
        return memberReply(call.realm, id, *country, call.player.uid);
    Json states = Json::array();
    for (const auto& [id, country] : countries.all) states.push_back({{"state", country.king == 0 ? 0 : 1}});
    // Code 2 marks a player without a country; the states follow in the order of the ids.
    return Json::array({2, states});
}

Country& chosen(Call& call, Countries& countries) {
    require(countryOf(countries, call.player.uid).second == nullptr, "您已经加入了国家");
    const auto found = countries.all.find(call.args.integer(0));
    require(found != countries.all.end(), "国家不存在");
    return found->second;
}

Json found(Call& call) {
    Countries& countries = countriesOf(call.realm);
    Country& country = chosen(call, countries);
    require(country.king == 0, "该国已被创建");
    // No gold is added here, unlike for the countries that the computer players found.
    country.king = call.player.uid;
    country.classes[call.player.uid] = king;
    return memberReply(call.realm, call.args.integer(0), country, call.player.uid);
}

Json join(Call& call) {
    Countries& countries = countriesOf(call.realm);
    Country& country = chosen(call, countries);
    // A single country without a king blocks joining everywhere, even in a founded one.
    const bool allFounded =
        std::ranges::all_of(countries.all, [](const auto& each) { return each.second.king != 0; });
    require(allFounded, "还有国家没有国王尚不能加入国家");
    country.classes[call.player.uid] = commoner;
    return memberReply(call.realm, call.args.integer(0), country, call.player.uid);
}

} // namespace

// The country wars themselves are not played here: their commands answer, and a hunt's reward is a fixed
// purse, paid whenever it is claimed.
void addCountries(Handlers& handlers) {
    handlers.player["getMyCountry"] = myCountry;
    handlers.player["creatCountry"] = found;
    handlers.player["joinCountry"] = join;
    handlers.player["getHunAward"] = [](Call& call) {
        constexpr Amount coins = 20'000, stones = 2, reputation = 50;
        constexpr int stone = 3, honour = 8;
        call.player.ucoin += coins;
        call.player.items[stone] += stones;
        call.player.items[honour] += reputation;
        return success("", "", coins, Json::array({Json{{"itemid", stone}, {"count", stones}}}), reputation);
    };
    // The war of the flocks has begun: no time is left before it.
    handlers.player["wvwStartTime"] = [](Call&) { return success(0); };
    for (const char* war : {"CountryInfo", "getWvwInfo", "getYvyinfo", "getHuninfo", "king2Info",
                            "getStealInfo", "getStealLogId"})
        handlers.player[war] = [](Call&) { return success(Json::array()); };
}

} // namespace sandbox
