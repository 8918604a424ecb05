/*
 * Reads runs of text from a list, skipping entries without text. A size that is not a number
 * becomes 25, and a missing alpha becomes 255.
 */
#include "kit/runs.h"

namespace ember {
namespace {

Color readColor(const Value& channels) {
    const auto channel = [&](int i) {
        // Clamped before the cast, so that 300 becomes 255 instead of wrapping round to 44.
        return static_cast<std::uint8_t>(std::clamp(channels[i].integer(), 0, 255));
    };
    return {channel(0), channel(1), channel(2), channels[3].isAbsent() ? std::uint8_t{255} : channel(3)};
}

} // namespace

Runs readRuns(const Value& list) {
    Runs runs;
    for (const auto& each : list.items()) {
        if (each["text"].isAbsent()) continue;
        const double size = std::clamp(each["size"].strictNumber().value_or(25), 1.0, 200.0);
        runs.push_back(rte(each["text"].text(), size, readColor(each["color"])));
    }
    return runs;
}

} // namespace ember
