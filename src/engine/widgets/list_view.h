#pragma once

#include "engine/widgets/scroll_view.h"

namespace ember {

/// A scroll view of rows, or of grid cells, that are clones of one model.
class ListView : public NodeKind<ListView, ScrollView> {
public:
    using NodeKind::NodeKind;
    using FillRow = std::function<void(Node& row, std::size_t index)>;

    void setModel(Ptr<const Node> model) { model_ = std::move(model); }

    void clear();
    Node& addRow();
    /// Replaces the rows by `count` new ones and goes to the top. Each is made and filled when it first comes
    /// into view, so `fill` must hold what it reads.
    void setRows(std::size_t count, FillRow fill);
    /// Makes the rows up to this one if need be.
    Node& row(std::size_t index);
    std::size_t rowCount() const { return std::max(wanted_, content().children().size()); }

protected:
    void scrolled() override;

private:
    void makeNextRow();

    Ptr<const Node> model_;
    std::size_t wanted_ = 0;
    FillRow fill_;
};

} // namespace ember
