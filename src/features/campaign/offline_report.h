#pragma once

#include <array>

#include "kit/runs.h"
#include "model/equipment.h"

namespace ember {

/// The fights of the player's time away, or of a quick battle.
struct OfflineReport {
    /// By quality, from white to orange.
    using Counts = std::array<Amount, star::orange + 1>;

    double offlinetime = 0;
    Amount fights = 0, wins = 0;
    int mapid = 0;
    int oldlv = 0, newlv = 0;
    Amount addexp = 0, addcoin = 0, adds1 = 0;
    /// The skills that gained a point of proficiency from each win.
    std::vector<int> skills;
    /// The pieces kept.
    std::vector<Equip> equips;
    /// Never negative. The pieces sold are among those dropped.
    Counts dropequip{}, sellequip{};

    static OfflineReport from(const Value& log);

    bool levelRose() const { return oldlv < newlv; }
    Amount losses() const { return fights - wins; }
    Amount dropCount() const;
};

std::string reportTitle(const Lang& tr, bool isQuick);

struct Sales {
    Amount bySettings = 0, bagFull = 0;
};

/// Tells the two kinds of sale apart by the auto-sell flags.
Sales salesOf(const OfflineReport& report, std::string_view sellstar2);

/// A line for each quality that dropped, in its colour. `soldFormat` is for a quality of which some were
/// sold.
Runs dropLines(const Lang& tr, const OfflineReport& report, std::string_view soldFormat, double size);

} // namespace ember
