#pragma once

#include "engine/scene/node.h"

/// The hand that nudges a button without end.
namespace ember::pointer {

/// Takes the place of an earlier one.
void show(Node& button);
void remove(Node& button);

} // namespace ember::pointer
