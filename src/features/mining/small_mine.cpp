/*
 * Runs a square grid of deposits: the player opens spots one at a time, sees what each held, and
 * may pay to clear the remainder once the gem turns up. drawMine is the centre: it rebuilds spots_
 * from a list of deposits, works out which may be dug and has placeSpots build the pictures. A tap
 * goes through dig and showFind, then to foundOre, which redraws, or to foundGem, which offers the
 * remainder or requests a new mine. Delayed steps look their spot up again by index or hold a weak
 * pointer, because a redraw replaces both spots_ and the pictures.
 */
#include "features/mining/small_mine.h"

#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "engine/scene/stage.h"
#include "engine/widgets/label.h"
#include "features/mining/commands.h"
#include "features/mining/gem_merge.h"
#include "features/mining/mine_rules.h"
#include "kit/animation.h"
#include "kit/notices.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"

namespace ember {
namespace {

using mining::depositCount;
using mining::depositsPerRow;

constexpr double spacing = 88;
constexpr const char* crackPicture = "res/ui/images/cracks.png";
constexpr const char* framePicture = "res/ui/images2/img_70.png";
// Marks the split sprite on a spot's picture, so that dig can tell whether one is already there.
constexpr int splitTag = 4201;
const FrameAnimation splitAnimation{"res/effects/mining.plist", "split_%03d.png", 10, 1};

std::string minePicture(int number) {
    return "res/ui/images2/img_" + std::to_string(number) + ".png";
}

// Takes the number of a Look; whatever is neither 1 nor 2 gets the dug picture.
int pictureOf(int look) {
    constexpr int hidden = 62, diggable = 63, dug = 65;
    return look == 1 ? hidden : look == 2 ? diggable : dug;
}

/// 0 poor ore, 1 rich ore, 2 the gem.
int kindOf(int itemid, Amount count) {
    if (itemid != item::ore) return 2;
    return count < mining::richOre ? 0 : 1;
}

} // namespace

SmallMineScreen::SmallMineScreen(GameParts& game) : Screen(game.kit, "res/ui/mining.json"), game_(game) {
    // The grid's panel keeps its distance from the bottom bar on taller screens.
    const double extra = kit.engine.stage.windowSize().height - 960;
    Node& back = ui.node("pnl_back");
    back.setAnchor({0, 0});
    // Half of the extra height goes below the panel: a window 1136 high gives 176 extra, so y is
    // 125 + 88 = 213.
    back.setPosition({60, 125 + extra / 2});

    onClick("btn_allGet", [this] { offerTheRest(); });
    onClick("btn_next", [this] {
        game_.ledger.loadUinfo();
        refreshMining();
    });
    onClick("btn_hecheng", [this] { showDialog(route::MiningCompound{}); });
    onClick("btn_coin", [this] { showDialog(route::ShopBuyCoin{}); });
    onClick("btn_help", [this] { showDialog(route::HelpDialog{"helpMing"}); });
    // The label is written before the subtraction, so the last second is shown as 1 and then as 0,
    // where the count stays. Reaching zero sends no request.
    every(1, [this] {
        ui.label("lbl_time").setText(timeFormatNumber(static_cast<double>(time_)));
        if (time_ > 0) --time_;
    });
}

void SmallMineScreen::onShow(const route::MiningUI& route) {
    time_ = route.mine.countdown;
    freeNum_ = route.mine.freeDigs;
    rich_ = route.mine.rich;
    poor_ = route.mine.poor;
    gem_ = route.mine.gems;
    // Written here as well, so the label need not wait for the next tick of the timer.
    ui.label("lbl_time").setText(timeFormatNumber(static_cast<double>(time_)));
    drawMine(route.mine.deposits);
}

void SmallMineScreen::showOreHeld() {
    ui.label("lbl_num").setText(tr("您已经挖到了{1}个矿石", game_.items.getItemCount(item::ore)));
}

void SmallMineScreen::showFinds(int gems) {
    ui.label("lbl_mining").setText(tr("{1}个贫矿,{2}个富矿,{3}个宝石", poor_, rich_, gems));
}

// Builds the whole screen from the deposits given; an empty list means an untouched mine. Deposits
// missing from the list stay undug.
void SmallMineScreen::drawMine(const std::vector<Deposit>& deposits) {
    showOreHeld();
    ui.label("lbl_cost")
        .setText(freeNum_ <= 0 ? tr("本次挖矿消耗：{1}金币", mining::digPrice) : tr("本次挖矿消耗：免费"));
    // The counts read zero unless a gem is among the dug deposits, in which case showFinds
    // overwrites them below.
    ui.label("lbl_mining").setText(tr("{1}个贫矿,{2}个富矿,{3}个宝石", 0, 0, 0));
    ui.node("pnl_all").setVisible(false);

    spots_.assign(depositCount, {});
    // A fresh Spot does not know its place, and both placeSpots and mineEnd rely on the number
    // kept in its deposit.
    for (int mineid = 0; mineid < depositCount; ++mineid) spots_[mineid].deposit.mineid = mineid;
    bool gemFound = false;
    for (const Deposit& deposit : deposits) {
        // The number is used as an index into spots_, so one outside the grid is skipped.
        if (deposit.mineid < 0 || deposit.mineid >= depositCount) continue;
        spots_[deposit.mineid].deposit = deposit;
        gemFound = gemFound || (deposit.dug && deposit.rich == 2);
    }
    // A mine with nothing left is replaced at once. The reply comes back here with an empty list,
    // so this branch is not taken again.
    if (dugCount() == depositCount) return refreshMining();
    if (gemFound) {
        // Must be set before showTheRest, which works out the price and the number left from it.
        minedNum_ = dugCount();
        showTheRest();
        showFinds(gem_);
    }

    // The first row is open from the start; any other spot opens only beside a dug one.
    for (int mineid = 0; mineid < depositsPerRow; ++mineid) spots_[mineid].look = Look::Diggable;
    for (int mineid = 0; mineid < depositCount; ++mineid) {
        if (!spots_[mineid].deposit.dug) continue;
        spots_[mineid].look = Look::Dug;
        const int row = mineid / depositsPerRow, column = mineid % depositsPerRow;
        // With five to a row, digging 7 (row 1, column 2) opens 12, 2, 8 and 6. Diagonal
        // neighbours stay closed.
        for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int r = row + dr, c = column + dc;
            // Checking the column keeps the end of one row from opening the start of the next: 4
            // does not lead to 5. Rows share the same limit because the grid is square.
            if (r < 0 || r >= depositsPerRow || c < 0 || c >= depositsPerRow) continue;
            Spot& next = spots_[r * depositsPerRow + c];
            // Only hidden spots change, so a neighbour already marked as dug keeps its look.
            if (next.look == Look::Hidden) next.look = Look::Diggable;
        }
    }
    placeSpots();
}

// Reads minedNum_, which the caller has to bring up to date first.
void SmallMineScreen::showTheRest() {
    const int left = depositCount - minedNum_;
    ui.node("pnl_all").setVisible(true);
    ui.label("lbl_end").setText(
        tr("恭喜您挖到宝石矿,您可以选择花费{1}金币将剩余的{2}个矿藏全部挖走,是否全部挖走?",
           mining::restPricePerDeposit * left, left));
}

// Throws away the old pictures and makes new ones, so it runs after the looks are settled. Only
// diggable spots get a click handler.
void SmallMineScreen::placeSpots() {
    Node& grid = ui.node("pnl_mining");
    grid.removeAllChildren();
    for (Spot& spot : spots_) {
        const int mineid = spot.deposit.mineid;
        Image& picture = grid.add<Image>(minePicture(pictureOf(static_cast<int>(spot.look))));
        picture.setAnchor({0.5, 0.5});
        // Pictures are placed by their centres: 7 stands at x = 88 * 2.5 = 220 and y = 88 * 1.5 =
        // 132.
        picture.setPosition(
            {spacing * (mineid % depositsPerRow + 0.5), spacing * (mineid / depositsPerRow + 0.5)});
        if (spot.look == Look::Dug && spot.deposit.rich == 2) {
            Sprite& gem = picture.add<Sprite>(minePicture(67));
            gem.setScale(0.8);
            gem.setPosition(picture.size().center());
        }
        spot.picture = share(picture);
        if (spot.look == Look::Diggable) {
            onClick(picture, [this, mineid] { dig(mineid); });
        } else {
            picture.setTouchable(false);
        }
    }
    // Added last to lie over the spots, hence untouchable, or it could take the taps meant for
    // them.
    Image& frame = grid.add<Image>(framePicture);
    frame.setSlice(Insets{40, 16, 40, 16});
    frame.setSize({440, 448});
    frame.setAnchor({0.5, 0.5});
    frame.setPosition(grid.size().center());
    frame.setTouchable(false);
}

int SmallMineScreen::dugCount() const {
    return static_cast<int>(std::ranges::count_if(spots_, [](const Spot& spot) { return spot.deposit.dug; }));
}

// Returns copies, which drawMine needs: it reassigns spots_ before reading the list it was given.
std::vector<Deposit> SmallMineScreen::mineEnd() const {
    std::vector<Deposit> all;
    for (const Spot& spot : spots_) all.push_back(spot.deposit);
    return all;
}

void SmallMineScreen::lockAll() {
    for (Spot& spot : spots_) {
        if (spot.picture) spot.picture->setTouchable(false);
    }
}

// Nothing on the grid changes until the reply arrives. The reply then starts two timed steps on
// the same picture: the crack after 0.1 seconds and the find after 0.5.
void SmallMineScreen::dig(int mineid) {
    requestAlert<mining::DigDeposit>({mineid}, [this, mineid](const mining::DigDeposit& find) {
        if (mineid >= static_cast<int>(spots_.size())) return;
        Spot& spot = spots_[mineid];
        Image& picture = *spot.picture;
        picture.run(act::sequence({act::delay(0.1), act::call([this, at = weakOf(picture)] {
                                       auto shown = at.lock();
                                       // The picture may have been removed during the delay.
                                       if (!shown) return;
                                       if (shown->childByTag(splitTag))
                                           return shown->removeChildByTag(splitTag);
                                       Sprite& crack = shown->add<Sprite>(crackPicture);
                                       crack.setPosition(shown->size().center());
                                       Sprite& split = shown->add<Sprite>();
                                       split.setTag(splitTag);
                                       split.setPosition(shown->size().center());
                                       split.run(createAnimate(kit.engine.assets, splitAnimation, true));
                                   })}));
        // No further spot can be tapped while the find is played out. After ore, the redraw in
        // foundOre makes fresh touchable pictures; after the gem the grid stays locked.
        lockAll();
        freeNum_ = std::max(0, freeNum_ - 1);
        // Marked before showFind, since foundGem counts the dug spots and foundOre redraws from
        // these deposits.
        spot.deposit.dug = true;
        showMessageNode(picture, tr("消耗{1}金币", find.coinsSpent), color::gold);
        showFind(mineid, find.itemid, find.count);
    });
}

void SmallMineScreen::showFind(int mineid, int itemid, Amount count) {
    Spot& spot = spots_[mineid];
    // Stored right away because the delayed step below picks the icon and the branch from it.
    spot.deposit.rich = kindOf(itemid, count);
    if (spot.deposit.rich != 2) game_.ledger.loadUinfo();
    Image& picture = *spot.picture;
    picture.run(
        act::sequence({act::delay(0.5), act::call([this, mineid, itemid, count] {
                           // Looked up anew after the delay, as drawMine may have refilled spots_
                           // meanwhile; a refilled spot has no picture until placeSpots gives it
                           // one.
                           Spot& found = spots_[mineid];
                           if (!found.picture) return;
                           constexpr int gemIcon = 66, poorIcon = 68, richIcon = 69;
                           const int kind = found.deposit.rich;
                           Image& icon = found.picture->add<Image>(minePicture(kind == 2   ? gemIcon
                                                                               : kind == 0 ? poorIcon
                                                                                           : richIcon));
                           icon.setAnchor({0.5, 0.5});
                           icon.setPosition(found.picture->size().center());
                           found.picture->setPicture(minePicture(pictureOf(3)));
                           kind == 2 ? foundGem(icon, itemid, count) : foundOre(found, icon, itemid, count);
                       })}));
}

// The item and the count of dug spots are settled at once; only the display waits a second.
void SmallMineScreen::foundGem(Image& icon, int itemid, Amount count) {
    icon.setScale(0.8);
    game_.items.addItem(itemid, count);
    minedNum_ = dugCount();
    icon.run(act::sequence({act::delay(1), act::call([this, at = weakOf(icon), itemid] {
                                showImage(kit.engine.stage,
                                          game_.tables.cfgItem.checked(itemid)["picindex"].text());
                                showFinds(0);
                                if (auto shown = at.lock()) shown->setPicture(minePicture(67));
                                // If the gem was in the last deposit there is nothing to sell, and
                                // a new mine is fetched instead.
                                if (minedNum_ < depositCount) return showTheRest();
                                ui.label("lbl_mining").setText(tr("{1}个贫矿,{2}个富矿,{3}个宝石", 0, 0, 0));
                                refreshMining();
                            })}));
}

void SmallMineScreen::foundOre(Spot& spot, Image& icon, int itemid, Amount count) {
    const bool rich = spot.deposit.rich == 1;
    // The icon's position is measured within its spot's picture, so this is an offset for the
    // flight and not a point on the grid.
    const Vec2 away =
        Vec2(ui.node("pnl_mining").size().width, ui.node("pnl_mining").size().height) - icon.position();
    icon.run(act::sequence(
        {act::delay(0.5),
         act::parallel({act::moveBy(0.5, away, ease::sineOut), act::scaleTo(0.5, 0.1, ease::sineOut)}),
         act::call([this, itemid, count, rich] {
             // The ore is added before the redraw, because showOreHeld reads the store again
             // there. The matching count of deposits drops by one, but not below zero.
             game_.items.addItem(itemid, count);
             toast(tr("{1}获得{2}*{3}", rich ? tr("挖到富矿,") : tr("挖到贫矿,"),
                      game_.tables.getItemName(itemid), count));
             (rich ? rich_ : poor_) = std::max(0, (rich ? rich_ : poor_) - 1);
             // drawMine removes the grid's children, including the icon whose sequence is making
             // this call, so the redraw is put off until after it.
             after(0, [this] { drawMine(mineEnd()); });
         }),
         act::removeSelf()}));
}

void SmallMineScreen::offerTheRest() {
    const int left = depositCount - minedNum_;
    alertYesNo({.title = tr("挖矿"),
                .message = tr("确定消耗{1}金币挖走剩余的{2}个矿藏", mining::restPricePerDeposit * left, left),
                .onYes = [this] { takeAll(); }});
}

// What was taken is booked first, and then a new mine replaces this one; the remaining spots are
// not opened one by one.
void SmallMineScreen::takeAll() {
    requestAlert<mining::TakeAll>({}, [this](const mining::TakeAll& taken) {
        game_.ledger.addItemArr({{taken.itemid, taken.count}});
        game_.ledger.loadUinfo();
        refreshMining();
    });
}

// The free digs are left as they are, since this reply is not read for them. The empty list resets
// the grid to its first row.
void SmallMineScreen::refreshMining() {
    requestAlert<mining::NewMine>({}, [this](const mining::NewMine& mine) {
        time_ = mine.countdown;
        rich_ = mine.rich;
        poor_ = mine.poor;
        gem_ = 1;
        drawMine({});
    });
}

} // namespace ember
