/*
 * Shows the next level reward and lets the player claim it. onShow passes the ladder to showState,
 * which sets isClaimable_ and the button and has showReward draw the reward. A claim books the
 * items and requests the ladder again, so control returns to showState until the steps offered
 * here are used up.
 */
#include "features/advice/level_reward.h"

#include "contracts/game_parts.h"
#include "features/advice/commands.h"
#include "kit/animation.h"
#include "model/commands.h"
#include "model/config_data.h"
#include "model/ledger.h"
#include "model/level_reward_claim.h"
#include "model/user.h"

namespace ember {
namespace {

/// The later steps are claimed in the activity centre.
constexpr int stepsOffered = 4;

} // namespace

LevelReward::LevelReward(GameParts& game) : Dialog(game.kit, "res/ui/level_reward.json"), game_(game) {
    onClick(
        root(), [this] { close(); }, sound::none);
    // isClaimable_ is read at the tap, so one handler serves both faces that showState gives the
    // button.
    onClick("btn_claim", [this] { isClaimable_ ? claim() : close(); });
}

void LevelReward::onShow(const route::NewFeatures& args) {
    if (args.rewards) return showState(*args.rewards);
    close();
    toast(tr("没有新的开启功能了"));
}

void LevelReward::showState(const LevelRewards& ladder) {
    // With 3 steps claimed the fourth is still shown; with 4 the dialog closes and takes its
    // button off the home screen.
    if (ladder.claimed >= stepsOffered) {
        close();
        game_.services.get<HomeService>().deleteBtnFree();
        return toast(tr("等级奖励领取完毕"));
    }
    ui.label("lbl_title").setText(tr("Lv.{1}奖励", ladder.nextLevel));
    // Reaching the level is enough: at nextLevel 20, ulv 20 can claim, while ulv 19 gets a button
    // that closes.
    isClaimable_ = game_.user.ulv >= ladder.nextLevel;
    Button& button = ui.button("btn_claim");
    button.setPicture(isClaimable_ ? "res/ui/button/btn_101.png" : "res/ui/button/btn_102.png");
    button.setTitle(isClaimable_ ? tr("领取") : tr("关闭"));
    button.setTitleStyle(isClaimable_ ? TextStyle{30, {74, 38, 4}} : TextStyle{30, color::white, 2});
    showReward(ladder.nextReward);
}

void LevelReward::showReward(const Value& reward) {
    const ConfigData& tables = game_.tables;
    Node& glow = ui.node("pnl_glow");
    // showState runs again after a claim, so the glow of an earlier piece must go, whichever
    // branch follows.
    glow.removeAllChildren();
    // Here count is an amount; for item::equipment it is a record whose eid and advp are read
    // below.
    if (const int itemid = reward["itemid"].integer(); itemid != item::equipment) {
        kit.loadExternalTexture(ui.image("item"), "res/item/" + toText(itemid) + ".png");
        ui.label("lbl_reward").setText(tables.getItemName(itemid) + "*" + reward["count"].text());
        return;
    }
    // The piece does not exist yet, so its "eid" names its template.
    const ServerKey kind = reward["count"]["eid"].key();
    ui.image("item").setPicture(tables.equipPicture(kind));
    ui.label("lbl_reward").setText(tables.cfgEquip.checked(kind)["ename"].text());
    // A bare record carrying just advp is enough to ask both questions; the glow is for pieces
    // that pass the first and not the second.
    if (const EquipRecord piece{.advp = reward["count"]["advp"].integer()};
        piece.isAdvEquip() && !piece.isAdv2Equip())
        addAnimation(glow, {"res/effects/main-equip.plist", "_%03d.png"}).setScale(0.9);
}

void LevelReward::claim() {
    requestAlert<LevelRewardClaim>({}, [this](const auto& granted) {
        game_.ledger.addItemArr(granted.items);
        game_.services.get<HomeService>().activityEffect();
        // The next step is taken from the server rather than counted up here.
        requestAlert<LevelRewards>({}, [this](const LevelRewards& ladder) { showState(ladder); });
    });
}

} // namespace ember
