/*
 * Drives three dialogs about guild caravans: the player's own escort run, the caravans to
 * intercept, and the log of interceptions against the player. Server replies set the state;
 * between replies the escort dialog counts the seconds down itself and asks again once they have
 * run out. showRun() reduces a reply to isBegin_, and both the timer and the main button act on
 * that value. The interception list and the log hand their fights to FightService, and refill
 * themselves through onShow() when they fetch fresh data.
 */
#include "features/guild/works/caravans.h"

#include "contracts/challenges.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "engine/scene/action.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/rich_text.h"
#include "features/guild/works/rules.h"
#include "kit/runs.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/ledger.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {
namespace {

// Targets with a uid below this get no click on their portrait: 9999 opens no player card, 10000
// does.
constexpr Amount firstPlayerUid = 10000;
// The last two are the item ids under which collect() books guild experience and coins, which the
// reply sends as bare amounts.
constexpr int vipToBuy = 5, mostBought = 10, guildExpItem = 10, coinItem = 1;
constexpr double historyText = 22;

} // namespace

// The escort

ClubEscort::ClubEscort(GameParts& game) : Dialog(game.kit, "res/ui/club_escort.json"), game_(game) {
    onClick("btn_run", [this] { run(); });
    onClick("btn_getCarGift", [this] { collect(); });
    // The targets are fetched first, so the dialog opens with its list and counters already in
    // hand.
    onClick("btn_attack", [this] {
        requestAlert<CaravanTargets>(
            {}, [this](const CaravanTargets& targets) { showDialog(route::ClubAttack{targets}); });
    });
    onClick("btn_help", [this] { showSubDialog(route::HelpDialog{"helpClubEscort"}); });
    // tick() takes 1 off time_ at each call and time_ is in seconds, so this interval and that
    // step must change together.
    every(1, root(), [this] { tick(); });
}

void ClubEscort::onShow(const route::ClubEscort& args) {
    showRun(args.caravan);
}

// Turns a reply into isBegin_, time_ and carNum_, then fills the dialog from them. x counts the
// finished trips and ts the seconds over the whole run, so trip x + 1 ends at (x + 1) * 7200. With
// x = 1 and ts = 9000.7, 14400 - 9000 leaves 5400 seconds of trip 2.
void ClubEscort::showRun(const ClubCaravanInfo& c) {
    time_ = (c.x + 1) * works::tripSeconds - std::floor(c.ts);
    carNum_ = c.x + 1;
    const works::TripReward trip = works::tripReward(c.expadd, game_.user.ulv);
    ui.label("lbl_reward")
        .setText(tr("{1}金币，{2}声望，{3}公会经验", trip.coins, trip.reputation, trip.guildExp));
    const std::string resting = tr("每天可以连续护送5次商队，每趟2小时");
    Button& button = ui.button("btn_run");
    bool rewardShown = true;
    // The order of the tests matters: a started run with all five trips done must be caught first,
    // as it still has rewards to show, which the last branch hides.
    if (c.startts > 0 && c.x == works::tripsADay) {
        isBegin_ = Over;
        showReward(c, false);
        ui.label("lbl_status").setText(resting);
        ui.label("lbl_countdown").setText("");
    } else if (time_ < 0 && c.startts == 0 && c.iscar == 0) {
        isBegin_ = NotBegun;
        rewardShown = false;
        ui.label("lbl_status").setText(resting);
        ui.label("lbl_countdown").setText("");
    } else if (carNum_ < works::tripsADay + 1) {
        isBegin_ = Running;
        showReward(c, true);
        ui.label("lbl_status").setText(tr("您正在护送第{1}趟商队", carNum_));
        ui.label("lbl_countdown").setText(tr("剩余时间：{1}", timeFormatNumber(time_)));
    } else {
        isBegin_ = Over;
        rewardShown = false;
        ui.label("lbl_status").setText(resting);
        ui.label("lbl_countdown").setText("");
    }
    // run() branches on the same isBegin_, so the title tells what a press will do.
    button.setTitle(isBegin_ == NotBegun ? tr("开始护送商队") : tr("护送商队记录"));
    ui.node("pnl_end").setVisible(rewardShown);
    ui.node("pnl_ing").setVisible(!rewardShown);

    const Amount members = game_.guild.sysclub ? game_.guild.sysclub->maxcount : 0;
    // expadd is in hundredths of a percent: 600 shows as 6%.
    ui.label("lbl_carlv").setText(tr("Lv.{1}[护送商队收益+{2}%]", c.carlv, c.expadd / 100));
    ui.label("lbl_carexp").setText(toText(c.carexp) + "/" + toText(c.maxexp));
    // Places left against the guild's member limit: a limit of 30 with carlimit 4 shows 26/30.
    ui.label("lbl_places").setText(toText(members - c.carlimit) + "/" + toText(members));
}

/// The reward waiting; a running trip shows it as the reply holds it, a finished run in whole numbers.
void ClubEscort::showReward(const ClubCaravanInfo& c, bool asHeld) {
    Label& title = ui.label("lbl_end_title");
    Label& reward = ui.label("lbl_end_reward");
    // asHeld picks the test. During a run a reward waits when more trips are finished than
    // collected: x = 3 with cared = 2 has one, x = 2 with cared = 2 has none. After the run all
    // five trips are finished, so cared below 5 is enough.
    const bool waiting = asHeld ? c.x > 0 && c.x > c.cared : c.cared < works::tripsADay;
    ui.node("btn_getCarGift").setVisible(waiting);
    if (waiting) {
        // Rewards are collected in order, so the next one is cared + 1; the lower bound keeps a
        // negative cared from naming a trip before the first.
        title.setText(tr("第{1}趟商队护送收益可领取:", std::max(c.cared + 1, 1)));
        reward.setText(tr("{1}金币,{2}声望,{3}公会经验", c.coin, c.count, c.clubexp));
    } else if (asHeld && c.x == 0) {
        title.setText(tr("尚未完成第一趟商队护送："));
        reward.setText(tr("暂无奖励"));
    } else if (asHeld) {
        title.setText(tr("尚未完成第{1}趟商队护送：", c.x + 1));
        reward.setText(tr("暂无奖励"));
    } else {
        // All five are collected.
        title.setText("");
        reward.setText(tr("暂无奖励"));
    }
}

// Draws first, then counts. At 0 it still shows 0 and steps to -1; the next call, again showing 0,
// asks the server for the new state. While the run stays past its time, each further call asks
// again, so a failed request is retried without other code.
void ClubEscort::tick() {
    if (isBegin_ != Running) {
        ui.label("lbl_status").setText(tr("每天可以连续护送5次商队，每趟2小时"));
        ui.label("lbl_countdown").setText("");
        return;
    }
    ui.label("lbl_countdown").setText(tr("剩余时间：{1}", timeFormatNumber(std::max(time_, 0.0))));
    if (time_ >= 0) {
        --time_;
        return;
    }
    onRefresh();
}

void ClubEscort::onRefresh() {
    // The timer, a start and a collected reward all come here, and the timer may do so every
    // second; the flag keeps their requests from piling up.
    if (refreshing_) return;
    refreshing_ = true;
    // Each of the three outcomes, answered, refused or unanswered, has to clear the flag. If one
    // left it set, the dialog would never refresh again.
    const auto settled = [this] { refreshing_ = false; };
    request<CaravanInfo>({},
                         [this](const CaravanInfo& info) {
                             refreshing_ = false;
                             showRun(info.info);
                         },
                         {.loading = Loading::AtOnce,
                          .onRefused =
                              [this](const Reply& reply) {
                                  refreshing_ = false;
                                  if (!reply.message().empty()) toast(reply.message());
                              },
                          .onUnanswered = settled});
}

// One button with two uses: it starts the run while none has begun, and otherwise opens the log of
// interceptions.
void ClubEscort::run() {
    if (isBegin_ == NotBegun) {
        return requestAlert<works::StartCaravan>({}, [this](const works::StartCaravan&) {
            // The title changes at once, while isBegin_ follows only when the refresh is answered
            // and showRun() runs.
            ui.button("btn_run").setTitle(tr("护送商队记录"));
            onRefresh();
        });
    }
    requestAlert<works::RaidHistory>({}, [this](const works::RaidHistory& history) {
        showDialog(route::ClubAttackHistory{history.entries});
    });
}

void ClubEscort::collect() {
    requestAlert<works::CaravanReward>({}, [this](const works::CaravanReward& reward) {
        // Only the middle item brings its own id in the reply. The refresh afterwards moves the
        // panel on to the next reward.
        game_.ledger.addItemArr({{.itemid = coinItem, .count = reward.coins},
                                 {.itemid = reward.itemid, .count = reward.count},
                                 {.itemid = guildExpItem, .count = reward.guildExp}});
        onRefresh();
    });
}

// Interceptions

ClubAttack::ClubAttack(GameParts& game) : Dialog(game.kit, "res/ui/club_attack.json"), game_(game) {
    ui.list("list_car").setModel(kit.engine.layouts.load("res/ui/club_attack_item.json"));
    onClick("btn_exchange", [this] {
        // Goes through onShow() rather than just refilling the list, so the attempts left and
        // bought are taken from the new reply too.
        requestAlert<CaravanTargets>({}, [this](const CaravanTargets& targets) { onShow({targets}); });
    });
    onClick("btn_buy", [this] { buy(); });
}

void ClubAttack::onShow(const route::ClubAttack& args) {
    attackNum_ = args.caravans.left;
    newCostNum_ = args.caravans.bought;
    showCounter();
    ListView& list = ui.list("list_car");
    // The same dialog is filled again on each exchange, so the old rows must go first.
    list.clear();
    for (const ClubCaravanTarget& target : args.caravans.targets) {
        const Ui row(list.addRow());
        row.image("img_head").setPicture(getUserHeadImg(target.job, target.sex));
        row.label("lbl_who").setText("Lv." + toText(target.ulv) + " " + target.uname);
        row.label("lbl_cname").setText("[" + target.cname + "]");
        row.label("lbl_power").setText(tr("战力:{1}", target.zhanli));
        row.label("lbl_loot")
            .setText(
                tr("拦截商队收益:金币*{1},声望*{2},公会经验*{3}", target.coin, target.count, target.clubexp));
        // The uid is copied because the click comes after this loop, when the reference to target
        // is no longer valid.
        onClick(row.node("btn_attack"), [this, uid = target.uid] { attack(uid); });
        if (target.uid < firstPlayerUid) continue;
        onClick(row.node("img_head"),
                [this, uid = target.uid] { game_.services.get<ChallengeService>().showPlayerCard(uid, ""); });
    }
    list.layoutNow();
    list.scrollToTop();
}

// Kept apart from onShow() so that a fight or a purchase can update the number without rebuilding
// the list.
void ClubAttack::showCounter() {
    ui.label("lbl_num").setText(tr("今日剩余商队拦截次数:{1}", attackNum_));
}

void ClubAttack::attack(Amount uid) {
    if (attackNum_ <= 0) return toast(tr("拦截商队次数不足！"));
    auto& fights = game_.services.get<FightService>();
    // The attempt is taken off in the first callback, not at the press; the second does nothing,
    // so the count stays as it was when the fight does not come about.
    fights.start(lifetime, {.type = battle::BattleType::RobCar, .mapId = game_.user.mapid, .enemyUid = uid},
                 {[this, &fights] {
                      --attackNum_;
                      showCounter();
                      fights.coverDialog(root());
                  },
                  [](const auto&) {}});
}

void ClubAttack::buy() {
    if (game_.user.vip.number() < vipToBuy) return toast(tr("VIP5以上可以额外购买拦截商队次数"));
    // newCostNum_ counts purchases made: at 3 the question offers 7 more, at 10 it is no longer
    // asked.
    if (newCostNum_ >= mostBought) return toast(tr("购买商队拦截次数到达上限"));
    alertYesNo({.title = tr("购买商队拦截次数"),
                .message = tr("购买商队拦截次数消耗10钻石(购买剩余次数:{1}次)", mostBought - newCostNum_),
                .onYes = [this] {
                    requestAlert<works::BuyRaids>({}, [this](const works::BuyRaids& bought) {
                        // The attempts left come from the reply, but the purchases are counted up
                        // here, since the reply does not hold them; the next onShow() replaces
                        // both.
                        attackNum_ = bought.left;
                        showCounter();
                        ++newCostNum_;
                        // The ledger takes a change, not a balance, hence the minus: a cost of 10
                        // is booked as -10. The amount comes from the reply, not from the
                        // question's fixed text.
                        game_.ledger.addUserUg(-bought.diamonds);
                        toast(tr("钻石-") + toText(bought.diamonds));
                    });
                }});
}

// The log of interceptions

ClubAttackHistory::ClubAttackHistory(GameParts& game)
    : Dialog(game.kit, "res/ui/club_attack_past.json"), game_(game) {
    ui.list("list_history").setModel(kit.engine.layouts.load("res/ui/club_attack_past_item.json"));
    onClick("btn_close2", [this] { close(); });
}

void ClubAttackHistory::onShow(const route::ClubAttackHistory& args) {
    ListView& list = ui.list("list_history");
    list.clear();
    for (const works::ClubCaravanRaidEntry& entry : args.entries) {
        const Ui row(list.addRow());
        row.image("img_head").setPicture(getUserHeadImg(entry.ujob, entry.sex));
        // One sentence built from coloured pieces in reading order: who, when, the outcome, and
        // the closing mark, so the outcome has to be pushed between these two and the last.
        Runs runs{rte(entry.uname, historyText, color::tlOrange3),
                  rte(tr("于{1},想拦截您护送的商队,", entry.time), historyText, color::white)};
        if (entry.result == 0) {
            runs.push_back(
                rte(tr("劫走金币*{1},声望*{2},公会经验*{3}", entry.coin, entry.count, entry.clubexp),
                    historyText, color::purple2));
        } else {
            runs.push_back(rte(tr("被你击败"), historyText, color::purple2));
        }
        runs.push_back(rte("!", historyText, color::white));
        row.rich("rich_history").setRuns(runs);
        onClick(row.node("btn_replay"), [this, logid = entry.logid] { replay(logid); });
        onClick(row.node("btn_delete"), [this, logid = entry.logid] { remove(logid); });
    }
    list.layoutNow();
    list.scrollToTop();
}

void ClubAttackHistory::replay(Amount logid) {
    auto& fights = game_.services.get<FightService>();
    // The logid travels as the fight's index; no enemy uid is given, unlike in a real
    // interception.
    fights.start(lifetime,
                 {.type = battle::BattleType::RobCarReplay, .mapId = game_.user.mapid, .index = logid},
                 {[this, &fights] { fights.coverDialog(root()); }, [](const auto&) {}});
}

void ClubAttackHistory::remove(Amount logid) {
    requestAlert<works::DeleteRaidReplay>({logid}, [this](const works::DeleteRaidReplay&) {
        // Nested so that the log is read only after the deletion has been answered; asked for side
        // by side, it could still hold the deleted entry.
        requestAlert<works::RaidHistory>(
            {}, [this](const works::RaidHistory& history) { onShow({history.entries}); });
    });
}

} // namespace ember
