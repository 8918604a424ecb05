/*
 * Draws the second texture over the panel's own picture in a box that takes its share of the
 * width: 25 percent of 200 is 50.
 */
#include "engine/widgets/progress_bar.h"

#include "engine/graphics/assets.h"
#include "engine/scene/stage.h"

namespace ember {

void ProgressBar::setFillPicture(const std::string& path) {
    change(fill_, stage().assets.texture(path));
}

void ProgressBar::paint(Painter& painter, const Brush& brush) {
    Panel::paint(painter, brush);
    if (fill_) paintPicture(painter, *fill_, {0, 0, size().width * percent_ / 100, size().height}, brush);
}

} // namespace ember
