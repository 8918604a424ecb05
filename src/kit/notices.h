#pragma once

#include "kit/message_manager.h"
#include "model/config_data.h"

/// Short feedback that plays by itself and then goes.
namespace ember {

/// Which toasts follow a change of equipment.
namespace change_equip_msg {
constexpr bool property = false;
constexpr bool zhanli = true;
} // namespace change_equip_msg

/// One toast for each attribute that has changed: green for a rise, red for a fall.
void showEquipChange(MessageManager& messages, const ConfigData& tables, const Props& before,
                     const Props& after);

/// The toast of a rise or fall in combat power. A `before` of 0 means that none has been shown yet.
void showPowerChange(MessageManager& messages, const Lang& tr, Amount before, Amount now);

/// A cost or a gain that rises from a control, over everything else.
void showMessageNode(Node& control, const std::string& text, Color color = color::green, double size = 35);
/// Rich text that rises from the middle of a node, as its child.
void showMessageRTENode(Node& node, Runs runs);

/// An item's picture in a turning ring, at the middle of the window.
void showImage(Stage& stage, const std::string& picIndex);
/// The level-up banner.
void showLvEffect(Stage& stage, int level);

} // namespace ember
