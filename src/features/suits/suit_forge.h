#pragma once

#include "features/suits/recipes.h"
#include "kit/view.h"

namespace ember {
class GameParts;

namespace route {

struct EquipSuitForge {
    static constexpr std::string_view name = "EquipSuitForge";
    SuitKind kind;
};

} // namespace route

/// Forges one suit piece from an orange piece and fragments.
class EquipSuitForge final : public Dialog<route::EquipSuitForge> {
public:
    explicit EquipSuitForge(GameParts& game);

private:
    void onShow(const route::EquipSuitForge& args) override;
    void chooseMaterial();
    void setMaterial(Equip piece);
    void drawFragments();
    bool lacks(const FragmentNeed& need) const;
    void forge();
    /// Exchanges the material for the forged piece, in the bag and on whoever wore it.
    void replace(EquipId material, const Equip& forged);

    GameParts& game_;
    SuitKind kind_;
    SuitRecipe recipe_;
    Equip material_;
};

} // namespace ember
