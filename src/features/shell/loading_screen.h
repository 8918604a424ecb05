#pragma once

#include "engine/scene/skeleton.h"
#include "kit/view.h"

namespace ember {

/// Covers the game scene while the game is being entered.
class LoadingScreen final : public View {
public:
    explicit LoadingScreen(Kit& shared);

    void setStatus(const std::string& text) { ui.label("lbl_msg").setText(text); }
    void setPercent(double percent);

private:
    Skeleton& title_;
};

} // namespace ember
