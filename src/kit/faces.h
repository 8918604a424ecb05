#pragma once

#include "engine/widgets/button.h"
#include "model/colors.h"

namespace ember {

/// A button's picture, with the title colours that stand out from it.
struct Face {
    const char* picture;
    Color title;
    double outline;
};

namespace face {
constexpr Color ink{74, 38, 4};
constexpr Face gold{"res/ui/button/btn_103.png", ink, 0};
constexpr Face blue{"res/ui/button/btn_104.png", color::white, 2};
constexpr Face green{"res/ui/button/btn_110.png", color::white, 2};
constexpr Face grey{"res/ui/button/btn_102_01.png", color::white, 2};
} // namespace face

/// Puts the face on the button, with a title that reads on it.
void dress(Button& button, const Face& look, std::string title);

} // namespace ember
