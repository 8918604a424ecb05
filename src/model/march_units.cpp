#include "model/march_units.h"

namespace ember {

MarchUnit MarchUnit::from(const Value& record) {
    MarchUnit unit{.partnerid = record["partnerid"].whole(),
                   .mainp = record["mainp"].integer(),
                   .name = record["name"].text(),
                   .zhanli = record["zhanli"].whole(),
                   .quality = record["quality"].integer(),
                   .temphp = record["temphp"].whole(),
                   .heal = record["heal"].integer(),
                   .collectspeed = record["collectspeed"].number(),
                   .isalive = record["isalive"].integer(),
                   .ismove = record["ismove"].integer()};
    if (record["loyalty"].strictNumber()) unit.loyalty = record["loyalty"].whole();
    return unit;
}

IdleArmy IdleArmy::from(const Value& mercenaries, const Value& hero, const Value& bonus) {
    IdleArmy army{.hero = MarchUnit::from(hero), .speedBonus = bonus.number()};
    for (const auto& record : mercenaries.items()) army.mercenaries.push_back(MarchUnit::from(record));
    return army;
}

} // namespace ember
