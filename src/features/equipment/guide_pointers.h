#pragma once

#include "engine/layout/ui.h"

namespace ember {

/// The guides' badges on the character screen, by key. An unknown key does nothing.
class GuidePointers {
public:
    explicit GuidePointers(Ui screen) : ui_(std::move(screen)) {}

    /// The key of the pointer on a skill place, counted from 0.
    static std::string ofSkillPlace(int place);
    /// The same badge on a widget of another layout.
    static void pointAt(Node& widget);

    void set(std::string_view key) const;
    /// Tells whether it was there.
    bool remove(std::string_view key) const;
    bool isOn(std::string_view key) const;

private:
    Ui ui_;
};

} // namespace ember
