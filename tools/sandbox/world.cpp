/*
 * Turns the world into JSON text and back, and makes independent copies of it. Feature states live
 * behind pointers that the JSON leaves out, so saving first writes each of them as text into
 * `savedStates`. Loading restores only that text; `stateOf` parses a state when it is first asked
 * for.
 */
#include "sandbox/wire.h"

// Writing and reading share this list; a field of `Piece` left out of it is lost when the world is
// saved.
#define PIECE_FIELDS                                                                                  \
    eid, ceid, uid, etype, ejob, lv, star, ismain, euser, euser2, uplv, score, pstr, p1, p2, p1value, \
        p2value, p3value, p4value, islock, luck, advp, advlv, advexp, sock, sock1, gemstr, isguiding

namespace sandbox {

// The library's macros expect these names.
// NOLINTBEGIN(readability-identifier-naming)
void to_json(Json& nlohmann_json_j, const Piece& nlohmann_json_t) {
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, PIECE_FIELDS))
}

void from_json(const Json& nlohmann_json_j, Piece& nlohmann_json_t) {
    // Supplies the value of each field that the JSON lacks, so a missing `euser2` becomes 1, not
    // 0.
    const Piece nlohmann_json_default_obj;
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, PIECE_FIELDS))
}
// NOLINTEND(readability-identifier-naming)

SANDBOX_FIELDS(Dice, state)
SANDBOX_FIELDS(Partner, partnerid, mainp, name, quality, loyalty, skills)
SANDBOX_FIELDS(Horse, hlv, star, uluck, ridden)
SANDBOX_FIELDS(Player, uid, uidkey, account, uname, ujob, sex, ulv, uexp, umid, nowmid, vip, vippay, ucoin,
               ug, forgepoint, bag, rename, nowchid, selljob, showhpmp, sellstar2, guide, guideIndex,
               guideIndex2, guideIndex3, items, pieces, partners, partnerid, horse, skill, pvpskill, pvbskill,
               today, day, savedStates)
SANDBOX_FIELDS(World, dice, nextId, players, populated, savedStates)

std::string World::save() const {
    World flat = *this;
    // States in use replace their older text. Those not asked for since loading have no entry in
    // `states`, and their text is carried over unchanged.
    for (const auto& [key, state] : flat.states) flat.savedStates[key] = state->save();
    for (auto& [uid, player] : flat.players) {
        for (const auto& [key, state] : player.states) player.savedStates[key] = state->save();
    }
    return Json(flat).dump(-1, ' ', false, Json::error_handler_t::replace);
}

World World::copy() const {
    World copied = *this;
    const auto own = [](auto& states) {
        // The plain copy still shares its states with the original, so each pointer is replaced by
        // one to a clone.
        for (auto& [key, state] : states) state = state->copy();
    };
    own(copied.states);
    for (auto& [uid, player] : copied.players) own(player.states);
    return copied;
}

World World::load(const std::string& saved) {
    return readState(saved).get<World>();
}

} // namespace sandbox
