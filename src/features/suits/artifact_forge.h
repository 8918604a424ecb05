#pragma once

#include "contracts/suits.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Special forging: reputation for an artifact of the chosen type.
class EquipTeshuDazao final : public Dialog<route::EquipTeshuDazao> {
public:
    explicit EquipTeshuDazao(GameParts& game);

    void close() override;

private:
    using Kind = route::EquipTeshuDazao::Kind;

    void onShow(const route::EquipTeshuDazao& args) override;
    void setEquipsList(Kind kind);
    void setItemInfo(const Ui& row, const Value& candidate, Kind kind);
    void ask(Amount ceid, Kind kind);
    void forge(Amount ceid, Kind kind);

    GameParts& game_;
    std::function<void(Amount)> onClose_;
    /// The hero's level and the kind for which the rows were built.
    std::optional<std::pair<int, Kind>> listed_;
};

} // namespace ember
