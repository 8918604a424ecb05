#pragma once

#include "model/commands.h"

namespace ember {

/// A suit piece forged of fragments and an orange piece.
using SuitForged = EquipReply<"taoZhuangEquip">;
/// An artifact forged of reputation; the double-attribute one is sent under its own name.
using ArtifactForged = EquipReply<"dazaoAdvEquip">;

} // namespace ember
