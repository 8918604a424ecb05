#pragma once

#include "engine/widgets/rich_text.h"
#include "kit/view.h"
#include "model/item_store.h"

namespace ember {
class GameParts;

namespace route {

/// The reward panel of two country wars; nothing in the game opens it yet.
struct GetRewards {
    static constexpr std::string_view name = "GetRewards";
    Runs text;
    std::vector<RewardItem> gifts;
    std::vector<RewardItem> others;
    std::string killed;
    /// "cvcHun" claims its reward with the button; "cvcSteal" only shows it.
    std::string kind;
};

} // namespace route

class GetRewards final : public Dialog<route::GetRewards> {
public:
    explicit GetRewards(GameParts& game);

private:
    void onShow(const route::GetRewards& args) override;
    void showSlots(std::string_view row, const std::vector<RewardItem>& items);
    void press();

    GameParts& game_;
    std::string kind_;
};

} // namespace ember
