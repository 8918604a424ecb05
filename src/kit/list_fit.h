#pragma once

#include "engine/widgets/list_view.h"

namespace ember {

/// Makes `box`, which holds `list`, only as high as the list's rows need, and at most `most` points high,
/// so that a short list does not stand in a tall empty well. Call it once the rows are set.
void fitToRows(Node& box, ListView& list, double most);

} // namespace ember
