/*
 * Lets a developer step through figures, monsters and skills by touch, or type a monster's number.
 * The touches on heroes change the roles of the running fight at once, while those for monsters
 * and skills only move an index kept in GameDebug. The name functions turn that state, or a role's
 * job and sex, into sheet names. The listeners hold a pointer to the GameDebug, which is why it
 * must outlive their nodes.
 */
#include "battle/game_debug.h"

#include <fmt/format.h>

#include "battle/fighting.h"
#include "battle/role_pictures.h"
#include "engine/widgets/edit_box.h"
#include "model/colors.h"

namespace ember::battle {
namespace {

const char* facing(const Role& role) {
    return role.isPlayerSide() ? "_b" : "_f";
}

/// `step` is given 1 for a touch in the right half of the window, else -1.
void onEveryTouch(Node& node, std::function<void(int direction)> step) {
    node.listen({.began = [&stage = node.stage(), step = std::move(step)](const Touch& touch) {
        step(touch.position.x > stage.windowSize().width / 2 ? 1 : -1);
        return false;
    }});
}

void stepJobAndSex(Fighter* fighter) {
    if (!fighter) return;
    // Both new values are worked out before the role changes. Sex steps each time and job only
    // after sex 2: job 1 sex 1, job 1 sex 2, job 2 sex 1, and so on until job 3 sex 2 wraps to job
    // 1 sex 1.
    const int job = fighter->role->data().job + fighter->role->data().sex - 1;
    const int sex = fighter->role->data().sex + 1;
    fighter->role->setJobAndSex(job > 3 ? 1 : job, sex > 2 ? 1 : sex);
    fighter->state.showJob();
}

/// Passes over the gaps of the picture table, and stops at its ends.
int nextMonster(int index, int direction) {
    for (int next = index + direction; next >= firstMonsterKey && next <= lastBossKey; next += direction) {
        if (hasPicture(pictureBase + next)) return next;
    }
    // No picture lies further that way, so the index stays where it is.
    return index;
}

/// Through 1, 101 to 110, 201 to 210 and 301 to 310.
int nextSkill(int index, int direction) {
    // Each pair maps a number just outside a range to where the step should land. Up from 110
    // gives 111, which becomes 201; down from 201 gives 200, which becomes 110; at the ends, 0
    // goes back to 1 and 311 to 310.
    constexpr std::pair<int, int> jumps[] = {{0, 1},     {2, 101},   {100, 1},   {111, 201},
                                             {200, 110}, {211, 301}, {300, 210}, {311, 310}};
    const auto* jump = std::ranges::find(jumps, index + direction, &std::pair<int, int>::first);
    return jump == std::end(jumps) ? index + direction : jump->second;
}

} // namespace

std::string GameDebug::getHorseAniName(const Role& role) const {
    return numbered("horse_%03d", horse_) + facing(role);
}

std::string GameDebug::getRoleAniName(const Role& role) {
    // A role without a job borrows the hero's last remembered name, which is empty until a
    // player's role with a hero picture has been named.
    if (role.data().job == 0) return heroAniName_;
    // Two numbers for each job, odd for sex 1 and even for sex 2: job 3 with sex 2 gives hero_006.
    const std::string name = numbered("hero_%03d", 2LL * role.data().job - role.data().sex % 2);
    // Remembered from the front, although the hero himself is shown from the back.
    if (role.isPlayerSide() && role.data().hasHeroPicture()) heroAniName_ = name + "_f";
    return name + facing(role);
}

std::string GameDebug::getMonsterName() const {
    return "monster_" + getAniIndex(pictureBase + monster_);
}

void GameDebug::setTouchDebugHero(Node& node, std::function<Fighting*()> current) {
    onEveryTouch(node, [current = std::move(current)](int) {
        // The fight is asked for at every touch, never kept, so the touch still works after one
        // fight has replaced another.
        if (Fighting* fighting = current()) stepJobAndSex(fighting->getPlayer());
    });
}

void GameDebug::setTouchDebugPvp(Node& node, std::function<Fighting*()> current) {
    // Copies the getter, as the second listener moves it away below.
    setTouchDebugHero(node, current);
    onEveryTouch(node, [current = std::move(current)](int) {
        if (Fighting* fighting = current()) stepJobAndSex(fighting->getEnemy());
    });
}

void GameDebug::setTouchDebugMonster(Node& node) {
    onEveryTouch(node, [this](int direction) { monster_ = nextMonster(monster_, direction); });
}

void GameDebug::setTouchDebugEffect(Node& node) {
    onEveryTouch(node, [this](int direction) { skill_ = nextSkill(skill_, direction); });
}

void GameDebug::showMonsterEditBox(Node& parent) {
    auto& box = parent.add<EditBox>(EditBox::Options{.placeholder = "输入怪物id"});
    box.setName("edit_monster");
    box.setPicture("res/ui/images/img_110.png");
    box.setSlice(Insets::all(10));
    box.setSize({300, 50});
    box.setAnchor({0, 0});
    box.setPosition({0, 0.6 * parent.stage().sceneArea().height});
    box.onEditEnd([this, &box] {
        const int index = Value(box.text()).integer();
        // A number without a picture leaves the monster unchanged and brings up the hint.
        if (index <= lastBossKey && hasPicture(pictureBase + index)) return changeMonsterIndex(index);
        auto& hint = box.add<Label>(
            fmt::format("monster id should be 1 - {}, {} - {}", lastMonsterKey, firstBossKey, lastBossKey),
            TextStyle{25, color::red});
        hint.setAnchor({0, 0});
        hint.setPosition({0, box.size().height});
        // The hint is a child of the box, sits on its upper edge and removes itself after three
        // seconds.
        hint.run(act::sequence({act::delay(3), act::removeSelf()}));
    });
}

} // namespace ember::battle
