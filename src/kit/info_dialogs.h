#pragma once

#include "kit/runs.h"

namespace ember {

class Kit;

namespace route {

/// A titled notice that scrolls.
struct InfoDialog {
    static constexpr std::string_view name = "InfoDialog";
    std::string title;
    Runs runs;
    Owned<void()> onClose;
};

/// A report whose pages appear one after another.
struct InfoDialogDelay {
    static constexpr std::string_view name = "InfoDialogDelay";
    std::string title;
    std::vector<Runs> pages;
    Owned<void()> onClose;
    /// 0 is the usual half second.
    double interval = 0;
    /// Empty is "确定".
    std::string buttonText;
};

} // namespace route

void addInfoDialogs(Kit& kit);

} // namespace ember
