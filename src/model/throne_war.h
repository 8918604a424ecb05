#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/value.h"
#include "model/world_cell.h"

/// The records of the territory war's log, reports and garrisons, read once from the server's replies.
namespace ember {

/// One unit named in a fight's survivor text.
struct Survivor {
    std::string name;
    /// 1 survived, 0 wounded.
    int state = 0;
};

/// A survivor text: four characters that mean nothing to the client, then "name|state" items joined by ",".
/// An empty text has none.
std::vector<Survivor> parseAliveList(std::string_view text);

/// A defending mercenary of a scout report or a warning.
struct ScoutDefender {
    std::string pname;
    Amount zhanli = 0;
    /// As sent; absent is shown empty.
    std::string loyalty;
};

/// One entry of the war log. The scouting replies of the map bring scout reports in the same shape.
struct ThroneLogEntry {
    std::string reavealType;
    Amount ts = 0, logid = 0, order = 0;
    /// The id as it came, a number or a numeric text: the treasure commands send it back so.
    Value logidSent;
    std::string time;
    int result = 0;
    /// 1 when the player was attacked.
    int hited = 0;
    int x = 0, y = 0;
    std::string uname, name, cname, pname;
    Amount food = 0, wood = 0, iron = 0;
    std::string alive1, alive2;
    /// "Scout" for a scouted home, else a number: the field's kind, or 16 for a resource flag.
    std::string type;
    int level = 0, lv = 0;
    Amount prison = 0;
    std::vector<ScoutDefender> def;
    int tx = 0, ty = 0, ujob = 0, sex = 0;
    double tsleft = 0;
    Amount count = 0, brob = 0, rob = 0, rate = 0, current = 0;
    double startts = 0, endts = 0;
    ServerKey bossid;
    Amount hate = 0;
    ServerKey itemid, itemid2;
    /// A mercenary's quality, 1 to 6.
    ServerKey quality;
    Amount exp = 0;
    /// A treasure event, 1 to 12, or a coordinate found.
    ServerKey eventid;
    int iswin = 0, choose = 0;
    Amount pid = 0;

    static ThroneLogEntry from(const Value& entry);
    /// `type` as a number; "Scout" and absent read 0.
    int typeNumber() const;
};

/// A list of entries; what is no record is left out.
std::vector<ThroneLogEntry> readThroneLog(const Value& list);
/// The entries of "getWarnning", which the war log shows as warnings.
std::vector<ThroneLogEntry> markedAsWarnings(std::vector<ThroneLogEntry> entries);
/// Newest first: by `ts`, then `logid`, then `order`, each the greater first.
void sortThroneLog(std::vector<ThroneLogEntry>& entries);

/// The leader of a garrison squad.
struct SquadLeader {
    Amount uid = 0;
    int ujob = 0, sex = 0, ulv = 0;
    std::string uname;
    Amount zhanli = 0;
};

/// One squad of a garrison.
struct GarrisonSquad {
    SquadLeader uinfo;
    /// 1 for the game's own defenders.
    int npc = 0;
    Amount count = 0;
    /// The squad's id, the argument of the squad commands.
    Amount order = 0;
};

/// The garrison of a castle, flag, catapult base or resource flag, as the scouting replies give it.
struct GarrisonInfo {
    int level = 0;
    std::string owner;
    struct State {
        Amount cid = 0, getcid = 0;
        std::string getcname;
        /// Seconds until the owner changes, and until a catapult's next attack.
        double tsleft = 0, time = 0;
        int level = 0;
        int x = 0, y = 0;
    } castle;
    std::vector<GarrisonSquad> def;
    /// The castle's cell, which the map adds for the report of a castle.
    std::optional<CellPos> addr;

    static GarrisonInfo from(const Value& garrison);
    /// The sum of the squads' mercenaries.
    Amount mercenaries() const;
};

/// One unit of a squad: a player's hero (`sex` not 0) or a mercenary (`mainp` not 0).
struct SquadUnit {
    Amount uid = 0;
    int sex = 0, ujob = 0, ulv = 0;
    std::string uname;
    int mainp = 0;
    std::string name;
    Amount zhanli = 0;
    std::optional<std::string> loyalty;
};

/// A squad with its units, of "lookTeammate".
struct SquadInfo {
    SquadLeader uinfo;
    std::vector<SquadUnit> pinfo;

    static SquadInfo from(const Value& squad);
};

/// The guild's catapults by level 1 to 5, of "getMyClubCar".
struct CatapultStock {
    std::array<Amount, 5> cars{};

    static CatapultStock from(const Value& stock);
};

} // namespace ember
