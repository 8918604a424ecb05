/*
 * Turns the server's log of unattended fights into an OfflineReport and prepares parts of it for
 * display. Drops and sales are counted in arrays indexed by quality, so salesOf and dropLines walk
 * the same range from white to orange and read both by the same index.
 */
#include "features/campaign/offline_report.h"

#include <numeric>

namespace ember {
namespace {

OfflineReport::Counts readCounts(const Value& list) {
    // Negative numbers are raised to 0, which keeps the promise that counts are never negative.
    OfflineReport::Counts counts{};
    for (std::size_t quality = 0; quality < counts.size(); ++quality)
        counts[quality] = std::max<Amount>(0, list[quality].whole());
    return counts;
}

} // namespace

OfflineReport OfflineReport::from(const Value& log) {
    OfflineReport report{.offlinetime = log["offlinetime"].number(),
                         .fights = log["battletime"].whole(),
                         .wins = log["win"].whole(),
                         .mapid = log["mapid"].integer(),
                         .oldlv = log["oldlv"].integer(),
                         .newlv = log["newlv"].integer(),
                         .addexp = log["addexp"].whole(),
                         .addcoin = log["addcoin"].whole(),
                         .adds1 = log["adds1"].whole(),
                         .dropequip = readCounts(log["dropequip"]),
                         .sellequip = readCounts(log["sellequip"])};
    for (const Value& skill : log["sid"].items()) {
        // Entries of 0 name no skill and are left out.
        if (skill.integer() != 0) report.skills.push_back(skill.integer());
    }
    for (const Value& record : log["equips"].items()) report.equips.push_back(readEquip(record));
    return report;
}

Amount OfflineReport::dropCount() const {
    // Includes the pieces sold, since those are among the dropped.
    return std::reduce(dropequip.begin(), dropequip.end());
}

std::string reportTitle(const Lang& tr, bool isQuick) {
    return isQuick ? tr("快速战斗报告") : tr("离线战斗报告");
}

// A flag of 1 or more at a quality's index puts all its sales under bySettings, the rest under
// bagFull. Orange goes to bagFull whatever its flag says.
Sales salesOf(const OfflineReport& report, std::string_view sellstar2) {
    const Value flags = Value::list(split(sellstar2, ','));
    Sales sales;
    for (int quality = star::white; quality <= star::orange; ++quality) {
        const bool isUnwanted = quality < star::orange && flags[quality].number() >= 1;
        (isUnwanted ? sales.bySettings : sales.bagFull) += report.sellequip[quality];
    }
    return sales;
}

// Qualities without drops get no line. With 5 dropped and 2 sold, `soldFormat` receives the
// quality, 5 and 2. With none sold the plain format is used, which ignores the third value.
Runs dropLines(const Lang& tr, const OfflineReport& report, std::string_view soldFormat, double size) {
    Runs lines;
    for (int quality = star::white; quality <= star::orange; ++quality) {
        const Amount dropped = report.dropequip[quality], sold = report.sellequip[quality];
        if (dropped == 0) continue;
        lines.push_back(
            rte(tr(sold > 0 ? soldFormat : "{1}装备*{2}\n", starToText(tr, quality), dropped, sold), size,
                starToColor(quality)));
    }
    return lines;
}

} // namespace ember
