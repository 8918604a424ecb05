#pragma once

#include <functional>
#include <string>

namespace ember {
class Node;
}

namespace ember::battle {

class Fighting;
class Role;

/// Switches for developers. They are fixed in the build, and all off.
namespace debug {
/// The idle battle screen asks for no fights.
constexpr bool disablePve = false;
/// Outlines around the background, the field and each fighter's picture.
constexpr bool enableDrawBattleBgRect = false;
constexpr bool enableDrawBattleFieldRect = false;
constexpr bool enableDrawSpriteRect = false;
/// A log starts over in place of finishing.
constexpr bool enableForeverFighting = false;
/// Every role shows its job, and a touch steps the hero's.
constexpr bool enableHeroDebug = false;
/// The hero rides the mount that `GameDebug::changeHorse` chooses.
constexpr bool enableHorseDebug = false;
/// The field shows a box that chooses the monster of the next fights.
constexpr bool enableMonsterDebug = false;
/// Attacks show their digits but change nothing.
constexpr bool enableNoHurt = false;
/// The first of each side becomes a male warrior, and a touch steps both.
constexpr bool enablePvpDebug = false;
} // namespace debug

/// What the debugging aids remember, and the touches that change it. It outlives the nodes that it listens
/// on.
class GameDebug {
public:
    int getHorse() const { return horse_; }
    void changeHorse(int horse) { horse_ = horse; }
    /// The names of sheets that show a figure from the back on the player's side, else from the front.
    std::string getHorseAniName(const Role& role) const;
    std::string getRoleAniName(const Role& role);

    /// A key of the picture table.
    int getMonsterIndex() const { return monster_; }
    void changeMonsterIndex(int index) { monster_ = index; }
    std::string getMonsterName() const;
    int getSkillIndex() const { return skill_; }

    /// Every touch steps the job and sex of the hero, or of the hero and the first enemy, of the fight that
    /// `current` gives; it may give null.
    static void setTouchDebugHero(Node& node, std::function<Fighting*()> current);
    static void setTouchDebugPvp(Node& node, std::function<Fighting*()> current);
    /// A touch in the right half steps the index up, in the left half down.
    void setTouchDebugMonster(Node& node);
    void setTouchDebugEffect(Node& node);
    /// The box in which a monster's number is typed.
    void showMonsterEditBox(Node& parent);

private:
    int horse_ = 1;
    int monster_ = 1;
    int skill_ = 1;
    std::string heroAniName_;
};

} // namespace ember::battle
