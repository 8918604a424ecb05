#pragma once

#include "contracts/game_parts.h"
#include "kit/component.h"

namespace ember {

/// The one-time hints whose state the server keeps by key, their badges, and the gate of the feature guide.
class Guides final : public Component {
public:
    explicit Guides(GameParts& game) : Component(game.kit), game_(game) {}

    void loadGuide();
    void setGuide(std::string_view key);
    void showGuide(std::string_view key, bool silent);
    void setGuideIcon(std::string_view key);
    void removeGuideIcon(std::string_view key);

    void prepareActivityGuide();
    void activityGuide();

private:
    /// None for a guide that the server has not listed, or that has been seen.
    std::optional<int> unseenState(std::string_view key) const;

    GameParts& game_;
    bool activityGuidePrepared_ = false;
};

} // namespace ember
