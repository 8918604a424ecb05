/*
 * Shows one dialog in two modes, chosen by the route's argument: two hours of idle fights with a
 * forecast, or a sweep of the elite dungeon. Opening it draws the texts of the mode and works out
 * the offer, and that offer later decides what the OK button does. The forecast needs two
 * requests, one after the other, so the dialog is open before its numbers are there. An accepted
 * offer ends in the elite sweep or in a quick fight, whose reply opens the battle report.
 */
#include "features/campaign/quick_battle.h"

#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "features/campaign/battle_report.h"
#include "features/campaign/commands.h"
#include "model/colors.h"
#include "model/commands.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/use_item.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr double gainTextSize = 22;

/// How many levels a player rises who comes to that much experience, up to ten.
int levelsGained(const ConfigData& tables, int level, double experience) {
    constexpr int most = 10;
    int gained = 0;
    // The same experience is held against each level's maxexp in turn, and nothing is subtracted
    // for a level passed. If maxexp is 100, 250 and 500 for levels 5, 6 and 7, a player of level 5
    // with 300 passes two of them and gains 2.
    for (; gained < most && level + gained < ConfigData::maxLv; ++gained) {
        const Value* row = tables.cfgUserlv.lookup(level + gained);
        // Experience equal to maxexp does not pass the level; it has to be greater. A level
        // without a row ends the count as well.
        if (!row || (*row)["maxexp"].number() >= experience) break;
    }
    return gained;
}

} // namespace

/// What two hours would bring if every fight were won.
struct QuickBattle::Forecast {
    double winRate, coins, exp, pieces;

    static Forecast from(const campaign::ExpectedGains& gains, const ServerLevel& serverLevel) {
        // The server's factors scale only experience and pieces; the win rate and the coins go
        // through unchanged.
        return {gains.winRate, gains.coins, gains.exp * serverLevel.experienceFactor,
                gains.pieces * serverLevel.dropFactor};
    }
};

QuickBattle::QuickBattle(GameParts& game)
    : Dialog(game.kit, "res/ui/quick_battle.json"), game_(game), elite_(game) {
    onClick("btn_cancel", [this] { close(); });
    onClick("btn_ok", [this] { acceptOffer(); });
    onClick("btn_ticket", [this] { useTicket(); });
}

void QuickBattle::onShow(const route::QuickBattle& args) {
    isElite_ = args.mode == route::QuickBattle::Mode::Elite;
    for (const char* name : {"img_quick", "pnl_forecast"}) ui.node(name).setVisible(!isElite_);
    for (const char* name : {"img_tower", "pnl_elite", "pnl_left"}) ui.node(name).setVisible(isElite_);
    // Both branches set offer_, so one of them must have run before showOffer reads it.
    isElite_ ? drawElite(EliteRecord::from(args.pvtInfo)) : drawIdle();
    showOffer(ui, tr, offer_, {tr("免费"), tr("确定"), tr("前往充值"), isElite_ ? face::green : face::blue});
}

void QuickBattle::drawIdle() {
    ui.label("lbl_title").setText(tr("快速战斗2小时"));
    ui.label("lbl_intro").setText(tr("在这2小时里,你预计可以获得:"));
    offer_ = quickBattleOffer(game_.tables, game_.user);
    request<campaign::ExpectedGains>({game_.user.mapid}, [this](const campaign::ExpectedGains& gains) {
        // The gains are copied into the inner callback, because the second reply comes after the
        // outer callback has returned.
        requestAlert<ServerLevel>({}, [this, gains](const ServerLevel& serverLevel) {
            drawForecast(Forecast::from(gains, serverLevel));
        });
    });
}

void QuickBattle::drawForecast(const Forecast& forecast) {
    const auto line = [](std::string caption, const std::string& from, std::string to) {
        return Runs{rte(std::move(caption), gainTextSize, color::white),
                    rte(" " + from, gainTextSize, color::tlGold),
                    rte(std::move(to), gainTextSize, color::tlGreen)};
    };
    // The win rate is a percentage, and the rows show amount and share side by side without
    // multiplying them: 1200 coins at 80 read as 1200 times 80%.
    const std::string share = toText(forecast.winRate) + "%";
    ui.label("lbl_winrate").setText(tr("当前胜率:{1}%", forecast.winRate));
    ui.rich("rich_coin").setRuns(line(tr("金币:"), toText(forecast.coins) + "*", share));
    ui.rich("rich_exp").setRuns(line(tr("经验:"), toText(forecast.exp) + "*", share));
    ui.rich("rich_equip").setRuns(line(tr("装备:"), toText(forecast.pieces) + "*", share));

    const User& user = game_.user;
    // Here the share is multiplied in: 1000 experience now and a forecast of 500 at a win rate of
    // 80 make 1000 + 500 * 80 / 100 = 1400.
    const double expected = static_cast<double>(user.uexp) + forecast.exp * forecast.winRate / 100;
    const int gained = levelsGained(game_.tables, user.ulv, expected);
    // Without a gain the text below would name the same level twice, so the row is hidden.
    ui.node("row_level").setVisible(gained > 0);
    ui.rich("rich_level").setRuns(line(tr("人物等级:"), toText(user.ulv) + "→", toText(user.ulv + gained)));
}

void QuickBattle::drawElite(const EliteRecord& record) {
    ui.label("lbl_title").setText(tr("扫荡精英副本"));
    ui.label("lbl_intro")
        .setText(tr("您已通关: ") + difficultyName(tr, record.difficulty) + " " +
                 tr("第{1}层", record.floors) + tr(",本次扫荡可以获得:"));
    // The three labels share one range, from 0 to the number of bosses cleared.
    for (const char* name : {"lbl_red", "lbl_yellow", "lbl_blue"})
        ui.label(name).setText("0~" + toText(record.bossesCleared()));
    ui.label("lbl_tickets").setText(toText(game_.items.getItemCount(item::eliteSweepTicket)));
    // This offer depends on the record's free and bought counts, which come with the route's
    // argument and not from the user.
    offer_ = eliteSweepOffer(game_.tables, game_.user, record.freeLeft, record.bought);
}

void QuickBattle::acceptOffer() {
    // A used up offer is the one case that leaves the dialog open.
    if (offer_.kind == Offer::Kind::UsedUp) return toast(tr("次数已用完"));
    // The dialog has to outlive this call, since offer_, elite_ and game_ are still used after it.
    close();
    if (offer_.kind == Offer::Kind::NeedsVip) return showDialog(route::Charge{});
    isElite_ ? elite_.saodangAll() : quickbt();
}

void QuickBattle::useTicket() {
    // The item count goes down only in the reply's callback, so a tap alone costs nothing in the
    // local store. The sweep then starts without looking at offer_.
    requestAlert<UseItem>({item::eliteSweepTicket}, [this](const auto&) {
        toast(tr("使用成功"));
        game_.items.reduceItem(item::eliteSweepTicket, 1);
        close();
        elite_.saodangAll();
    });
}

void QuickBattle::quickbt() {
    const auto onFought = [this](const campaign::QuickFight& fight) {
        game_.services.get<CampaignService>().refreshtask();
        showDialog(route::BattleReport{.report = fight.report, .isQuick = true});
        // No field of the user is changed here by hand; that is left to the ledger.
        game_.ledger.loadUinfo();
    };
    request<campaign::QuickFight>({game_.user.mapid}, onFought,
                                  {.onRefused = [this](const Reply& reply) { explainRefusal(reply); }});
}

void QuickBattle::explainRefusal(const Reply& reply) {
    constexpr int noneLeft = 1, tooFewDiamonds = 2;
    const auto offerCharge = [this](std::string title, const std::string& message) {
        alertYesNo({std::move(title), message, [this] { showDialog(route::Charge{}); }, tr("充值")});
    };
    // The refusal carries its reason in element 1 and a text in element 2. A lack of diamonds is
    // handled first, and a reason unknown here shows the server's own message. What remains is
    // that no fights are left: below topVip the player is offered a charge, at topVip there is
    // just the notice.
    const int reason = reply[1].integer();
    if (reason == tooFewDiamonds)
        return offerCharge(tr("钻石不足"), tr("快速战斗所需钻石不足，赶紧去充值吧! "));
    if (reason != noneLeft) return toast(reply.message());
    if (game_.user.vip < topVip) return offerCharge(tr("快速战斗次数不足"), reply[2].text());
    alertOk(tr("快速战斗次数上限"), tr("次数已用完"));
}

} // namespace ember
