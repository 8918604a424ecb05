#pragma once

#include "engine/scene/stage.h"

namespace drive {

/// A stretch of shown text in the colour that it is drawn in, through the tints above it.
struct ColoredText {
    std::string text;
    ember::Color color;

    bool operator==(const ColoredText&) const = default;
};

/// A visible widget that has a name or a text, or takes touches.
struct Widget {
    ember::Ptr<ember::Node> node;
    std::string name;
    std::string text;
    /// In window points; `inView` is the part of it that is not clipped away.
    ember::Rect box;
    ember::Rect inView;
    bool touchable = false;
    int tag = 0;
    /// The picture drawn now; empty for a node that shows none, or a frame cut from a sheet.
    std::string picture;
    /// The colours of its text: one run for a label or a title, one for each styled run of rich text.
    std::vector<ColoredText> colors;
    /// Of a progress bar, from 0 to 100.
    std::optional<double> percent;
    /// Of a check box.
    std::optional<bool> ticked;
    /// A button shown as the chosen tab, and one that swallows taps.
    bool selected = false;
    bool disabled = false;
};

/// In drawing order; with a name, only the widgets that have it as their name or their text.
std::vector<Widget> visibleWidgets(ember::Stage& stage, std::string_view named = {});

/// Texts that are clipped, off the screen, or over other text of the same screen or dialog.
std::vector<std::string> textProblems(ember::Stage& stage);

} // namespace drive
