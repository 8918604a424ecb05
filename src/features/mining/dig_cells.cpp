#include "features/mining/dig_cells.h"

#include <cmath>

namespace ember::mining {
namespace {

constexpr int blockSide = 5, regionSide = 20;
constexpr int blocksPerRow = gridSide / blockSide, regionsPerRow = gridSide / regionSide;
/// The icons come in many sizes; each is fitted into this much of its cell.
constexpr double iconRoom = 56;

Vec2 offsetOf(CellPos cell) {
    return {(cell.x - entranceX) * cellSpacing, -(cell.y - entranceY) * cellSpacing};
}

int blockKey(CellPos cell) {
    return (cell.y - 1) / blockSide * blocksPerRow + (cell.x - 1) / blockSide;
}

int regionKey(CellPos cell) {
    return (cell.y - 1) / regionSide * regionsPerRow + (cell.x - 1) / regionSide;
}

int roundedCell(double cells) {
    return static_cast<int>(std::floor(cells + 0.5));
}

/// The layer of the cells. A drag moves it across the whole window, so it does not walk its thousands of
/// nodes to tell where it paints: the window is drawn anew.
class CellLayer final : public NodeKind<CellLayer> {
public:
    using NodeKind::NodeKind;

protected:
    std::optional<Rect> ownInk() const override { return std::nullopt; }
};

} // namespace

std::string cellPicture(CellLook look) {
    return "res/ui/images2/img_" + std::to_string(static_cast<int>(look) + 61) + ".png";
}

std::string contentIcon(int content) {
    return "res/ui/images2/img_" + std::to_string(content + 67) + ".png";
}

DigCells::DigCells(Node& holder)
    : holder_(holder), layer_(share(holder.add<CellLayer>())), ground_(share(layer_->add<Node>())) {}

DigCells::~DigCells() {
    layer_->removeFromParent();
}

void DigCells::clear() {
    for (auto& [key, region] : regions_) region.node->removeFromParent();
    regions_.clear();
    blocks_.clear();
    cells_.clear();
}

Node& DigCells::blockOf(CellPos cell) {
    auto& block = blocks_[blockKey(cell)];
    if (!block) {
        Region& region = regions_[regionKey(cell)];
        if (!region.node) region.node = share(layer_->add<Node>());
        block = share(region.node->add<Node>());
        const int key = blockKey(cell);
        region.blocks.push_back(
            {{key % blocksPerRow * blockSide + 1, key / blocksPerRow * blockSide + 1}, block});
        showBlocksInView();
    }
    return *block;
}

void DigCells::place(CellPos cell, CellLook look, int content) {
    if (const auto old = cells_.find(cellKey(cell)); old != cells_.end())
        old->second.item->removeFromParent();
    Sprite& item = blockOf(cell).add<Sprite>(cellPicture(look));
    item.setPosition(offsetOf(cell));
    if (look != CellLook::Dug && content != 0) {
        Sprite& icon = item.add<Sprite>(contentIcon(content));
        const Size size = icon.size();
        icon.setPosition({item.size().width / 2, item.size().height / 2});
        const double largest = std::max(size.width, size.height);
        if (largest > iconRoom) icon.setScale(iconRoom / largest);
    }
    cells_[cellKey(cell)] = {share(item), look};
    coverView();
}

std::optional<CellLook> DigCells::lookOf(CellPos cell) const {
    const auto found = cells_.find(cellKey(cell));
    return found == cells_.end() ? std::nullopt : std::optional(found->second.look);
}

Sprite* DigCells::nodeOf(CellPos cell) const {
    const auto found = cells_.find(cellKey(cell));
    return found == cells_.end() ? nullptr : found->second.item.get();
}

void DigCells::moveTo(Vec2 topPos) {
    layer_->setPosition(topPos);
    showBlocksInView();
    coverView();
}

void DigCells::coverView() {
    const Size view = holder_.size();
    const Vec2 top = topPos();
    const int firstX = entranceX + roundedCell(-top.x / cellSpacing) - 1;
    const int firstY = entranceY - roundedCell((view.height - top.y) / cellSpacing) - 1;
    const int columns = static_cast<int>(std::ceil(view.width / cellSpacing)) + 3;
    const int rows = static_cast<int>(std::ceil(view.height / cellSpacing)) + 3;
    while (std::ssize(covered_) < columns * rows) {
        covered_.push_back(share(ground_->add<Sprite>(coveredPicture)));
        covered_.back()->setName(coveredName);
    }
    for (int index = 0; index < std::ssize(covered_); ++index) {
        const CellPos cell{firstX + index % columns, firstY + index / columns};
        Sprite& rock = *covered_[static_cast<std::size_t>(index)];
        rock.setVisible(index < columns * rows && isInGrid(cell) && !cells_.contains(cellKey(cell)));
        rock.setPosition(offsetOf(cell));
    }
}

bool DigCells::isInView(CellPos first, int side) const {
    const Size view = holder_.size();
    const Vec2 corner = topPos() + offsetOf(first);
    const double half = cellSpacing / 2;
    const double left = corner.x - half, right = corner.x + (side - 1) * cellSpacing + half;
    const double high = corner.y + half, low = corner.y - (side - 1) * cellSpacing - half;
    return right > 0 && left < view.width && high > 0 && low < view.height;
}

void DigCells::showBlocksInView() {
    for (auto& [key, region] : regions_) {
        const bool shown = isInView(
            {key % regionsPerRow * regionSide + 1, key / regionsPerRow * regionSide + 1}, regionSide);
        region.node->setVisible(shown);
        if (!shown) continue;
        for (auto& [first, block] : region.blocks) block->setVisible(isInView(first, blockSide));
    }
}

CellPos DigCells::cellAt(Vec2 point) const {
    const Vec2 top = topPos();
    const int x = entranceX + roundedCell((point.x - top.x) / cellSpacing);
    const int y = entranceY - roundedCell((point.y - top.y) / cellSpacing);
    return {std::clamp(x, 1, gridSide), std::clamp(y, 1, gridSide)};
}

} // namespace ember::mining
