/*
 * Converts an incoming chat record into a `ChatRecord` without refusing the line: an `equipinfo`
 * that is no list, or an empty one, just means no link.
 */
#include "model/chat_line.h"

namespace ember {
namespace {

std::optional<EquipLink> readLink(const Value& info) {
    if (!info.isList() || info.items().empty()) return std::nullopt;
    return EquipLink{info[0].whole(), info[1].text(), info[2].integer()};
}

} // namespace

ChatRecord ChatRecord::read(const Value& record) {
    ChatRecord read{
        .channel = record["channel"].text(),
        .chid = record["chid"].integer(),
        .vip = record["vip"].integer(),
        .ujob = record["ujob"].integer(),
        .cid = record["cid"].whole(),
        .link = readLink(record["equipinfo"]),
        .url = record["url"].text(),
        .time = record["time"].whole(),
        .touid = record["touid"].whole(),
        .myUid = record["myUid"].whole(),
        .ts = record["ts"].whole(),
        .address = record["address"].text(),
    };
    // The country fields are assigned only when given; otherwise the defaults of the struct, 1000
    // and 1, must stand, and an unconditional read would overwrite them.
    if (record["countryId"].isGiven()) read.countryId = record["countryId"].integer();
    if (record["countryMemberClass"].isGiven())
        read.countryMemberClass = record["countryMemberClass"].integer();
    for (const auto& piece : record["content"].items()) read.content.push_back(piece["msg"].text());
    return read;
}

} // namespace ember
