/*
 * Answers the game client's requests within one process. A target and a body become one form, the
 * form's command picks a handler, and the handler's JSON goes back in an envelope. The constructor
 * opens the chat server on the realm and then fills the world, by seeding or from a cached copy;
 * adopting a saved world replaces it and runs the same seeding and seating again. Handling a
 * request takes no lock on the realm, so callers hold `turn` first.
 */
#include "sandbox/sandbox.h"

#include "sandbox/chat/server.h"
#include "sandbox/features/charge.h"
#include "sandbox/rules/activities.h"
#include "sandbox/rules/arena.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/mining.h"
#include "sandbox/rules/population.h"
#include "sandbox/rules/presence.h"
#include "sandbox/rules/standings.h"
#include "sandbox/rules/towers.h"
#include "sandbox/rules/world_map.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sandbox/handlers.h"

namespace sandbox {
namespace {

// Only a raw '+' becomes a space, so "a%2Bb+c" gives "a+b c". A '%' with fewer than two characters
// after it is kept as it stands.
std::string decode(std::string_view encoded) {
    std::string text;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        unsigned char byte = encoded[at] == '+' ? ' ' : encoded[at];
        if (byte == '%' && at + 2 < encoded.size()) {
            std::from_chars(&encoded[at + 1], &encoded[at + 1] + 2, byte, 16);
            at += 2;
        }
        text += static_cast<char>(byte);
    }
    return text;
}

// Invalid UTF-8 is replaced, where the library's default would throw; decoded form fields can hold
// arbitrary bytes.
std::string written(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The texts of the files that a world is seeded from, by name.
std::map<std::string, std::string> filesOf(const std::string& resourceFolder) {
    std::map<std::string, std::string> files;
    const auto add = [&](const std::filesystem::path& path) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        files[path.string()] = std::move(text).str();
    };
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator(resourceFolder + "/sandbox", none))
        add(entry.path());
    add(resourceFolder + "/src/cfg/zh_cn/cfg.json");
    return files;
}

std::string envelope(int status, const Json& payload) {
    return written(Json::array({status, payload}));
}

void beginNewDay(const Realm& realm, Player& player) {
    const Amount day = dayOf(realm.now());
    // The new day is stored as it is compared, so the rest runs once per change of day, however
    // many commands follow.
    if (std::exchange(player.day, day) == day) return;
    player.today.clear();
    payMonthCards(realm, player);
}

} // namespace

Form parseForm(std::string_view encoded) {
    Form form;
    while (!encoded.empty()) {
        const std::string_view field = encoded.substr(0, encoded.find('&'));
        // A field without '=' is all name: for "b", `equals` is 1 and the value starts at min(2,
        // 1), so it is empty. Splitting comes before decoding, so an encoded '&' or '=' stays
        // inside its field.
        const std::size_t equals = std::min(field.find('='), field.size());
        form[decode(field.substr(0, equals))] = decode(field.substr(std::min(equals + 1, field.size())));
        encoded.remove_prefix(std::min(field.size() + 1, encoded.size()));
    }
    return form;
}

// Members are initialized in the order of the class, so the realm exists before the chat server
// that takes it, and outlives it. Seeding waits for the body, as it needs `resourceFolder_` and
// the chat room.
Sandbox::Sandbox(const std::string& resourceFolder, std::uint64_t seed, std::function<double()> now,
                 std::int32_t chatKey, int chatPort)
    : realm{{.dice = {seed}}, Tables(resourceFolder), std::move(now), "sandbox"},
      chat(std::make_unique<chat::Server>(realm, chatKey, chatPort)),
      handlers_(std::make_unique<Handlers>(allHandlers())),
      resourceFolder_(resourceFolder) {
    realm.chatAddress = chat->address();
    realm.chat = &chat->room;
    seedNewWorld(seed);
}

void Sandbox::adopt(World world) {
    realm.world = std::move(world);
    seedWorld();
    seatRoom();
}

void Sandbox::seedNewWorld(std::uint64_t seed) {
    struct Seeded {
        std::string folder;
        std::uint64_t seed = 0;
        double now = 0;
        std::map<std::string, std::string> files;
        World world;
    };
    // A process that starts many sandboxes, as the tests do, seeds the same world once.
    static std::mutex guard;
    static std::optional<Seeded> last;
    // The time is part of the match, so a clock that has moved since the last sandbox means
    // seeding afresh.
    Seeded wanted{resourceFolder_, seed, realm.now(), filesOf(resourceFolder_)};
    const std::lock_guard held(guard);
    if (last && last->folder == wanted.folder && last->seed == wanted.seed && last->now == wanted.now &&
        last->files == wanted.files) {
        realm.world = last->world.copy();
    } else {
        seedWorld();
        // The cache keeps states of its own; otherwise play in this sandbox would change what
        // later ones start from.
        wanted.world = realm.world.copy();
        last = std::move(wanted);
    }
    seatRoom();
}

void Sandbox::seedWorld() {
    seedPopulation(realm, resourceFolder_);
    seedGuilds(realm, resourceFolder_);
    world::seed(realm, resourceFolder_);
    arena::seedArena(realm, resourceFolder_);
    seedMining(realm, resourceFolder_);
    world::seed(realm, resourceFolder_);
    seedTowers(realm, resourceFolder_);
    seedStandings(realm, resourceFolder_);
    seedActivities(realm, resourceFolder_);
}

void Sandbox::seatRoom() {
    // Looks the player up at each call, so it still holds after `adopt` replaces the world. An
    // unknown player, or one without a guild, gets 0.
    chat->room.clubOf = [this](Amount uid) {
        const auto player = realm.world.players.find(uid);
        const Guild* guild = player == realm.world.players.end() ? nullptr : guildOf(realm, player->second);
        return guild ? guild->cid : Amount{0};
    };
    chat->room.chatters.clear();
    chat::seatChatters(chat->room, realm, resourceFolder_);
}

Sandbox::~Sandbox() = default;

Response Sandbox::handle(std::string_view target, std::string_view body) {
    const std::string_view path = target.substr(0, target.find('?'));
    if (const auto file = files.find(path); file != files.end()) return {200, file->second};
    Form form = parseForm(body);
    // `merge` keeps the names already present, so a field in the body wins over the same one in
    // the query.
    form.merge(parseForm(target.substr(std::min(path.size() + 1, target.size()))));
    try {
        if (path.starts_with("/k47/serverconfig")) return {200, configure(form)};
        if (path.starts_with("/game")) return {200, command(form)};
        // The payment provider's word on an order; no client command reaches it.
        if (path == "/pay/notify") return {200, notifyPayment(form) ? "success" : "fail"};
        return {404, "not found"};
    } catch (const Refusal& refusal) {
        // A refusal is an ordinary answer, [1, [0, message]], and is not added to `faults`. It has
        // to be caught first, since `Refusal` is itself a std::exception.
        return {200, envelope(1, Json::array({0, refusal.what()}))};
    } catch (const std::exception& error) {
        faults.push_back(form["func"] + ": " + error.what());
        return {200, envelope(0, error.what())};
    }
}

bool Sandbox::notifyPayment(const Form& form) {
    const auto order = form.find("order");
    if (order == form.end()) return false;
    const Amount code = std::strtoll(order->second.c_str(), nullptr, 10);
    return form.contains("cancel") ? cancelOrder(realm, code) : settleOrder(realm, code);
}

std::string Sandbox::configure(const Form& form) {
    const auto handler = handlers_->configuration.find(form.contains("func") ? form.at("func") : "");
    if (handler == handlers_->configuration.end()) throw std::runtime_error("unknown command");
    return written(handler->second(realm, form));
}

std::string Sandbox::command(Form form) {
    const bool forAccount = form["cmd"] == "g";
    // The reference stays valid while later lookups add missing names to the form, as std::map
    // does not move its entries.
    const std::string& func = form["func"];
    if (!(forAccount ? handlers_->account.contains(func) : handlers_->player.contains(func)))
        throw std::runtime_error("unknown command");
    // Malformed JSON gives a discarded value here instead of an exception.
    const Arguments args{Json::parse(form["param"], nullptr, false)};
    if (forAccount) return envelope(1, handlers_->account.at(func)(realm, args));

    const auto sender = realm.world.players.find(std::strtoll(form["uid"].c_str(), nullptr, 10));
    if (sender == realm.world.players.end() || sender->second.uidkey != form["uidkey"])
        return envelope(0, "登录已失效，请重新登录");
    realm.signedIn.insert(sender->first);
    // Comes before the handler, which would otherwise still see an earlier day's counts in
    // `today`.
    beginNewDay(realm, sender->second);
    seePlayer(realm, sender->second);
    Call call{realm, sender->second, args};
    const Json payload = handlers_->player.at(func)(call);
    // Watchers run only after a success, which is a payload that begins with 1.
    if (payload.is_array() && !payload.empty() && payload[0] == 1)
        for (const auto& watch : handlers_->watchers) watch(call, func);
    return envelope(1, payload);
}

} // namespace sandbox
