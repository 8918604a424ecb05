#pragma once

#include "contracts/throne_home.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace territory {

/// Recruits a mercenary for fragments, and leads to the wish pool while they are short.
class ThroneRecruit final : public Dialog<route::ThroneRecruit> {
public:
    explicit ThroneRecruit(GameParts& game);

private:
    void onShow(const route::ThroneRecruit& args) override;
    void showButtons();
    void showCount();
    void recruit();
    void findFragments();

    GameParts& game_;
    Owned<void()> parent_;
};

/// A draw over six slots; the highlight circles them three times and stops on the prize.
class ThroneDraw final : public Dialog<route::ThroneDraw> {
public:
    explicit ThroneDraw(GameParts& game);

    /// "getMercOK" marks the draw button.
    void setGuideIcon(std::string_view key);
    void removeGuideIcon(std::string_view key);
    bool checkGuideIcon(std::string_view key) const;

private:
    void onShow(const route::ThroneDraw&) override;
    void reavealUIHead();
    void highlight(int slot, bool lit);
    void draw();
    void animationBack(int stop, std::function<void()> onStopped);
    void allowDraw(bool allowed);

    GameParts& game_;
    bool isdrew_ = false;
    PartnerId guidepartner_ = 0;
    Timer highlight_;
};

} // namespace territory
} // namespace ember
