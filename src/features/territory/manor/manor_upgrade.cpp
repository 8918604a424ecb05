/*
 * Shows what the next home level costs and brings, and starts the upgrade. onShow reads the row of
 * the present level and of the next, keeps the price in foodCost_ and woodCost_, and decides
 * whether the button takes touches. upgrade() sends the command and, on its reply, starts the
 * countdown, locks the button and takes that price from the user's stores. A one-second timer runs
 * the countdown, and the home level goes through MapState, which other dialogs share.
 */
#include "features/territory/manor/manor_upgrade.h"

#include <algorithm>

#include "contracts/campaign.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "features/territory/manor/commands.h"
#include "kit/faces.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember::territory {
namespace {

constexpr int topLevel = 8, shownHomeLevels = 5;

// The growth of one column from this level to the next. At the top level both rows are the same
// one, so it reads "+0".
std::string plus(const Value& now, const Value& next, std::string_view column) {
    return "+" + toText(next[column].whole() - now[column].whole()) + "\n";
}

} // namespace

ManorUpgrade::ManorUpgrade(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-upgrade.json"), game_(game), map_(game) {
    onClick("btn_upgrade", [this] { upgrade(); });
    every(1, root(), [this] {
        // -1 means that no upgrade runs; lbl_time then keeps the full duration that onShow wrote.
        if (countdown_ <= 0) return;
        --countdown_;
        ui.label("lbl_time").setText(timeFormatNumber(countdown_));
    });
}

void ManorUpgrade::onShow(const route::ThroneUpgrade& args) {
    const int level = args.manor.mlv;
    map_.state().manorLv = level;
    const Value& now = manorRow(game_.tables, level);
    // Capped so that no row past the last is looked up: level 7 compares with 8, and level 8 with
    // itself.
    const Value& next = manorRow(game_.tables, std::min(level + 1, topLevel));
    ui.label("lbl_hp").setText("HP:" + now["hp"].text());
    ui.label("lbl_hpadd").setText(plus(now, next, "hp"));
    ui.label("lbl_level").setText(tr("科技等级限制:{1}", now["level"].text()));
    ui.label("lbl_leveladd").setText(plus(now, next, "level"));
    ui.label("lbl_store").setText(tr("资源储存：+{1}", now["maxsum"].text()));
    ui.label("lbl_storeadd").setText(plus(now, next, "maxsum"));
    ui.label("lbl_number").setText(tr("佣兵拥有上限数:{1}", now["maxnumber"].text()));
    ui.label("lbl_numberadd").setText(plus(now, next, "maxnumber"));
    // Levels above the last picture share it: level 7 shows 05.png, and level 0 shows 01.png.
    ui.image("img_home")
        .setPicture("res/ui/world/0" + toText(std::clamp(level, 1, shownHomeLevels)) + ".png");
    ui.label("lbl_name").setText("Lv." + now["level"].text() + " " + tr("家园"));
    const double uptime = now["uptime"].number();
    ui.label("lbl_time").setText(timeFormatNumber(uptime));
    foodCost_ = now["food"].whole();
    woodCost_ = now["wood"].whole();
    showCosts();

    const ThroneRes& stores = game_.user.throneRes;
    const bool affordable = uptime > 0 && stores.food >= foodCost_ && stores.wood >= woodCost_;
    Button& button = ui.button("btn_upgrade");
    dress(button, affordable ? face::blue : face::grey, tr("升级"));
    button.setTouchable(affordable);
    // Clears a countdown left from an earlier showing before the branches below may start a new
    // one.
    countdown_ = -1;
    ui.label("lbl_need").setText(tr("无(满足升级需求)"));
    ui.label("lbl_need").setColor(color::green);
    if (args.manor.building == 1 && args.manor.tsleft > 0) {
        countdown_ = args.manor.tsleft;
        ui.label("lbl_time").setText(timeFormatNumber(countdown_));
        setBusy(tr("正在升级中"));
    } else if (level >= topLevel) {
        setBusy(tr("您的家园已经满级"));
    }
}

void ManorUpgrade::showCosts() {
    const ThroneRes& stores = game_.user.throneRes;
    Label& food = ui.label("lbl_food");
    food.setText(toText(stores.food) + "/" + toText(foodCost_));
    food.setColor(stores.food >= foodCost_ ? color::green : color::red);
    Label& wood = ui.label("lbl_wood");
    wood.setText(toText(stores.wood) + "/" + toText(woodCost_));
    wood.setColor(stores.wood >= woodCost_ ? color::green : color::red);
}

// Keeps the button's title but takes its touches away, so a second upgrade can't be sent from
// here.
void ManorUpgrade::setBusy(const std::string& need) {
    Button& button = ui.button("btn_upgrade");
    dress(button, face::grey, button.title());
    button.setTouchable(false);
    ui.label("lbl_need").setText(need);
    ui.label("lbl_need").setColor(color::red);
}

void ManorUpgrade::upgrade() {
    requestAlert<UpgradeManor>({}, [this](const UpgradeManor& started) {
        game_.services.get<CampaignService>().refreshtask();
        countdown_ = started.seconds;
        ui.label("lbl_time").setText(timeFormatNumber(countdown_));
        setBusy(tr("正在升级中"));
        // The stores change only once the reply is in; showCosts and the header must follow, as
        // both display them.
        game_.user.throneRes.food -= foodCost_;
        game_.user.throneRes.wood -= woodCost_;
        toast(tr("粮食-{1}", foodCost_));
        toast(tr("木材-{1}", woodCost_));
        showCosts();
        map_.refreshHeader();
    });
}

} // namespace ember::territory
