#pragma once

#include <map>
#include <memory>

#include "contracts/throne_home.h"
#include "features/territory/manor/map_link.h"
#include "kit/view.h"

namespace ember::territory {

/// The home, or one technology, as the list and the detail dialog share it.
struct TechEntry {
    bool isManor = false;
    /// A technology's kind × 100 + level.
    int sid = 0;
    /// Seconds left of its upgrade; below 0 when none runs.
    double tsleft = -1;
    /// The tier's row, and the place in it.
    std::size_t tier = 0, place = 0;

    int kind() const { return sid / 100; }
    int level() const { return sid % 10; }
};
using TechEntryPtr = std::shared_ptr<TechEntry>;

} // namespace ember::territory

namespace ember::route {
/// The detail of one entry of the technology list.
struct ThroneTechnologyTip {
    static constexpr std::string_view name = "ThroneTechnologyTip";
    territory::TechEntryPtr entry;
};
} // namespace ember::route

namespace ember::territory {

/// The technology's picture, by its kind; the home's is kind 10.
std::string technologyPicture(int kind);
constexpr int manorPicture = 10;
constexpr int topManorLevel = 8;

/// The home and its technologies in tiers, each icon with its countdown.
class TechnologyList final : public Dialog<route::ThroneTechnology> {
public:
    explicit TechnologyList(GameParts& game);

    bool onUpgrading() const { return onUpgrading_; }
    void setUpgradeState(bool running) { onUpgrading_ = running; }
    /// Draws the entry's icon again and restarts its countdown.
    void rerender(const TechEntryPtr& entry);
    /// Ends the entry's upgrade, once, whichever countdown sees it first: the home or the technology goes up
    /// a level, and the detail dialog that shows it is shown again.
    void finish(const TechEntryPtr& entry);
    int manorLv() const { return map_.state().manorLv; }

private:
    void onShow(const route::ThroneTechnology& args) override;
    void fillTier(Node& row, std::size_t tier);
    Node* iconOf(const TechEntry& entry);
    void loadManor(Node& icon, const TechEntryPtr& entry);
    void loadTechnology(Node& row, Node& icon, const TechEntryPtr& entry);
    void startCountdown(Node& icon, const TechEntryPtr& entry);
    void tap(const TechEntryPtr& entry, bool locked);

    GameParts& game_;
    MapLink map_;
    std::vector<std::vector<TechEntryPtr>> tiers_;
    bool onUpgrading_ = false;
    /// By icon; each ends with its icon too.
    std::map<const Node*, Timer> countdowns_;
};

} // namespace ember::territory
