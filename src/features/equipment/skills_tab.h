#pragma once

#include "features/equipment/character_tab.h"
#include "kit/component.h"
#include "model/skill_rows.h"

namespace ember {

class GameParts;

/// The character screen's six skill places, for one loadout at a time.
class SkillsTab final : Component {
public:
    SkillsTab(GameParts& game, TabHost& host, Ui panel);

    void open(bool guiding);
    void refreshView(int loadoutType);
    /// Leads the player to the place that the hero's level has just opened.
    void pointAtNewPlace();

private:
    void takeRows(LearnedSkills skills);
    void drawPlace(int place);
    void choose(int place);
    bool isOpen(int place) const;
    int skillAt(int place) const;

    GameParts& game_;
    TabHost& host_;
    Ui ui_;
    /// The loadout that the player has chosen, and the one drawn, which a skill dialog may have asked for.
    int chosenType_, drawnType_;
    /// Of the last accepted "getskill", by the level at which each skill opens.
    std::optional<LearnedSkills> rows_;
};

} // namespace ember
