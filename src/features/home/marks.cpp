#include "features/home/marks.h"

#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "kit/animation.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr int glowTag = 1;
constexpr int activityMarkLevel = 18;
constexpr int lastRewardLevel = 35;
/// The levels at which the gift looks dull while nothing waits.
constexpr int dullLevels[] = {1, 2, 3, 4, 8, 9, 14, 17, 19, 22, 24, 28, 29, 33, 34};

constexpr int firstActivity = 80000, firstShortcut = 100000, idsOfAKind = 10000;

bool listsAny(const Reply& gifts, bool (*wanted)(int gid)) {
    return std::ranges::any_of(gifts[1].items(),
                               [=](const Value& entry) { return wanted(entry["gid"].integer()); });
}

bool isActivityOrShortcut(int gid) {
    const int kind = gid / idsOfAKind * idsOfAKind;
    return kind == firstActivity || kind == firstShortcut;
}

} // namespace

Marks::Marks(GameParts& game, Ui screen)
    : Component(game.kit),
      game_(game),
      ui_(std::move(screen)),
      taskGlow_(
          addAnimation(ui_.node("img_task"), {"res/effects/claimtask.plist", "missoncp1_%03d.png", 20})) {
    taskGlow_.setName("taskani");
    taskGlow_.setVisible(false);
    sendCommand("getGiftInfoNew", {}, [this](const Reply& reply) { showTasks(TaskSummary::from(reply)); });
    sendCommand("getGiftInfoNew", {}, [this](const Reply& reply) {
        if (!reply.ok() || !listsAny(reply, [](int gid) { return gid >= firstActivity; })) return;
        addAnimation(ui_.node("img_activity"), {"res/effects/event1.plist", "event1_%03d.png", 15})
            .setName("activity_glow");
    });
}

void Marks::showTasks(const TaskSummary& tasks) {
    ui_.label("lbl_bosstask").setText(tasks.mainTask);
    if (tasks.claimable) taskGlow_.setVisible(*tasks.claimable);
}

void Marks::fetchRedDots() {
    fetchActivityMark();
    sendCommand("getMail", {}, [this](const Reply& reply) {
        if (reply.ok()) ui_.in("btn_mail").node("img_new").setVisible(reply[1].size() > 0);
    });
    sendCommandAlert("friendReqlist", {}, [this](const Reply& reply) {
        newFriend = reply.ok() && reply[1].size() > 0;
        if (newFriend) ui_.node("img_new_friend").setVisible(true);
    });
    ui_.node("btn_first").setVisible(false);
    game_.services.get<ShellService>().setNewThrone(false);
    sendCommand("getNewinfo", {}, [this](const Reply& reply) {
        game_.services.get<ShellService>().setNewThrone(reply.ok() && reply[1].integer() == 1);
    });
}

void Marks::fetchActivityMark() {
    sendCommand("getGiftInfoNew", {}, [this](const Reply& reply) {
        if (reply.result() == 0) return toast(reply.message());
        game_.user.paygift1 = reply[5].integer();
        ui_.node("img_new_activety")
            .setVisible(listsAny(reply, isActivityOrShortcut) && game_.user.ulv >= activityMarkLevel);
    });
}

void Marks::activityEffect() {
    sendCommandAlert("Act9Info", {}, [this](const Reply& reply) {
        const auto rewards = LevelRewards::from(reply);
        freeEffect(reply.ok() && rewards.claimed < rewards.reached);
    });
}

void Marks::freeEffect(bool on) {
    Button& button = ui_.button("btn_free");
    const bool dull = !on && std::ranges::count(dullLevels, game_.user.ulv) > 0;
    button.setPicture(dull ? "res/ui/button2/btn_65.png" : "res/ui/button2/btn_66.png");
    if (!on) return button.removeChildByTag(glowTag);
    if (button.childByTag(glowTag)) return;
    Sprite& glow = addAnimation(button, {"res/effects/activity.plist", "remind_%03d.png", 12});
    glow.setName("reward_glow");
    glow.setTag(glowTag);
}

void Marks::hideRewardsIfAllClaimed() {
    sendCommandAlert("Act9Info", {}, [this](const Reply& reply) {
        const bool spent = LevelRewards::from(reply).areAllClaimed() && game_.user.ulv >= lastRewardLevel;
        if (!reply.ok() || spent) ui_.node("btn_free").setVisible(false);
    });
}

} // namespace ember
