/*
 * Packs painted frames into one picture with a description beside it, either as a sprite sheet or
 * as a bitmap font. Both makers call paintSheet, which trims each frame to its ink and finds its
 * place, and then differ only in how they write down the places. The ink's position within the
 * frame is kept, as the trimmed margins must be made good when drawing.
 */
#include <fmt/format.h>
#include <glib.h>

#include <cmath>

#include "pack/drawing.h"
#include "pack/products.h"

namespace pack {
namespace {

// The order of the members matters: paintSheet fills them by position, and both makers unpack them
// by position.
struct Frame {
    std::string name;
    int sourceWidth = 0;
    int sourceHeight = 0;
    /// Where the ink is in the frame as painted, and where it is put on the sheet.
    Box ink;
    Box place;
};

struct Sheet {
    std::vector<Frame> frames;
    Bitmap picture;
};

/// Paints the frames, cuts them to their ink and puts them on shelves.
Sheet paintSheet(const Json& job) {
    constexpr int gap = 2;
    std::vector<Frame> frames;
    std::vector<Bitmap> cuts;
    double area = 0;
    int width = 1;
    for (const auto& frame : job.at("frames")) {
        const Bitmap whole =
            paintPicture(frame.contains("size") ? frame["size"] : job.at("size"), frame.at("draw"));
        const Box ink = whole.ink();
        frames.push_back({toText(frame.at("name")), whole.width(), whole.height(), ink});
        cuts.push_back(whole.cropped(ink));
        area += (ink.width + gap) * (ink.height + gap);
        width = std::max(width, ink.width);
    }
    // Aims at a roughly square sheet with some slack, but at least as wide as the widest frame.
    // Nine frames of 8 by 8 have an area of 900 with their gaps, so the width is 30 * 1.15, cut to
    // 34.
    width = std::max(width, static_cast<int>(std::sqrt(area) * 1.15));

    int x = 0, y = 0, bottom = 1;
    for (auto& frame : frames) {
        // A full shelf is followed by one below the lowest ink so far. In the example above, three
        // frames fit on a shelf, the shelves start at 0, 10 and 20, and the sheet is 28 high.
        if (x + frame.ink.width > width) {
            x = 0;
            y = bottom + gap;
        }
        frame.place = {x, y, frame.ink.width, frame.ink.height};
        x += frame.ink.width + gap;
        bottom = std::max(bottom, y + frame.ink.height);
    }
    const Bitmap picture(width, bottom);
    for (std::size_t i = 0; i < frames.size(); ++i)
        picture.paint(cuts[i], frames[i].place.x, frames[i].place.y);
    return {frames, picture};
}

} // namespace

Files makeSheet(const Json& job) {
    const std::string name = job["sheet"];
    const Sheet sheet = paintSheet(job);
    const auto pair = [](double first, double second) { return fmt::format("{{{},{}}}", first, second); };
    Json frames = Json::object();
    for (const auto& [frame, width, height, ink, place] : sheet.frames) {
        // The offset leads from the centre of the frame to the centre of the ink, with y upwards.
        // Ink of 20 by 40 at 10, 20 in a frame of 100 by 100 gives -30, 10.
        frames[frame] = {
            {"frame", "{" + pair(place.x, place.y) + "," + pair(place.width, place.height) + "}"},
            {"offset", pair(ink.x + (ink.width - width) / 2.0, (height - ink.height) / 2.0 - ink.y)},
            {"sourceSize", pair(width, height)}};
    }
    return {{name + ".png", sheet.picture.toPng()}, {name + ".plist", toPlist({{"frames", frames}})}};
}

Files makeFont(const Json& job) {
    const std::string name = job["font"];
    const Sheet sheet = paintSheet(job);
    const int spacing = job.value("spacing", 0);
    std::string description = fmt::format("common lineHeight={}\n", job.at("size").at(1).get<int>());
    for (const auto& [letter, width, height, ink, place] : sheet.frames) {
        // The character is the first one of the frame's name. Side margins as painted are dropped,
        // and the spacing replaces them: ink 20 wide with a spacing of 4 starts at 2 and advances
        // by 24. The top margin survives as yoffset.
        description +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={}\n",
                        g_utf8_get_char(letter.c_str()), place.x, place.y, place.width, place.height,
                        spacing / 2, ink.y, ink.width + spacing);
    }
    return {{name + ".png", sheet.picture.toPng()}, {name + ".fnt", description}};
}

} // namespace pack
