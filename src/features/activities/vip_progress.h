#pragma once

#include "core/value.h"
#include "engine/layout/ui.h"

namespace ember {

class ConfigData;
class Lang;

/// How far the player's charged diamonds have come towards the next VIP level.
struct VipProgress {
    Amount level = 0;
    bool atTop = false;
    /// The diamonds still to charge; never below 0.
    Amount toNext = 0;
    double percent = 100;
};

VipProgress vipProgress(const ConfigData& tables, ServerKey vip, Amount vippay);

/// Into the widgets "rich_vip" (its line), "bar_vip" and the level labels "lbl_vip_now" and "lbl_vip_next".
/// `nextColor` is that of the next level's name, which the charge dialog and the VIP pages show apart.
void drawVipProgress(const Lang& tr, const Ui& ui, const VipProgress& progress, Color nextColor);

} // namespace ember
