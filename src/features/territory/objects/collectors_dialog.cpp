/*
 * Shows one card for each player collecting at a point, with portrait, name, amount, time and the
 * kind of resource. The list is copied from the route before the rows are set, because the card
 * callback looks its collector up by index in that copy. An empty list shows the lbl_empty node
 * instead.
 */
#include "contracts/game_parts.h"
#include "core/text.h"
#include "engine/widgets/list_view.h"
#include "features/territory/objects/object_dialogs.h"
#include "kit/time_format.h"
#include "model/portraits.h"

namespace ember::territory {

CollectorsDialog::CollectorsDialog(GameParts& game) : Dialog(game.kit, "res/ui/club-statues.json") {
    ui.list("list_cards").setModel(kit.engine.layouts.load("res/ui/throne-worldres-item.json"));
}

void CollectorsDialog::onShow(const route::ThroneResState& args) {
    collectors_ = args.collectors;
    ui.label("lbl_title").setText(tr("查看采集状态"));
    ui.node("lbl_empty").setVisible(collectors_.empty());
    ui.list("list_cards").setRows(collectors_.size(), [this](Node& node, std::size_t index) {
        const Ui card(node);
        const Collector& each = collectors_[index];
        // The portrait is looked up inside img_head, so another node named item on the card cannot
        // be taken for it.
        Ui(card.node("img_head")).image("item").setPicture(getUserHeadImg(each.ujob, each.sex));
        card.label("lbl_name").setText(each.uname);
        card.label("lbl_count").setText(toText(each.count));
        card.label("lbl_time").setText(timeFormat(tr, each.collectts));
        // Food, wood and iron from 13; another kind shows no icon.
        const bool known = each.type >= 13 && each.type <= 15;
        // Visibility is set both ways, so the icon never depends on what the card showed before.
        card.node("img_res").setVisible(known);
        if (known)
            card.image("img_res").setPicture(std::string("res/ui/icon/icon_") +
                                             (each.type == 13   ? "09"
                                              : each.type == 14 ? "10"
                                                                : "11") +
                                             ".png");
    });
}

} // namespace ember::territory
