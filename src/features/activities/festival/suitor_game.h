#pragma once

#include "contracts/activities.h"
#include "kit/view.h"
#include "model/item_store.h"

namespace ember {

class GameParts;

/// The choice game: one of three suitors is chosen, the heart fills, and at times a veiled visitor comes.
class SuitorGame final : public Dialog<route::Activity17> {
public:
    explicit SuitorGame(GameParts& game);

private:
    void onShow(const route::Activity17&) override;
    void choose(int choice);
    void unveil();
    void showHeart();
    void enableChoices(bool enabled);
    /// The veil, or who was behind it, whether the button is enabled or not.
    void showOnVeil(const std::string& picture);
    /// Books rewards that the server has granted, and frees the choices.
    void book(const std::vector<RewardItem>& rewards);

    GameParts& game_;
    Amount points_ = 0;
    /// The rewards behind the veil, and who waits there; a kind of 0 is nobody.
    std::vector<RewardItem> veiled_;
    int visitor_ = 0;
};

} // namespace ember
