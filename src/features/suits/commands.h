#pragma once

#include "model/commands.h"

namespace ember {

/// A suit piece forged of fragments and an orange piece.
using SuitForged = EquipReply<"taoZhuangEquip">;
/// An artifact forged of reputation; the double-attribute one is sent under its own name.
/// The artifact forged, of one attribute or of two.
struct ArtifactForged : EquipReply<"dazaoAdvEquip"> {
    static constexpr std::array<std::string_view, 1> sentAs{"dazaoAdv2Equip"};
    static ArtifactForged read(const Reply& reply) { return {EquipReply::read(reply)}; }
};

} // namespace ember
