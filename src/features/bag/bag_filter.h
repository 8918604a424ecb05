#pragma once

#include "features/bag/bag_rules.h"
#include "kit/view.h"

namespace ember {
class GameParts;

namespace route {

struct BagFilter {
    static constexpr std::string_view name = "BagFilter";
};

} // namespace route

/// Narrows the bag's grid down to one kind or quality, the suits or the artifacts.
class BagFilter final : public Dialog<route::BagFilter> {
public:
    explicit BagFilter(GameParts& game);

private:
    void onShow(const route::BagFilter&) override;
    void offer(const std::string& button, const std::string& name, const PieceTest& test);
    std::size_t countUnworn(const PieceTest& test) const;

    GameParts& game_;
};

} // namespace ember
