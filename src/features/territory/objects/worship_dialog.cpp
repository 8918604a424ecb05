/*
 * Shows how often a statue was worshipped, the attack bonus it gives the guild's leader, and a
 * line for each worshipper. The log is copied into a member first, as the row callback reads its
 * entries from there by index.
 */
#include "contracts/game_parts.h"
#include "core/text.h"
#include "engine/widgets/list_view.h"
#include "features/territory/objects/object_dialogs.h"

namespace ember::territory {

WorshipDialog::WorshipDialog(GameParts& game) : Dialog(game.kit, "res/ui/throne-worship.json") {
    ui.list("list_log").setModel(kit.engine.layouts.load("res/ui/throne-worship-item.json"));
}

void WorshipDialog::onShow(const route::ThroneWorship& args) {
    log_ = args.log;
    ui.label("lbl_count").setText(tr("此雕像已累计被膜拜{1}次", args.count));
    ui.label("lbl_bonus").setText(tr("雕像为会长提供加成：攻击+{1}%.", args.bonus));
    ui.list("list_log").setRows(log_.size(), [this](Node& row, std::size_t index) {
        Ui(row).label("lbl_text").setText(tr("{1} {2} 前来膜拜。", log_[index].time, log_[index].uname));
    });
}

} // namespace ember::territory
