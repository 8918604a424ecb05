/*
 * Holds the looks that the partner screen and its dialogs share: the job picks the portrait, while
 * the quality picks the frame and the colour of its name. Attributes are gathered from the record
 * and the player's level.
 */
#include "features/partners/looks.h"

#include "features/partners/quality.h"
#include "model/user_props.h"

namespace ember {

std::string partnerPortrait(int job) {
    return "res/hero/p_1000" + toText(job) + ".png";
}

void showPartnerHead(const Ui& slot, int job, int quality) {
    // Quality 1 gives img_36.png and quality 3 gives img_38.png; the number isn't clamped here.
    constexpr int framesBefore = 35;
    dynamic_cast<Panel&>(slot.root())
        .setPicture("res/ui/images/img_" + toText(framesBefore + quality) + ".png");
    slot.image("item").setPicture(partnerPortrait(job));
}

void showQuality(Label& label, const Lang& tr, int quality) {
    // The elite's blue is too deep to read on the dark panels without a pale rim.
    constexpr double deepest = 40;
    constexpr Color rim{176, 196, 255};
    // Qualities start at 1 and the colours at 0. A quality below 1 takes the first colour, one
    // above the top takes the last.
    const Color ink = color::qualities[std::clamp(quality, 1, topQuality) - 1];
    // Weighted brightness, in which blue counts least: a pure blue of 255 comes to about 18, below
    // 40, and gets the rim.
    const bool isDeep = 0.2126 * ink.r + 0.7152 * ink.g + 0.0722 * ink.b < deepest;
    TextStyle style = label.style();
    style.color = ink;
    style.outline = isDeep ? 1.5 : 0;
    style.outlineColor = rim;
    label.setStyle(style);
    label.setText(tr(qualityOf(quality).name));
}

Props partnerAttributes(const Party& party, const PartnerRecord& partner) {
    const int level = party.user.ulv;
    return getPanelProps(party.tables, level,
                         {getBaseProps(partner.mainp, level), partner.equipProps, partner.soulBaseProps,
                          partner.soulAuraProps});
}

} // namespace ember
