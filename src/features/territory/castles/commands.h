#pragma once

#include "core/command.h"
#include "features/territory/castles/castle_table.h"

namespace ember::territory {

/// Who holds each castle, for the borders.
struct CastleOwnersList {
    static constexpr std::string_view name = "getAllCastle";
    CastleOwners owners;
    static CastleOwnersList read(const Reply& reply) { return {castleOwners(need(reply, 1))}; }
};

/// Level, holder and holder's name of each castle, by the server's order of the castles.
struct CastleRecordsList {
    static constexpr std::string_view name = "getAllCastleInfo";
    CastleRecords records;
    static CastleRecordsList read(const Reply& reply) { return {castleRecords(need(reply, 1))}; }
};

} // namespace ember::territory
