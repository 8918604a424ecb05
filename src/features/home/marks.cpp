/*
 * Decides which glows and marks of the home screen are lit, mostly from server replies. The
 * constructor sends two requests for the gifts, one for the task bar and one for the activity
 * glow; fetchRedDots later asks for activities, mail, friend requests and log news. These replies
 * arrive independently, so each handler touches its own nodes and none relies on another having
 * run. The free button has its own path, where activityEffect fetches the state and freeEffect
 * draws it.
 */
#include "features/home/marks.h"

#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "kit/animation.h"
#include "model/commands.h"
#include "model/friend_requests.h"
#include "model/mail.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr int glowTag = 1;
constexpr int activityMarkLevel = 18;
constexpr int lastRewardLevel = 35;
/// The levels at which the gift looks dull while nothing waits.
constexpr int dullLevels[] = {1, 2, 3, 4, 8, 9, 14, 17, 19, 22, 24, 28, 29, 33, 34};

constexpr int firstActivity = 80000, firstShortcut = 100000, idsOfAKind = 10000;

// True when at least one entry has a gid that the given test accepts; an empty list gives false.
bool listsAny(const GiftInfo& gifts, bool (*wanted)(int gid)) {
    return std::ranges::any_of(gifts.entries.items(),
                               [=](const Value& entry) { return wanted(entry["gid"].integer()); });
}

// Integer division cuts the id down to its block of ten thousand: 81234 becomes 80000 and counts,
// 100500 becomes 100000 and counts, while 95000 becomes 90000 and does not.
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
    // Hidden until a task summary says that something can be claimed.
    taskGlow_.setVisible(false);
    // A refusal empties the task bar and leaves the glow as it is.
    request<GiftInfo>({}, [this](const GiftInfo& gifts) { showTasks(TaskSummary::from(gifts.list)); },
                      {.onRefused = [this](const Reply&) { showTasks({}); }});
    request<GiftInfo>({},
                      [this](const GiftInfo& gifts) {
                          // Wider than isActivityOrShortcut: any gid from 80000 up lights this
                          // glow, 95000 included, and the player's level plays no part.
                          if (!listsAny(gifts, [](int gid) { return gid >= firstActivity; })) return;
                          addAnimation(ui_.node("img_activity"),
                                       {"res/effects/event1.plist", "event1_%03d.png", 15})
                              .setName("activity_glow");
                      },
                      {.onRefused = unmentioned});
}

void Marks::showTasks(const TaskSummary& tasks) {
    ui_.label("lbl_bosstask").setText(tasks.mainTask);
    // A summary that does not say whether a task is claimable changes the text and leaves the glow
    // alone.
    if (tasks.claimable) taskGlow_.setVisible(*tasks.claimable);
}

void Marks::fetchRedDots() {
    fetchActivityMark();
    request<MailList>(
        {},
        [this](const MailList& mail) { ui_.in("btn_mail").node("img_new").setVisible(!mail.mails.empty()); },
        {.onRefused = unmentioned});
    request<friends::FriendRequests>(
        {},
        [this](const friends::FriendRequests& asked) {
            newFriend = !asked.requests.empty();
            // An empty list does not hide the mark here; hiding it is left to showFriendMark. The
            // flag, in contrast, follows the reply both ways and is cleared on a refusal.
            if (newFriend) ui_.node("img_new_friend").setVisible(true);
        },
        {.loading = Loading::AtOnce, .onRefused = [this](const Reply&) { newFriend = false; }});
    ui_.node("btn_first").setVisible(false);
    // Cleared before the request, so the flag reads false while the reply is under way and stays
    // so after a refusal.
    game_.services.get<ShellService>().setNewThrone(false);
    request<LogNews>(
        {}, [this](const LogNews& news) { game_.services.get<ShellService>().setNewThrone(news.unread); },
        {.onRefused = unmentioned});
}

void Marks::fetchActivityMark() {
    request<GiftInfo>({}, [this](const GiftInfo& gifts) {
        // The same reply also updates the user model, whether or not the mark is shown.
        game_.user.paygift1 = gifts.list.paygift1;
        ui_.node("img_new_activety")
            .setVisible(listsAny(gifts, isActivityOrShortcut) && game_.user.ulv >= activityMarkLevel);
    });
}

// A refusal counts as no reward waiting, so the button falls back to its state without a glow.
void Marks::activityEffect() {
    requestAlert<LevelRewards>(
        {}, [this](const LevelRewards& rewards) { freeEffect(rewards.waits()); },
        [this](const Reply&) { freeEffect(false); });
}

// The dull picture needs both nothing waiting and a listed level. With nothing waiting, level 4
// gets btn_65 and level 5 gets btn_66 without a glow; with a reward waiting, the button gets
// btn_66 and the glow at any level.
void Marks::freeEffect(bool on) {
    Button& button = ui_.button("btn_free");
    const bool dull = !on && std::ranges::count(dullLevels, game_.user.ulv) > 0;
    button.setPicture(dull ? "res/ui/button2/btn_65.png" : "res/ui/button2/btn_66.png");
    if (!on) return button.removeChildByTag(glowTag);
    // Repeated calls must not stack a second glow on the button; the tag finds the one already
    // there.
    if (button.childByTag(glowTag)) return;
    Sprite& glow = addAnimation(button, {"res/effects/activity.plist", "remind_%03d.png", 12});
    glow.setName("reward_glow");
    glow.setTag(glowTag);
}

// A player with nothing left to claim still keeps the button below level 35. A refusal hides it at
// any level.
void Marks::hideRewardsIfAllClaimed() {
    const auto hide = [this] { ui_.node("btn_free").setVisible(false); };
    requestAlert<LevelRewards>(
        {},
        [this, hide](const LevelRewards& rewards) {
            if (rewards.areAllClaimed() && game_.user.ulv >= lastRewardLevel) hide();
        },
        [hide](const Reply&) { hide(); });
}

} // namespace ember
