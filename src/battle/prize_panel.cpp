/*
 * Turns a prize into at most five cells and writes them into the numbered images and labels of the
 * panel. cellsOf picks and orders the cells as plain data, and showPrize then matches them with
 * the nodes by index. What comes after the fifth cell is dropped without notice, so the order in
 * which cellsOf adds them is their rank.
 */
#include "battle/prize_panel.h"

#include "engine/graphics/assets.h"
#include "engine/layout/ui.h"
#include "model/colors.h"

namespace ember::battle {
namespace {

constexpr std::size_t cellCount = 5;
constexpr Color coinColor{255, 245, 0};

struct Cell {
    std::string icon;
    std::string text;
    Color color;
    std::string frame = "res/ui/images/img_42.png";
};

// The text is the name up to its first space; without a space find gives npos and the whole name
// stays. A star outside white to orange takes the nearest frame of that range.
Cell pieceCell(const ConfigData& tables, const EquipRecord& piece) {
    constexpr int whiteFrame = 36;
    const std::string name = getEquipName(tables, piece);
    return {
        tables.equipPicture(piece.ceid), name.substr(0, name.find(' ')), starToColor(piece.star),
        numbered("res/ui/images/img_%d.png", whiteFrame + std::clamp(piece.star, star::white, star::orange))};
}

std::vector<Cell> cellsOf(const ConfigData& tables, const Prize& prize) {
    std::vector<Cell> cells;
    // An amount of 0 takes no cell, so the later ones move up. Three currencies at most cannot
    // fill the five cells, which is why only the loops below check the count.
    const auto addCurrency = [&](int itemid, Amount amount, Color color) {
        if (amount != 0) cells.push_back({tables.itemPicture(itemid), toText(amount), color});
    };
    addCurrency(item::coins, prize.coin, coinColor);
    addCurrency(item::experience, prize.exp, color::tlGreen);
    addCurrency(item::stones, prize.jinghua, color::purple);
    for (const Drop& drop : prize.equip) {
        if (cells.size() == cellCount) break;
        cells.push_back(drop.piece ? pieceCell(tables, *drop.piece)
                                   : Cell{tables.itemPicture(item::coins),
                                          tables.tr("售得{1}金", drop.soldFor), color::tlPurple3});
    }
    for (const auto& [itemid, count, piece] : prize.items) {
        if (cells.size() == cellCount) break;
        cells.push_back(piece ? pieceCell(tables, *piece)
                              : Cell{tables.itemPicture(itemid), toText(count), color::purple});
    }
    return cells;
}

} // namespace

void showPrize(const ConfigData& tables, const Prize& prize, Node& panel) {
    const Ui ui(panel);
    const auto cells = cellsOf(tables, prize);
    panel.setVisible(true);
    // Runs over all five cells, not just the filled ones, so that frames left from an earlier,
    // larger prize are hidden.
    for (std::size_t i = 0; i < cellCount; ++i) {
        const std::string suffix = "_prize" + toText(i + 1);
        Image& frame = ui.image("Image" + suffix);
        frame.setVisible(i < cells.size());
        if (i >= cells.size()) continue;
        frame.setPicture(cells[i].frame);
        ui.image("Image" + suffix + "_item").setPicture(cells[i].icon);
        Label& label = ui.label("Label" + suffix);
        label.setText(cells[i].text);
        label.setColor(cells[i].color);
    }
}

} // namespace ember::battle
