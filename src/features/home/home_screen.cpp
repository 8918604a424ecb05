/*
 * Runs the main screen: it binds the buttons to dialogs, screens and services, and writes the
 * player's figures, the battle rate, the map and the clock into labels. The constructor wires
 * everything and starts a one-second timer; onShow then refreshes what may have changed while
 * another screen was up. The player's figures come from the shared user model, so a change there
 * shows after the next refreshUinfoDisplay. The timer drives both the clock and the countdown of
 * the newcomer banner.
 */
#include "features/home/home_screen.h"

#include "contracts/activities.h"
#include "contracts/campaign.h"
#include "contracts/challenges.h"
#include "contracts/chat.h"
#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "engine/scene/skeleton.h"
#include "features/home/more_detail.h"
#include "kit/chat_ticker.h"
#include "kit/time_format.h"
#include "model/commands.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/portraits.h"
#include "model/stacks.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr int firstCharge = 2, benefits = 8;

// Progress within the current level, rounded down to a whole percent. With a level that runs from
// 100 to 300 and 150 points held, it gives floor(100 * 50 / 200) = 25. The top level and an empty
// or negative span give 0, which also keeps the division away from zero.
double experiencePercent(const User& user) {
    const auto span = static_cast<double>(user.ulvExpMax - user.ulvExpMin);
    if (user.ulv >= ConfigData::maxLv || span <= 0) return 0;
    return std::floor(100 * static_cast<double>(user.uexp - user.ulvExpMin) / span);
}

} // namespace

HomeScreen::HomeScreen(GameParts& game)
    : Screen(game.kit, "res/ui/main-main.json"), city(game, ui), marks(game, ui), game_(game) {
    Node& charge = ui.node("btn_charge");
    auto& glint = charge.add<Skeleton>("res/effects/recharge.skeleton.json");
    glint.setPosition(charge.size().center());
    glint.play(0);

    const std::string portrait = getUserHeadImg(game.user.ujob, game.user.usex);
    // Without a picture for this job and sex, img_role keeps what the layout gave it.
    if (kit.engine.resources.exists(portrait)) ui.image("img_role").setPicture(portrait);
    bindButtons();
    // Called once by hand because the timer below is set to one second, and the label would
    // otherwise wait for its first tick.
    refreshTime();
    scheduleNode(root(), 1, [this] { refreshTime(); });
    game.services.get<ChatStream>().tickerLines.connect(
        lifetime, [this](const ChatTickerLine& line) { showChatLine(line.line); });
}

// Buttons whose dialog shows server data send the request first and open the dialog from the
// reply, so the dialog is built with its data and a refused request opens nothing.
void HomeScreen::bindButtons() {
    for (const char* button : {"btn_pay", "btn_charge", "pnl_addcharge"})
        onClick(button, [this] { showDialog(route::Charge{}); });
    onClick("bmf_vip", [this] { showDialog(route::Vip{}); });
    onClick("btn_battle", [this] { switchTo(route::BattleUI{}); });
    onClick("btn_more", [this] { showDialog(route::MoreDetail{}); });
    onClick("btn_helper", [this] { showDialog(route::Helper{}); });
    onClick("img_chatback", [this] { game_.services.get<ChatService>().toggle(); });
    onClick("img_role", [this] { openProfile(); });
    onClick("btn_free", [this] { openLevelRewards(); });
    onClick("btn_first", [this] { openActivity(firstCharge, {}); });
    onClick("btn_benefits", [this] {
        // The activity gets one parameter, 1 on iOS and 0 on any other system.
        openActivity(benefits, {game_.client.platform.bridge.system() == DeviceSystem::Ios ? 1 : 0});
    });
    onClick("btn_gift", [this] {
        requestAlert<FriendList>({}, [this](const FriendList& list) { showDialog(route::Friend{list}); });
    });
    onClick("img_header", [this] {
        requestAlert<Signature>(
            {}, [this](const Signature& signature) { showDialog(route::PlayerInfo{signature.text}); });
    });
    onClick("btn_mcard", [this] {
        requestAlert<MonthCards>(
            {}, [this](const MonthCards& cards) { showDialog(route::VipMonthcard{cards.daysLeft}); });
    });
    onClick("btn_rank", [this] {
        requestAlert<TopRankings>({},
                                  [this](const TopRankings& ranks) { switchTo(route::RankingUI{ranks}); });
    });
    onClick("btn_task", [this] {
        // This mark goes out on the click, before the reply, whereas the mail mark below goes out
        // once the list has arrived and so survives a refusal.
        showMark("img_new_gift", false);
        request<GiftInfo>({}, [this](const GiftInfo& gifts) { showDialog(route::TaskGrow{gifts.list}); });
    });
    onClick("btn_mail", [this] {
        requestAlert<MailList>({}, [this](const MailList& mail) {
            showMark("img_new", false);
            showDialog(route::Mail{mail.mails});
        });
    });
}

void HomeScreen::openActivity(int number, Params params) {
    game_.services.get<ActivitiesService>().openActivity(lifetime, number, {.params = std::move(params)});
}

void HomeScreen::openLevelRewards() {
    requestAlert<LevelRewards>({}, [this](const LevelRewards& rewards) {
        rewards.areAllClaimed() ? toast(tr("没有新的开启功能了")) : showDialog(route::NewFeatures{rewards});
    });
}

void HomeScreen::openProfile() {
    requestAlert<ItemCounts>({}, [this](const ItemCounts& stacks) {
        // The counts go into the item store before the profile opens, so that the dialog finds the
        // fresh numbers there.
        takeItemCounts(game_.items, stacks);
        showDialog(route::PlayerInfo{});
    });
}

void HomeScreen::onShow(const route::MainUI&) {
    // The exchange leaves the flag set, so the music is started on the first show and not again on
    // later ones.
    if (!std::exchange(musicStarted_, true)) kit.sounds.playGameMusic("bg2");
    // The rewards are asked for when the level differs from the one last looked at. While btn_free
    // is hidden oldLv_ stays behind, so a level gained in that time still counts as new once the
    // button is visible.
    if (oldLv_ != game_.user.ulv && ui.node("btn_free").isVisible()) {
        oldLv_ = game_.user.ulv;
        marks.activityEffect();
    }
    refreshUinfoDisplay();
    showMap();
    // A hero created a moment ago enters without a name: the server gives it with the player information.
    if (game_.user.uname.empty()) game_.ledger.loadUinfo();
}

void HomeScreen::refreshUinfoDisplay() {
    const User& user = game_.user;
    ui.label("lbm_coin").setText(toText(user.ucoin));
    ui.label("lbm_ug").setText(toText(user.ug));
    ui.label("lbm_lv").setText(tr("等级:{1}", user.ulv));
    ui.label("lbl_level").setText(toText(user.ulv));
    ui.label("lbl_name").setText(user.uname);
    ui.label("bmf_vip").setText("V" + toText(user.vip));
    // Both figures are relative to the start of the level: 150 points in a level from 100 to 300
    // read as 50/200.
    ui.label("lbl_exp").setText(
        tr("经验：{1}/{2}", user.uexp - user.ulvExpMin, user.ulvExpMax - user.ulvExpMin));
    ui.progress("bar_exp").setPercent(experiencePercent(user));
    showWelfare();
}

void HomeScreen::showWelfare() {
    constexpr double size = 20;
    const double granted = game_.user.newPlayerWelfare;
    if (granted == 0) return showMark("img_newgamer", false);
    // The start moment is taken anew only when the granted seconds differ from those already held.
    // Refreshes with the same grant must not restart the countdown, and this method runs on each
    // refresh of the figures.
    if (!welfare_ || welfare_->granted != granted)
        welfare_ = Welfare{granted, kit.engine.clock.getSystemTime()};
    showWelfareLeft();
    ui.rich("rich_newgamer")
        .setRuns({rte(tr("新手七天福利:"), size, color::white), rte(tr("经验、"), size, color::tlPurple1),
                  rte(tr("金币、"), size, color::tlOrange3), rte(tr("装备"), size, {0, 234, 255}),
                  rte(tr("掉率统统"), size, color::white), rte(tr("双倍"), size, {101, 233, 98}),
                  rte("!", size, color::white)});
}

// Runs from the timer as well as from showWelfare, and does nothing before a grant is known. With
// 600 seconds granted at clock 1000, the banner shows 500 at clock 1100 and is hidden from 1600
// on.
void HomeScreen::showWelfareLeft() {
    if (!welfare_) return;
    const double left = welfare_->granted - (kit.engine.clock.getSystemTime() - welfare_->since);
    if (left <= 0) return showMark("img_newgamer", false);
    ui.label("lbl_newgamer").setText(timeFormatMin(tr, left));
}

void HomeScreen::showChatLine(const Runs& line) {
    showTickerLine(ui.node("img_chatback"), line,
                   ownedBy(lifetime, Callback([this] { game_.services.get<ChatService>().toggle(); })));
}

void HomeScreen::setBattleRate(double rate) {
    // The first rate has no predecessor and is compared with itself, which gives the neutral
    // colour. After 50, a rate of 60 turns the label green, 40 turns it red and another 50 gives
    // tlGreen.
    const double before = std::exchange(battleWinRate_, rate).value_or(rate);
    Label& label = ui.label("lbl_winrate");
    label.setText(tr("胜率:{1}%", rate));
    label.setColor(rate > before ? color::green : rate < before ? color::red : color::tlGreen);
    showMap();
}

void HomeScreen::showMap() {
    const int map = game_.user.mapid;
    // A map id that the table lacks leaves the label as it was.
    if (game_.tables.cfgMap.has(map))
        ui.label("lbl_map").setText(tr("地图:{1}", game_.tables.getMapName(map)));
}

void HomeScreen::refreshTime() {
    constexpr double hour = 3600, day = 24 * hour;
    // The system clock less the session's time difference, moved by the server's zone in hours, so
    // the label shows the time of day at the server rather than that of the device.
    const double local =
        kit.engine.clock.getSystemTime() - kit.session.timeDiff + kit.session.serverTimeZone * hour;
    // Taking off whole days leaves the second of the day: 90000 becomes 3600, one o'clock. The
    // floor rounds down for negative values too, so -3600 becomes 82800 and not a negative time.
    ui.label("lbl_time").setText(timeFormatNumber(local - day * std::floor(local / day)));
    showWelfareLeft();
}

} // namespace ember
