#pragma once

#include "contracts/contract.h"
#include "core/value.h"

namespace ember {
namespace route {

/// The prompt of a guide.
struct Guide {
    static constexpr std::string_view name = "Guide";
    std::string key;
};

/// A page of help.
struct HelpDialog {
    static constexpr std::string_view name = "HelpDialog";
    /// "helpMain", "helpQianghua" ...; with a `kind` of 1 or 2, the title of a world activity's
    /// descriptions: 1 the castle war, 2 the super points.
    std::string page;
    /// With an empty page, one of the map's: 1 gateway, 2 catapult base, 3 flag, 4 resource flag, 5 super
    /// point (of that cell).
    int kind = 0;
    /// Of a super point: the type and the level of its cell.
    int cellType = 0, cellLevel = 0;
};

} // namespace route

class TutorialService : public Service {
public:
    /// The last stage of the first-play tutorial.
    static constexpr int maxStage = 3;

    virtual void startNewPlayerGuide() {}
    virtual bool isNewPlayerGuideRunning() const { return false; }
    /// Builds the feature guide, hidden.
    virtual void prepareActivityGuide() {}
    virtual void showActivityGuide() {}
};

} // namespace ember
