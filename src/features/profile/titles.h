#pragma once

#include "contracts/home.h"
#include "features/profile/commands.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace route {
struct ChengHaoManage {
    static constexpr std::string_view name = "ChengHaoManage";
    /// Without them, the titles last heard of are listed.
    std::optional<std::set<int>> owned;
};
} // namespace route

/// The titles, of which the player wears one at most. The profile comes back when it closes.
class Titles final : public Dialog<route::ChengHaoManage> {
public:
    explicit Titles(GameParts& game);
    void close() override;

private:
    void onShow(const route::ChengHaoManage& args) override;
    void addRow(const Value& title, bool isOwned);
    /// Locks the other boxes; 0 unlocks all.
    void choose(int chid);
    void wearChosen();

    GameParts& game_;
    std::set<int> owned_;
    /// Of the list's rows, by title.
    std::map<int, CheckBox*> boxes_;
    int chosen_ = 0;
};

} // namespace ember
