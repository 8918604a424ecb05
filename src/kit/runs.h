#pragma once

#include "core/value.h"
#include "engine/widgets/rich_text.h"

namespace ember {

/// One run of rich text.
inline Run rte(std::string text, double size = 25, Color color = color::black) {
    return {std::move(text), {size, color}};
}

/// A run with an outline, for text that stands on a picture.
inline Run outlinedRte(std::string text, double size, Color color, double outline = 2,
                       Color outlineColor = {21, 21, 21}) {
    return {std::move(text), {size, color, outline, outlineColor}};
}

/// A picture in the line, `side` points square.
inline Run pictureRun(std::string path, double side) {
    return {.picture = std::move(path), .pictureSize = Size(side, side)};
}

/// Reads an announcement: a list of {text, size, color}. Elements of another shape are skipped.
Runs readRuns(const Value& list);

} // namespace ember
