#pragma once

#include "features/advice/errands.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace route {
/// The ways of growing stronger that are open now. No button leads to it.
struct HelperUp {
    static constexpr std::string_view name = "HelperUp";
};
} // namespace route

class Suggestions final : public Dialog<route::HelperUp> {
public:
    explicit Suggestions(GameParts& game);

private:
    void onShow(const route::HelperUp&) override;

    GameParts& game_;
    Errands errands_;
};

} // namespace ember
