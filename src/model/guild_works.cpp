/*
 * Reads the replies about guild blessings, caravans, buildings and the worshipped statue into
 * plain structs, without keeping anything between calls. A reply's reader picks elements by
 * position and hands records on to readers that look fields up by name. Elements are demanded
 * through `need`, except for the two parts of the blessings reply that may be absent. Values the
 * client works out itself are left at their defaults here.
 */
#include "model/guild_works.h"

namespace ember {

// The values are given by position, so they must stay in the order in which the struct declares
// its fields. Swapping `ujob` and `sex`, both ints, would still compile.
ClubHelpRequest ClubHelpRequest::from(const Value& entry) {
    return {entry["uid"].whole(), entry["uname"].text(), entry["ujob"].integer(), entry["sex"].integer(),
            entry["clubhelp"].integer()};
}

ClubHelpInfo ClubHelpInfo::read(const Reply& reply) {
    // An absent list of requests is an empty one, and the player's own request is absent when there is none.
    ClubHelpInfo info{.requests = reply[1].listOf<ClubHelpRequest>(),
                      .held = need(reply, 2).integer(),
                      .most = need(reply, 3).integer(),
                      .mayAsk = need(reply, 4).integer() != 0};
    // Anything but a record leaves `own` empty, which keeps having no request distinct from a
    // request whose `clubhelp` is 0.
    if (reply[5].isMap()) info.own = ClubHelpRequest::from(reply[5]);
    return info;
}

ClubCaravanInfo ClubCaravanInfo::from(const Value& info) {
    // `need` in the calling reader asks for the element to be there, not for it to be a record, so
    // its shape is checked here before a field is read.
    if (!info.isMap()) throw BadReply("a caravan is a record");
    return {.x = info["x"].integer(),
            .ts = info["ts"].number(),
            .startts = info["startts"].whole(),
            .iscar = info["iscar"].integer(),
            .cared = info["cared"].integer(),
            .coin = info["coin"].whole(),
            .count = info["count"].whole(),
            .clubexp = info["clubexp"].whole(),
            .expadd = info["expadd"].whole(),
            .carlv = info["carlv"].integer(),
            .carexp = info["carexp"].whole(),
            .maxexp = info["maxexp"].whole(),
            .carlimit = info["carlimit"].integer()};
}

ClubCaravanTarget ClubCaravanTarget::from(const Value& entry) {
    return {.uid = entry["uid"].whole(),
            .job = entry["job"].integer(),
            .sex = entry["sex"].integer(),
            .ulv = entry["ulv"].integer(),
            .uname = entry["uname"].text(),
            .cname = entry["cname"].text(),
            .zhanli = entry["zhanli"].whole(),
            .coin = entry["coin"].whole(),
            .count = entry["count"].whole(),
            .clubexp = entry["clubexp"].whole()};
}

// `left` comes from element 2 and `bought` from element 3. Both are ints set by position, so this
// order has to match the struct's.
CaravanTargets CaravanTargets::read(const Reply& reply) {
    return {need(reply, 1).listOf<ClubCaravanTarget>(), need(reply, 2).integer(), need(reply, 3).integer()};
}

// `building` is not read from the entry and stays `NotOpened`, so it means nothing until the
// client has worked it out from the other fields.
ClubStatueEntry ClubStatueEntry::from(const Value& entry) {
    return {.order = entry["order"].integer(),
            .state = entry["state"].integer(),
            .statue = entry["statue"].integer(),
            .food = entry["food"].whole(),
            .wood = entry["wood"].whole(),
            .iron = entry["iron"].whole(),
            .sx = entry["sx"].integer(),
            .sy = entry["sy"].integer(),
            .x = entry["x"].integer(),
            .y = entry["y"].integer()};
}

// As with the statues, `building` is not read; here it starts as `Collecting`.
ClubHallRecord ClubHallRecord::from(const Value& record) {
    return {.buildlv = record["buildlv"].integer(),
            .food = record["food"].whole(),
            .wood = record["wood"].whole(),
            .iron = record["iron"].whole()};
}

ClubCatapultRecord ClubCatapultRecord::from(const Value& record) {
    ClubCatapultRecord catapult{.buildlv = record["buildlv"].integer(),
                                .food = record["food"].whole(),
                                .wood = record["wood"].whole(),
                                .iron = record["iron"].whole()};
    // Levels count from 1 and the array from 0: "car3" fills `cars[2]`, and the last one, "car5",
    // fills `cars[4]`.
    for (int level = 1; level <= levels; ++level)
        catapult.cars[level - 1] = record["car" + std::to_string(level)].integer();
    return catapult;
}

// The hall and the catapults are single records at elements 4 and 5, unlike the statues, which
// come as a list at element 1.
StatueInfo StatueInfo::read(const Reply& reply) {
    return {.statues = need(reply, 1).listOf<ClubStatueEntry>(),
            .cooldown = need(reply, 2).number(),
            .statueName = need(reply, 3).text(),
            .hall = ClubHallRecord::from(need(reply, 4)),
            .catapult = ClubCatapultRecord::from(need(reply, 5))};
}

// The record is checked before its fields are read, as for the caravan, so a reply of another
// shape throws instead of passing for a statue.
ClubWorshipInfo ClubWorshipInfo::from(const Value& info) {
    if (!info.isMap()) throw BadReply("the statue is a record");
    return {.godlv = info["godlv"].integer(),
            .expadd = info["expadd"].whole(),
            .gexp = info["gexp"].whole(),
            .maxexp = info["maxexp"].whole(),
            .godlimit = info["godlimit"].integer(),
            .culv = info["culv"].integer(),
            .cname = info["cname"].text(),
            .addexp = info["addexp"].whole(),
            .prayTimes = info["prayTimes"].integer()};
}

} // namespace ember
