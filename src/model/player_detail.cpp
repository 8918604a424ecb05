/*
 * Builds another player's card from three parts of the reply: who they are, how they look and what
 * they wear.
 */
#include "model/player_detail.h"

namespace ember {

PlayerDetail PlayerDetail::read(const Reply& reply) {
    const Value& record = need(reply, 1);
    PlayerDetail detail;
    // The values fill the fields by position, so they must follow the order in the struct;
    // swapping two texts would still compile.
    detail.uinfo = {record["uid"].whole(),    record["ujob"].integer(),   record["sex"].integer(),
                    record["ulv"].integer(),  record["uname"].text(),     record["cname"].text(),
                    record["zhanli"].whole(), record["nowchid"].integer()};
    const Value& looks = need(reply, 2);
    detail.uequip = {looks["horse"].integer(), looks["ep"].text(), looks["horseep"].text(),
                     looks["partneraura"].text()};
    for (const Value& worn : need(reply, 3).items()) detail.equips.push_back(readEquip(worn));
    return detail;
}

} // namespace ember
