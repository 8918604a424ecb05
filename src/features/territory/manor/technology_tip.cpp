/*
 * Draws the detail of one entry, the home or a technology, and carries out its upgrade or cancel.
 * Opening stores the shared entry, and showEntry copies its remaining time into countdown_ and
 * draws the view that fits. A repeating tick runs that copy down and hands the ending to the list.
 * A tap sends a request, whose reply changes the player's stores, the entry's tsleft and the
 * list's upgrading flag before anything is drawn again, since the drawing reads all three. The
 * entry is the same object that the list holds, so a time written here is seen there too.
 */
#include "features/territory/manor/technology_tip.h"

#include <algorithm>

#include "contracts/campaign.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rich_text.h"
#include "features/territory/manor/commands.h"
#include "kit/faces.h"
#include "kit/runs.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember::territory {
namespace {

constexpr Face dimmed{"res/ui/button/btn_102.png", color::white, 2};
constexpr Face ready{"res/ui/button/btn_101.png", face::ink, 0};
const char* const arrow = "res/ui/images2/img_206.png";
constexpr double arrowSide = 40 * 0.8, iconSide = 36, textSize = 24;

// The column names the cost field in the config rows. The icon number picks the picture and also
// tells held() which store is meant, so the numbers must stay distinct.
struct Resource {
    const char* column;
    int icon;
};
constexpr Resource foodResource{"food", 9}, woodResource{"wood", 10}, ironResource{"iron", 11};

// Pads numbers below 10 with a zero to match the file names: 9 gives icon_09.png, 10 gives
// icon_10.png.
std::string resourceIcon(int number) {
    return "res/ui/icon/icon_" + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".png";
}

// Matches by icon number, and whatever is neither food nor wood is read as iron. A fourth resource
// would need its own case here.
Amount held(const ThroneRes& stores, const Resource& resource) {
    if (resource.icon == foodResource.icon) return stores.food;
    if (resource.icon == woodResource.icon) return stores.wood;
    return stores.iron;
}

Run line(std::string text, Color color = color::white) {
    return rte(std::move(text), textSize, color);
}

} // namespace

TechnologyTip::TechnologyTip(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-technology-tip.json"), game_(game), map_(game) {
    onClick("btn_upgrade", [this] { entry_ && entry_->isManor ? tapManor() : tapTechnology(); });
    every(1, root(), [this] { tick(); });
}

// Without an entry there is nothing to draw, so the dialog closes before showEntry could
// dereference it.
void TechnologyTip::onShow(const route::ThroneTechnologyTip& args) {
    entry_ = args.entry;
    if (!entry_) return close();
    showEntry();
}

// Compares pointers, not sids, so only the very object on show causes a redraw, and a closed
// dialog is left alone.
void TechnologyTip::entryFinished(const TechEntryPtr& entry) {
    if (isOpen() && entry_ == entry) showEntry();
}

void TechnologyTip::showEntry() {
    // tick() counts down this copy and leaves the entry's own tsleft alone. A value below 0 means
    // nothing is running, so tick() then does nothing.
    countdown_ = entry_->tsleft;
    if (entry_->isManor) return showManor();
    showTechnology();
}

void TechnologyTip::showManor() {
    const int level = list().manorLv();
    ui.label("lbl_title").setText(tr("家园"));
    ui.image("img_pic").setPicture(technologyPicture(manorPicture));
    ui.label("lbl_level").setText(toText(level) + "/8");
    ui.label("lbl_level").setColor(level >= topManorLevel ? color::red : color::white);
    ui.label("lbl_desc").setText("");
    const Value& now = manorRow(game_.tables, level);
    // At level 8 the next row is clamped to 8, so both sides of the arrow show the same values and
    // no row past the top is asked for.
    const Value& next = manorRow(game_.tables, std::min(level + 1, topManorLevel));
    ui.rich("rich_effect")
        .setRuns({line(tr("家园城防:  ") + now["hp"].text()), pictureRun(arrow, arrowSide),
                  line(next["hp"].text(), color::green), line("\n"),
                  line(tr("城墙数量:  ") + now["def"].text()), pictureRun(arrow, arrowSide),
                  line(next["def"].text(), color::green)});
    const ThroneRes& stores = game_.user.throneRes;
    if (level >= topManorLevel) {
        ui.rich("rich_cost").setRuns({line(tr("您已经满级"), color::red)});
    } else {
        Runs cost;
        // The home costs food and wood only. The amounts come from the row of the current level,
        // so going from 3 to 4 is priced by row 3; a technology is priced by the row it will
        // reach.
        for (const Resource& resource : {foodResource, woodResource}) {
            const Amount amount = now[resource.column].whole();
            cost.push_back(pictureRun(resourceIcon(resource.icon), iconSide));
            cost.push_back(line("*" + toText(amount) + " ",
                                held(stores, resource) >= amount ? color::white : color::red));
        }
        ui.rich("rich_cost").setRuns(std::move(cost));
    }
    const bool running = entry_->tsleft > 0;
    ui.node("pnl_running").setVisible(running);
    ui.node("pnl_idle").setVisible(!running);
    Button& button = ui.button("btn_upgrade");
    if (running) {
        ui.label("lbl_countdown").setText(timeFormatNumber(entry_->tsleft));
        // The button stays touchable during the home's upgrade so that a tap can reach tapManor(),
        // which answers that it can't be cancelled.
        button.setTouchable(true);
        return dress(button, face::grey, tr("取消升级"));
    }
    ui.label("lbl_duration").setText(timeFormatNumber(now["uptime"].number()));
    // The list keeps one upgrading flag for all its entries, so while it is set the home can't be
    // started either.
    button.setTouchable(!list().onUpgrading());
    dress(button, list().onUpgrading() ? face::grey : ready,
          list().onUpgrading() ? tr("无法升级") : tr("升级"));
}

// Builds the price from the row that is to be reached, so callers pass the current sid + 1. From
// 308 that is 309, whose last digit 9 is above 8, and the result is none; from 307 it is 308,
// whose row is read if the table has it.
std::optional<std::pair<Runs, bool>> TechnologyTip::costOf(int sid) const {
    if (sid % 10 > topManorLevel || !game_.tables.cfgWScience.has(ServerKey(sid))) return std::nullopt;
    const Value& row = game_.tables.cfgWScience.checked(ServerKey(sid));
    Runs cost;
    bool enough = true;
    for (const Resource& resource : {foodResource, woodResource, ironResource}) {
        const Amount amount = row[resource.column].whole();
        // Resources that the row doesn't ask for get no icon and can't make the upgrade
        // unaffordable.
        if (amount <= 0) continue;
        const bool holds = held(game_.user.throneRes, resource) >= amount;
        enough = enough && holds;
        cost.push_back(pictureRun(resourceIcon(resource.icon), iconSide));
        cost.push_back(line("*" + toText(amount) + " ", holds ? color::white : color::red));
    }
    return std::pair{std::move(cost), enough};
}

void TechnologyTip::showTechnology() {
    const int homeLv = list().manorLv();
    const int sid = entry_->sid;
    // The highest sid of this kind: kind 3 gives 308. The clamp below keeps the next row within
    // the same kind, so 308 is compared with itself.
    const int top = entry_->kind() * 100 + topManorLevel;
    const Value& now = game_.tables.cfgWScience.checked(ServerKey(sid));
    const Value& next = game_.tables.cfgWScience.checked(ServerKey(std::min(sid + 1, top)));
    ui.label("lbl_title").setText(now["sname"].text());
    ui.image("img_pic").setPicture(technologyPicture(entry_->kind()));
    const int lv = now["lv"].integer();
    ui.label("lbl_level").setText(toText(lv) + "/" + toText(homeLv));
    // The home's level is shown as the limit, and the number turns red once the technology has
    // reached it.
    ui.label("lbl_level").setColor(lv < homeLv ? color::white : color::red);
    ui.label("lbl_desc").setText(now["introduce"].text());
    ui.rich("rich_effect")
        .setRuns({line(now["tips"].text() + " " + now["sum"].text(), color::gold),
                  pictureRun(arrow, arrowSide), line(next["sum"].text(), color::green)});
    const bool unlocked = now["level"].integer() <= homeLv;
    const auto cost = sid < top ? costOf(sid + 1) : std::nullopt;
    const bool enough = !cost || cost->second;
    ui.rich("rich_cost").setRuns(cost ? cost->first : Runs{line(tr("当前科技已是最高等级"), color::red)});

    // Unlike the home, a technology still counts as running at exactly 0, until the list has
    // finished the upgrade. tapTechnology() tests the same bound and must stay in step with this.
    const bool running = entry_->tsleft >= 0;
    ui.node("pnl_running").setVisible(running);
    ui.node("pnl_idle").setVisible(!running);
    Button& button = ui.button("btn_upgrade");
    if (running) {
        ui.label("lbl_countdown").setText(timeFormatNumber(entry_->tsleft));
        button.setTouchable(true);
        return dress(button, dimmed, tr("取消升级"));
    }
    ui.label("lbl_duration").setText(timeFormatNumber(next["time"].number()));
    // Disabled first, so that each early return below leaves the button dead and only the last
    // path enables it. The order decides the look: locked and too dear is grey, locked alone is
    // dimmed, and too dear alone is grey but keeps the upgrade title.
    button.setTouchable(false);
    if (!enough && !unlocked) return dress(button, face::grey, tr("无法升级"));
    if (!unlocked) return dress(button, dimmed, tr("无法升级"));
    if (!enough) return dress(button, face::grey, tr("升级"));
    if (list().onUpgrading()) return dress(button, face::grey, tr("无法升级"));
    button.setTouchable(true);
    dress(button, ready, tr("升级"));
}

void TechnologyTip::tick() {
    if (!entry_) return;
    if (countdown_ > 0) {
        --countdown_;
        ui.label("lbl_countdown").setText(timeFormatNumber(countdown_));
    }
    // Tested after the decrement, so a count of 1 ends in the same tick that brings it to 0. It is
    // set to -1 before finish() is called, because finish() can lead back to showEntry(), which
    // sets countdown_ anew; resetting it afterwards would overwrite that value.
    if (countdown_ == 0) {
        countdown_ = -1;
        list().finish(entry_);
    }
}

void TechnologyTip::tapManor() {
    if (entry_->tsleft > 0) return toast(tr("家园不能取消升级"));
    // The entry is captured by value, so the reply updates the one that was asked for even if the
    // dialog has moved on to another. Only the redraw at the end depends on what is on show now.
    requestAlert<UpgradeManor>({}, [this, entry = entry_](const UpgradeManor& upgrade) {
        game_.services.get<CampaignService>().refreshtask();
        game_.user.throneRes.food -= upgrade.each;
        game_.user.throneRes.wood -= upgrade.each;
        toast(tr("粮食-{1}", upgrade.each));
        toast(tr("木材-{1}", upgrade.each));
        map_.refreshHeader();
        // The new time must be in the entry before rerender(), which restarts the list's countdown
        // and is given nothing but the entry.
        entry->tsleft = upgrade.seconds;
        list().setUpgradeState(true);
        list().rerender(entry);
        if (entry_ == entry) showEntry();
    });
}

void TechnologyTip::tapTechnology() {
    if (entry_->tsleft >= 0)
        return alertYesNo({.title = tr("取消升级"),
                           .message = tr("确定取消该科技的升级?取消后将返还一定的升级资源"),
                           .onYes = [this] { cancelTechnology(); }});
    Runs message{rte(tr("升级科技需消耗:"), 25, color::white)};
    if (const auto cost = costOf(entry_->sid + 1)) {
        message.insert(message.end(), cost->first.begin(), cost->first.end());
    } else {
        message.push_back(rte(tr("当前科技已是最高等级"), 25, color::red));
    }
    alertYesNo({.title = tr("科技升级"), .message = message, .onYes = [this] { upgradeTechnology(); }});
}

void TechnologyTip::upgradeTechnology() {
    requestAlert<UpgradeScience>({entry_->sid}, [this, entry = entry_](const UpgradeScience& upgrade) {
        game_.services.get<CampaignService>().refreshtask();
        toast(tr("科技升级成功"));
        ThroneRes& stores = game_.user.throneRes;
        // The second member is a reference into the player's stores, so the loop changes the real
        // amounts. What is spent comes from the reply, not from the table, and zero amounts are
        // passed over without a message.
        const std::array<std::tuple<Amount, Amount&, const char*>, 3> spent{
            {{upgrade.iron, stores.iron, "铁矿-{1}"},
             {upgrade.wood, stores.wood, "木材-{1}"},
             {upgrade.food, stores.food, "粮食-{1}"}}};
        for (const auto& [amount, store, text] : spent) {
            if (amount <= 0) continue;
            store -= amount;
            toast(tr(text, amount));
        }
        map_.refreshHeader();
        entry->tsleft = upgrade.seconds;
        list().setUpgradeState(true);
        list().rerender(entry);
        if (entry_ != entry) return;
        // The countdown shows on the list; here the button only goes out.
        countdown_ = upgrade.seconds;
        Button& button = ui.button("btn_upgrade");
        // The idle view stays as it is, but a second request can't be sent until showEntry() next
        // sets the button.
        button.setTouchable(false);
        dress(button, face::grey, button.title());
    });
}

void TechnologyTip::cancelTechnology() {
    requestAlert<CancelUpgrade>({entry_->sid}, [this, entry = entry_](const CancelUpgrade& refund) {
        // Cleared before showEntry(), which reads the flag to decide whether the button may be
        // used. The refund is booked first for the same reason: it can change which costs are
        // affordable.
        list().setUpgradeState(false);
        ThroneRes& stores = game_.user.throneRes;
        if (refund.iron > 0) {
            stores.iron += refund.iron;
            toast(tr("铁矿+{1}", refund.iron));
        }
        if (refund.wood > 0) {
            stores.wood += refund.wood;
            toast(tr("木材+{1}", refund.wood));
        }
        // Resets the entry before both redraws. showEntry() copies the -1 into countdown_, which
        // keeps tick() from finishing an upgrade that was cancelled.
        entry->tsleft = -1;
        if (entry_ == entry) showEntry();
        list().rerender(entry);
        map_.refreshHeader();
    });
}

} // namespace ember::territory
