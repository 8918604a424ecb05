#include "features/partners/looks.h"

#include "features/partners/quality.h"
#include "model/user_props.h"

namespace ember {

std::string partnerPortrait(int job) {
    return "res/hero/p_1000" + toText(job) + ".png";
}

void showPartnerHead(const Ui& slot, int job, int quality) {
    constexpr int framesBefore = 35;
    dynamic_cast<Panel&>(slot.root())
        .setPicture("res/ui/images/img_" + toText(framesBefore + quality) + ".png");
    slot.image("item").setPicture(partnerPortrait(job));
}

void showQuality(Label& label, const Lang& tr, int quality) {
    label.setText(tr(qualityOf(quality).name));
    label.setColor(color::qualities[std::clamp(quality, 1, topQuality) - 1]);
}

Props partnerAttributes(const Party& party, const PartnerRecord& partner) {
    const int level = party.user.ulv;
    return getPanelProps(party.tables, level,
                         {getBaseProps(partner.mainp, level), partner.equipProps, partner.soulBaseProps,
                          partner.soulAuraProps});
}

} // namespace ember
