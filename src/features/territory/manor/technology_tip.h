#pragma once

#include "features/territory/manor/technology.h"

namespace ember::territory {

/// One entry of the technology list: the home's upgrade, or a technology's, with its cancel.
class TechnologyTip final : public Dialog<route::ThroneTechnologyTip> {
public:
    explicit TechnologyTip(GameParts& game);

    /// The entry's upgrade has ended: shown again when it is the one on show.
    void entryFinished(const TechEntryPtr& entry);

private:
    void onShow(const route::ThroneTechnologyTip& args) override;
    void showEntry();
    void showManor();
    void showTechnology();
    void tick();
    void tapManor();
    void tapTechnology();
    void upgradeTechnology();
    void cancelTechnology();
    /// The cost of reaching the row of `sid`, and whether the player holds all of it; none past the top.
    std::optional<std::pair<Runs, bool>> costOf(int sid) const;
    TechnologyList& list() { return kit.dialogs.get<TechnologyList>(); }

    GameParts& game_;
    MapLink map_;
    TechEntryPtr entry_;
    double countdown_ = -1;
};

} // namespace ember::territory
