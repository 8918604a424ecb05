/*
 * Picks a backdrop that contrasts with the colours of a notice and fits its scroll view to the
 * text.
 */
#include "kit/scrolling_notice.h"

#include <algorithm>

namespace ember {

void choosePaper(const Ui& notice, const Runs& runs) {
    double brightness = 0;
    for (const auto& [text, style, picture, size, node] : runs) {
        // Luminance around the midpoint 128, weighted by bytes: ten bytes of black add -1280, ten
        // of white 1270. With no text the sum stays 0, which picks the well.
        brightness += (0.3 * style.color.r + 0.59 * style.color.g + 0.11 * style.color.b - 128) *
                      static_cast<double>(text.size());
    }
    notice.scroll("sv_report")
        .setPicture(brightness < 0 ? "res/ui/theme/parchment.png" : "res/ui/theme/well.png");
}

void fitNotice(Node& root, const Ui& notice) {
    constexpr double lowest = 150;
    constexpr double highest = 540;
    root.layoutNow();
    ScrollView& view = notice.scroll("sv_report");
    const Insets padding = view.content().flow().padding;
    const double height = notice.rich("rich_report").textSize().height + padding.top + padding.bottom;
    view.setHeight(std::clamp(height, lowest, highest));
}

} // namespace ember
