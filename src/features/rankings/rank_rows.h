#pragma once

#include <optional>
#include <string_view>

#include "core/text.h"
#include "kit/runs.h"
#include "model/rank_entry.h"

/// What each kind of ranking list shows in its rows.
namespace ember::rankings {

struct ListKind {
    std::string_view kind;
    std::string_view title, subtitle;
};

/// By the kind's text: "1" to "6" for the rankings screen's, else "pvp", "petvpet", "CrossWar", "worldboss".
std::optional<ListKind> listKind(std::string_view kind);

/// The rank that the row's badge shows: the arena's own, or the place in the list, from 1.
Amount rankOf(std::string_view kind, const RankEntry& entry, int place);
/// The server that a row across servers names; 0 for none.
Amount serverNumber(Amount sid);
/// The text of a row at that place, from 1.
Runs rowText(const Lang& tr, std::string_view kind, const RankEntry& entry, int place);

} // namespace ember::rankings
