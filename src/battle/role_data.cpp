/*
 * Fills a RoleData either from a record of a fight log, which is checked, or from the user's own
 * hero, whose HP and MP stay 0.
 */
#include "battle/role_data.h"

#include <algorithm>

#include "battle/role_pictures.h"
#include "engine/base/error.h"
#include "model/user.h"

namespace ember::battle {
namespace {

// An absent value means full. Otherwise 120 of 100 becomes 100 and -5 becomes 0. The maximum must
// not be negative, or the clamp has no valid range; from() sees to that before it calls this.
Amount atStart(const Value& given, Amount maximum) {
    return given.isAbsent() ? maximum : std::clamp<Amount>(given.whole(), 0, maximum);
}

} // namespace

RoleData RoleData::from(const Value& record) {
    RoleData data{.name = record["name"].text(),
                  .job = record["job"].integer(),
                  .sex = record["sex"].integer(),
                  .lv = record["lv"].integer(),
                  .maxHp = record["hp"].whole(),
                  .maxMp = std::max<Amount>(0, record["mp"].whole()),
                  .isBoss = record["isboss"].integer() == 1,
                  .picIndex = record["picindex"].integer(),
                  .horse = record["horse"].integer()};
    // Refused while reading, as the constructor of Role would throw for such a picture later.
    if (!hasPicture(data.picIndex))
        throw Error("错误的角色picindex: " + data.name + "/" + record["picindex"].text());
    if (data.maxHp <= 0) throw Error("a role without HP: " + data.name);
    data.currentHp = atStart(record["hp2"], data.maxHp);
    data.currentMp = atStart(record["mp2"], data.maxMp);
    return data;
}

// A job of 0 gives a picIndex of 0, which has no sheet, so no Role can be made from it.
RoleData RoleData::heroOf(const User& user) {
    return {.name = user.uname,
            .job = user.ujob,
            .sex = user.usex,
            .lv = user.ulv,
            .picIndex = getHeroAniIndex(user.ujob, user.usex),
            .horse = user.onHorse};
}

} // namespace ember::battle
