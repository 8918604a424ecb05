#pragma once

#include "contracts/equipment.h"
#include "features/equipment/guide_pointers.h"

namespace ember {

/// What a tab needs of the character screen that holds it.
class TabHost {
public:
    using Page = route::EquipUI::Page;

    virtual ~TabHost() = default;

    /// Lights the page's tab button.
    virtual void select(Page page) = 0;
    /// Shows the page's panel, unless the player has gone on to another tab meanwhile.
    virtual void reveal(Page page) = 0;
    /// Redraws the figure, the power and the attributes, and ends the guide.
    virtual void rebuild() = 0;
    /// Takes a guide's pointer away, and with it ends the guide. Tells whether it was there.
    virtual bool followPointer(std::string_view key) = 0;
    virtual const GuidePointers& pointers() const = 0;
};

} // namespace ember
