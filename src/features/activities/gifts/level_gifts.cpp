/*
 * Shows the next level gift and lets the player claim it. The dialog works from one copy of the
 * gift state, gifts_, which is replaced when the dialog is shown and again after a claim, and
 * draw() rebuilds the widgets from it. A claim is two requests in a row: the first brings the
 * items to book, the second the fresh state. That second answer either redraws the dialog for the
 * following gift or, with all fourteen claimed, closes it.
 */
#include "features/activities/gifts/level_gifts.h"

#include <algorithm>

#include "features/activities/gifts/commands.h"

#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rich_text.h"
#include "kit/animation.h"
#include "kit/runs.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/equipment.h"
#include "model/fixed_tables.h"
#include "model/ledger.h"
#include "model/level_reward_claim.h"
#include "model/user.h"

namespace ember {
namespace {

/// Item 18 stands for a hundred VIP points, which the gift at this level promises.
constexpr int vipPoints = 18;
constexpr int vipLevel = 24;
/// From this many gifts claimed the points are the player's.
constexpr int vipGift = 8;
constexpr double vipHintSize = 22;

// The larger bound has to be tested first: 1001 is named a double-attribute artifact, 1 to 1000 a
// plain one, and 0 or less falls back to the star.
std::string qualityText(const Lang& tr, int star, int advp) {
    if (advp > 1000) return tr("双属性神器");
    if (advp > 0) return tr("神器");
    return starToText(tr, star);
}

} // namespace

LevelGiftsDialog::LevelGiftsDialog(GameParts& game) : Dialog(game.kit, "res/ui/activity9.json"), game_(game) {
    onClick("btn_claim", [this] { claim(); });
    onClick("btn_close2", [this] { close(); });
    onClick("img_vip", [this] { showDialog(route::Vip{}); });
    ui.node("pnl_vip").setTouchable(false);
}

// Reports from the last state received, so a claim made while the dialog was open is already
// counted.
void LevelGiftsDialog::close() {
    game_.services.get<HomeService>().freeEffect(gifts_.isDue());
    Dialog::close();
}

void LevelGiftsDialog::onShow(const route::LevelGifts& gifts) {
    gifts_ = gifts;
    draw();
}

void LevelGiftsDialog::draw() {
    Button& claim = ui.button("btn_claim");
    claim.setTitle(gifts_.isDue() ? tr("领取") : tr("未达成"));
    claim.setPicture(gifts_.isDue() ? "res/ui/button/btn_101.png" : "res/ui/button/btn_102_01.png");

    // Recomputed at each drawing, because claim() reads it to decide on the VIP toast. A gift of
    // VIP points alone draws no reward and leaves the cell as it was.
    hasVipPoints_ =
        std::ranges::any_of(gifts_.next, [](const auto& reward) { return reward.itemid == vipPoints; });
    // Each reward is drawn into the one cell in turn, so the last of them is what shows.
    for (const auto& reward : gifts_.next)
        if (reward.itemid != vipPoints) drawReward(reward);

    // The number claimed is also the index of the next gift: 0 gives level 8 and 13 gives level
    // 33. At 14 there is no next gift, and the test keeps the index inside the array.
    if (gifts_.claimed >= 0 && gifts_.claimed < route::LevelGifts::gifts)
        ui.label("lbl_level").setText(tr("{1}级", giftLevels[static_cast<std::size_t>(gifts_.claimed)]));
    drawHints();
}

void LevelGiftsDialog::drawReward(const route::LevelGifts::Reward& reward) {
    Image& frame = ui.image("img_frame");
    Node& glow = ui.node("pnl_glow");
    // The cell is used again for each reward and each drawing, so earlier animations would pile up
    // without this.
    glow.removeAllChildren();
    Label& name = ui.label("lbl_reward");
    if (reward.itemid != item::equipment) {
        frame.setPicture("res/ui/images/img_42.png");
        kit.loadExternalTexture(ui.image("img_reward"), "res/item/" + toText(reward.itemid) + ".png");
        name.setText(game_.tables.getItemName(reward.itemid) + "*" + toText(reward.count));
        name.setColor(color::white);
        return;
    }
    const Value* row = game_.tables.cfgEquip.lookup(reward.kind);
    if (!row) return;
    const int star = (*row)["star"].integer();
    // Integer division rounds the level up to a multiple of five, and never below 5: 10 stays 10,
    // 11 becomes 15, 0 becomes 5.
    const int band = std::max(((*row)["lv"].integer() + 4) / 5 * 5, 5);
    const Color tone = starToColor(reward.advp > 0 ? star::artifact : star);
    const int etype = (*row)["etype"].integer();
    const bool knownSlot = etype >= 1 && etype <= static_cast<int>(std::size(cfgEquipSlot));
    frame.setPicture((*row)["ismain"].integer() != 0 ? "res/ui/images/img_41.png"
                                                     : "res/ui/images/img_" + toText(36 + star) + ".png");
    ui.image("img_reward").setPicture("res/equip/" + (*row)["picindex"].text() + ".png");
    name.setText(tr("{1}级{2}{3}", band, qualityText(tr, star, reward.advp),
                    knownSlot ? std::string(cfgEquipSlot[etype - 1]) : std::string()));
    name.setColor(tone);
    // Values from 1 to 999 get the first animation and those above 1000 get both; 1000 itself is
    // named an artifact but has no glow.
    if (reward.advp <= 0 || reward.advp == 1000) return;
    addAnimation(glow, {"res/effects/main-equip3.plist", "adv3_%03d.png"}).setScale(1.1);
    if (reward.advp > 1000) addAnimation(glow, {"res/effects/main-equip.plist", "_%03d.png"}).setScale(0.9);
}

void LevelGiftsDialog::drawHints() {
    const int level = game_.user.ulv;
    Runs hint{rte(tr("还差"), vipHintSize)};
    if (level < vipLevel) hint.push_back(rte(tr("{1}级", vipLevel - level), vipHintSize, color::blue));
    // Elements of an initializer list are const, so each run is copied by value before it can be
    // moved on.
    for (Run run : {rte(tr("就可以"), vipHintSize), rte(tr("获得"), vipHintSize),
                    rte(tr("100VIP积分"), vipHintSize, color::red), rte(tr("啦！"), vipHintSize)})
        hint.push_back(std::move(run));
    ui.rich("rich_hint").setRuns(std::move(hint));

    const bool obtained = gifts_.claimed >= vipGift;
    ui.rich("rich_vip")
        .setRuns(obtained ? Runs{rte(tr("您成功获得"), vipHintSize),
                                 rte(tr("100VIP积分"), vipHintSize, color::red),
                                 rte(tr("！点我查看特权"), vipHintSize)}
                          : Runs{rte(tr("您领取完当前所有奖励就可获得"), vipHintSize),
                                 rte(tr("100VIP积分"), vipHintSize, color::red)});
    Node& vip = ui.node("img_vip");
    vip.setVisible(level >= vipLevel);
    vip.setTouchable(level >= vipLevel && obtained);
}

void LevelGiftsDialog::claim() {
    // The flag is copied when the request goes out, so the toast speaks of the gift that was asked
    // for even if a redraw changes the member meanwhile.
    requestAlert<LevelRewardClaim>({}, [this, vip = hasVipPoints_](const LevelRewardClaim& claim) {
        game_.ledger.addItemArr(claim.items);
        if (vip) {
            toast(tr("获得VIP积分100"));
            game_.ledger.loadUinfo();
        }
        requestAlert<LevelRewards>(
            {},
            [this](const LevelRewards& rewards) {
                gifts_ = route::LevelGifts::of(rewards);
                if (gifts_.claimed < route::LevelGifts::gifts) return draw();
                toast(tr("您已经全部领取活动奖励"));
                // The base close is called directly, which skips this class's close() and its
                // freeEffect() report; deleteBtnFree() is called in its place.
                Dialog::close();
                game_.services.get<HomeService>().deleteBtnFree();
            },
            unmentioned);
    });
}

} // namespace ember
