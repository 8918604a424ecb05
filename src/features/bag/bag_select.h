#pragma once

#include "features/bag/bag_rules.h"
#include "kit/view.h"

namespace ember {
class GameParts;

namespace route {

struct BagSelect {
    static constexpr std::string_view name = "BagSelect";
    enum class Mode { Wear, Smelt, Inherit, Devour, SuitMaterial };

    Mode mode = Mode::Smelt;
    PieceTest lists = isSmeltable;
    /// Stands above the list: the slot's present piece, the source of the inheritance, or the devourer.
    Equip current;
    /// For the two modes in which each row has its own button.
    Owned<void(Equip)> onUse;
    /// For wearing.
    int slot = 0, job = 0;
};

} // namespace route

/// The equipment picker. It sends nothing, but hands the choice to the feature that it was made for.
class BagSelect final : public Dialog<route::BagSelect> {
public:
    explicit BagSelect(GameParts& game);

    /// Null when nothing is listed.
    Node* firstRow();
    /// Keeps the list at its top, for a guide to point at the first row.
    void holdList(bool held);

private:
    using Mode = route::BagSelect::Mode;

    void onShow(const route::BagSelect& args) override;
    void showHeader();
    void drawPiece(const Ui& row, const Equip& piece) const;
    void fillRow(Node& row, std::size_t index);
    std::string markOf(std::size_t index) const;
    std::string hintOf(const EquipRecord& piece) const;

    /// 0 in the modes without tick boxes.
    std::size_t tickLimit() const;
    bool canTick(const EquipRecord& piece) const;
    void toggle(EquipId eid);
    void showTick(Node& row, const EquipRecord& piece) const;

    void use(const Equip& piece);
    void takeOff();
    void confirm();

    GameParts& game_;
    ListView& list_;
    route::BagSelect args_;
    /// That of the last opening for wearing; an inheritance lists its pieces first too.
    int job_ = 0;
    std::vector<Equip> equipsList_;
    std::set<EquipId> selected_;
};

} // namespace ember
