#pragma once

#include "engine/layout/layout_source.h"
#include "engine/scene/node.h"

namespace ember {

/// Builds the widget and all below it. A key that means nothing to its widget is an error.
Ptr<Node> makeWidget(Stage& stage, const WidgetDescription& description);

} // namespace ember
