#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/equipment.h"

namespace ember {

/// The war state of one unit of the territory: a mercenary, or the hero. "getMyPartnerInfo",
/// "getNotUsePartner" and "getIdlePratner" carry it; the roster and the march dialog read it.
struct ThronePartnerRecord {
    /// 0 on the hero's own record.
    PartnerId partnerid = 0;
    /// The job, 1 to 3; 0 on the hero's record.
    int mainp = 0;
    std::string name;
    /// 1 to 6 as sent; 0 when absent. `mercenary::checkedQuality` tells whether a table has it.
    int quality = 0;
    Amount zhanli = 0;
    /// Absent on the hero's record.
    std::optional<Amount> loyalty;
    /// Health in hundredths of a percent; `mercenary::fullHealth` is whole.
    Amount temphp = 0;
    int isalive = 0;
    /// A timed revival, or healing, under way, and its seconds left.
    int relive = 0;
    double tsleft = 0;
    int heal = 0;
    double healtsleft = 0;
    /// Away from the home: marching, collecting, guarding, scouting or coming back.
    int ismove = 0;
    /// 0 for one recruited but not hired; absent (or anything else) for a hired one.
    std::optional<int> isuse;
    /// What an outgoing unit does ("backhome", "collecting", "scout", "clubdef", "paotai", "qizhi", or a
    /// march), and the purpose of a march ("collect", "attackclub", "attackboss", "paotai", "qizhi", or a
    /// home).
    std::string movetype, action;
    /// The cell of its present move; absent when it has no known position.
    std::optional<int> tx, ty;
    /// Seconds until the present move ends.
    double finishts = 0;
    /// Collect speed bonus in percent.
    double collectspeed = 0;
    /// Set by the client on the hero's own record; never sent.
    bool isUser = false;

    static ThronePartnerRecord from(const Value& record);

    bool isRecruitedOnly() const { return isuse == 0; }
    bool hasPosition() const { return tx.has_value() && ty.has_value(); }
    /// The id that the commands take: the partner's, or the player's own for the hero.
    Amount unitId(Amount uid) const { return isUser ? uid : partnerid; }
};

/// The records of a list; whatever is not a list gives none.
std::vector<ThronePartnerRecord> readMercenaries(const Value& list);

namespace mercenary {

/// Whole health.
constexpr Amount fullHealth = 10000;
constexpr int topQuality = 6;

/// The quality as a position from 0 in the tables of qualities; none for one outside 1 to 6.
std::optional<std::size_t> checkedQuality(int quality);

/// The health bar's percent: whole, at most 100.
int healthPercent(Amount temphp);

} // namespace mercenary

} // namespace ember
