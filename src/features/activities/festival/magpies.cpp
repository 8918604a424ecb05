/*
 * Shows a release count shared by all players, with its stage rewards and leading players, and
 * handles claiming and releasing. `onShow` replaces `state_` and redraws everything; `claim` and
 * `release` then patch `state_` from their replies and redraw only what they changed. Two counters
 * drive the stages: `gift` for those reached and `step` for those already claimed, and a reward is
 * waiting as long as `gift` is the larger.
 */
#include "features/activities/festival/magpies.h"

#include "features/activities/festival/commands.h"
#include "features/activities/festival/rules.h"

#include "contracts/game_parts.h"
#include "kit/time_format.h"
#include "model/config_data.h"
#include "model/ledger.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr const char* claimablePicture = "res/ui/button/btn_151.png";
constexpr const char* emptyPicture = "res/ui/button/btn_112_01.png";
constexpr std::size_t leaderPlaces = 3;

bool isJob(int job) {
    return job >= 1 && job <= 3;
}

} // namespace

Magpies::Magpies(GameParts& game) : Dialog(game.kit, "res/ui/activity14.json"), game_(game) {
    onClick("btn_claim", [this] { claim(); });
    onClick("btn_release", [this] { release(); });
}

void Magpies::onShow(const route::Activity14& args) {
    // A refused opening shows its message and leaves `state_` and the labels as they were.
    if (!args.ok) return toast(args.message);
    state_ = args.state;
    ui.label("lbl_time").setText(tr("本轮活动结束倒计时：{1}", timeFormatMin(tr, state_.time)));
    // Stages count from 0 in the code and from 1 on screen: a `gift` of 1 reads as stage 2, and a
    // `gift` of 3 stays at stage 3.
    ui.label("lbl_stage").setText(tr("第{1}阶段", festival::nextStage(state_.gift) + 1));
    ui.label("lbl_cost").setText(state_.cost);
    showProgress();
    showOwn();
    showReward();
    showLeaders(args.leaders);
}

void Magpies::showProgress() {
    // The label and the bar must measure against the same stage, so both go by `gift`: after one
    // stage reached, both use 1500.
    const Amount threshold =
        festival::stageThresholds[static_cast<std::size_t>(festival::nextStage(state_.gift))];
    ui.progress("bar_magpie").setPercent(festival::magpiePercent(state_.allfly, state_.gift));
    ui.label("lbl_progress").setText(toText(state_.allfly) + "/" + toText(threshold));
}

void Magpies::showOwn() {
    ui.label("lbl_held").setText(toText(state_.xique));
    ui.label("lbl_fly").setText(toText(state_.fly));
}

void Magpies::showReward() {
    // Goes by `step`, not `gift`, so the oldest unclaimed reward comes first: with two stages
    // reached and none claimed, this is 5 of item 55.
    const RewardItem& reward =
        festival::stageRewards()[static_cast<std::size_t>(festival::nextStage(state_.step))];
    ui.label("lbl_reward").setText(game_.tables.getItemName(reward.itemid) + "*" + toText(reward.count));
    ui.button("btn_claim").setPicture(state_.gift > state_.step ? claimablePicture : emptyPicture);
}

void Magpies::showLeaders(const std::vector<route::Activity14::Leader>& leaders) {
    for (std::size_t place = 0; place < leaderPlaces; ++place) {
        const Ui row = ui.in("pnl_top_" + toText(place + 1));
        // Rows without a leader are hidden, and leaders beyond the third are ignored.
        row.root().setVisible(place < leaders.size());
        if (place >= leaders.size()) continue;
        const auto& leader = leaders[place];
        // The job names the head's picture: another leaves the frame empty.
        Panel& head = row.panel("img_head");
        head.setPicture("");
        if (isJob(leader.ujob)) kit.loadExternalTexture(head, getUserHeadImg(leader.ujob, leader.sex));
        row.label("lbl_name").setText("Lv." + toText(leader.ulv) + " " + leader.uname);
        row.label("lbl_released").setText(tr("放飞:{1}只", leader.act14fly));
    }
}

void Magpies::claim() {
    if (state_.gift <= state_.step) return toast(tr("当前没有奖励可以领取"));
    requestAlert<festival::ClaimMagpieStage>({}, [this](const festival::ClaimMagpieStage& claimed) {
        game_.ledger.addItemArr(bookable(game_.tables, {claimed.reward}));
        // One claim moves one stage on. With `gift` 2 and `step` now 1, the button stays claimable
        // for the second reward.
        state_.step += 1;
        showReward();
    });
}

void Magpies::release() {
    if (game_.user.ulv < festival::releaseLevel) return toast(tr("人物等级25级开启放飞功能"));
    requestAlert<festival::ReleaseMagpie>({}, [this](const festival::ReleaseMagpie& released) {
        // The shared count and the stage come from the reply, since other players move them too;
        // the player's own two counts just shift by one.
        state_.allfly = released.allfly;
        state_.gift = released.gift;
        showProgress();
        state_.fly += 1;
        state_.xique -= 1;
        showOwn();
    });
}

} // namespace ember
