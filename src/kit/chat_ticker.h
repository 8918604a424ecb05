#pragma once

#include "engine/widgets/rich_text.h"

namespace ember {

/// Puts a chat line on a screen's ticker node in place of the one before. The row takes the first tap, which
/// calls `onFirstTap`; later taps reach the node's own handler. `reduce` asks for one row fewer, never
/// fewer than one.
void showTickerLine(Node& ticker, const Runs& line, Callback onFirstTap, bool reduce = false);

} // namespace ember
