/*
 * Draws the arena from the record its route carries and runs the player's fights against the
 * listed opponents. onShow copies that record into the members, and showStanding and getPvpInfo
 * draw from those copies, so the members must be set first. A refresh replaces the opponents
 * alone, while a finished fight reads the whole record again and passes it back through onShow.
 * The countdown runs apart from this on a one-second timer that changes only time_ and its label.
 */
#include "features/arena/arena_screen.h"

#include "contracts/activities.h"
#include "contracts/campaign.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "core/scheduler.h"
#include "features/arena/commands.h"
#include "features/arena/score.h"
#include "kit/runs.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {
namespace {

// Compared with "less than": uid 9999 is answered as an NPC, while 10000 opens a player card.
constexpr Amount firstPlayerUid = 10000;
/// From this score on, a fight may finish a task.
constexpr Amount taskScore = 1200;
// The replay list looks this text up in its own table of contests, so both must be spelled alike;
// a name not found there leaves that list empty.
constexpr const char* contest = "pvp";

} // namespace

ArenaScreen::ArenaScreen(GameParts& game) : Screen(game.kit, "res/ui/cross_server_war.json"), game_(game) {
    // The layout is shared with the arena across servers, whose parts stay hidden here.
    for (const char* across : {"pnl_cross", "pnl_tabs", "pnl_shop"}) ui.node(across).setVisible(false);
    ui.list("list_opponents").setModel(kit.engine.layouts.load("res/ui/cross_server_item.json"));
    onClick("btn_refresh", [this] { refresh(); });
    onClick("btn_rank", [this] { openRanking(); });
    onClick("btn_replay", [this] { openReplays(); });
    onClick("btn_tips", [this] { showDialog(route::PvpRule{openInfo_}); });
    onClick("btn_shop", [this] {
        showDialog(route::ShopExchange{"PvP", {lifetime, [this](Amount reputation) {
                                                   ui.label("lbl_honor").setText(toText(reputation));
                                               }}});
    });
    // Built once, so one countdown however often the screen opens; it goes on while others show.
    scheduleNode(root(), 1, [this] { tick(); });
}

// Also called directly by afterFight, so it has to set every member that a new record can change.
void ArenaScreen::onShow(const route::PvpUI& route) {
    const Arena& arena = route.arena;
    my_ = arena.standing;
    yours_ = arena.opponents;
    crossNum_ = my_.times;
    oldScore_ = my_.score;
    time_ = arena.season.tsleft;
    // A fresh record rather than a write into the old one: a rules dialog still holding the
    // earlier pointer goes on counting in its own record.
    openInfo_ = std::make_shared<ArenaSeason>(arena.season);
    showStanding();
    getPvpInfo();
}

void ArenaScreen::showStanding() {
    const arena::AwardCounts awards = arena::awardCounts(my_.awards);
    ui.label("lbl_power").setText(toText(my_.zhanli));
    ui.label("lbl_honor").setText(toText(game_.items.getItemCount(item::reputation)));
    ui.label("lbl_rank").setText(toText(my_.index));
    ui.label("lbm_score").setText(toText(my_.score));
    ui.label("lbl_addBox").setText("*" + toText(awards.boxes));
    ui.label("lbl_addReputation").setText("*" + toText(awards.reputation));
    showTime();
}

// Sorts a copy, so yours_ keeps the order received. The copy then moves into the row callback,
// which can go on reading it after a refresh has replaced yours_.
void ArenaScreen::getPvpInfo() {
    std::vector<ArenaOpponent> sorted = yours_;
    arena::sortOpponents(sorted);
    // Taken before the call, because the capture below moves the vector and the order in which
    // arguments are evaluated is not fixed.
    const std::size_t count = sorted.size();
    ui.list("list_opponents").setRows(count, [this, all = std::move(sorted)](Node& row, std::size_t index) {
        setRow(row, all[index]);
    });
}

void ArenaScreen::setRow(const Ui& row, const ArenaOpponent& opponent) {
    constexpr double nameSize = 25, textSize = 24, previewSize = 22;
    // Uses the score and level of the last onShow; the rows are therefore set again whenever a new
    // standing arrives.
    const arena::ScorePreview preview = arena::scoreALG(my_.score, my_.ulv, opponent.score, opponent.ulv);
    row.image("item").setPicture(getUserHeadImg(opponent.ujob, opponent.sex));
    row.label("lbl_level").setText("Lv." + toText(opponent.ulv));
    row.image("img_job").setPicture(getUserJobIcon(opponent.ujob));
    row.node("lbl_gain").setVisible(false);
    row.rich("rich_info")
        .setRuns(
            {rte(opponent.uname, nameSize, color::white),
             rte(opponent.cname.empty() ? "\n" : "[" + opponent.cname + "]\n", previewSize, color::tlGrey),
             rte(tr("战力:{1}", opponent.zhanli), textSize, color::tlBlue3), rte("\n", textSize),
             rte(tr("积分:"), textSize, color::gold),
             rte(tr("胜") + "+" + toText(preview.gain), previewSize, color::tlGreen),
             rte(tr(",负") + "-" + toText(preview.loss), previewSize, color::tlOrange1)});
    // The uid is captured by value, so the handler does not depend on the opponent record.
    onClick(row.node("img_head"), [this, uid = opponent.uid] { showCard(uid); });
    onClick(row.node("btn_attack"), [this, uid = opponent.uid] { challenge(uid); });
}

// Steps first and draws after: 1 becomes 0 and is shown, and the next tick starts again at 14400.
// A negative time stays as it is and leaves the label alone.
void ArenaScreen::tick() {
    time_ = arena::nextCountdown(time_);
    if (time_ >= 0) showTime();
}

void ArenaScreen::showTime() {
    if (time_ >= 0) ui.label("lbl_time").setText(timeFormatNumber(static_cast<double>(time_)));
}

// Only the opponents are taken from the reply; standing, remaining fights and countdown stay as
// the last onShow set them.
void ArenaScreen::refresh() {
    requestAlert<Arena>({}, [this](const Arena& arena) {
        yours_ = arena.opponents;
        getPvpInfo();
    });
}

void ArenaScreen::openRanking() {
    requestAlert<arena::Ranking>({}, [this](const arena::Ranking& ranking) {
        showDialog(route::PvpRank{contest, ranking.entries});
    });
}

void ArenaScreen::openReplays() {
    requestAlert<arena::Replays>({}, [this](const arena::Replays& replays) {
        showDialog(route::PvpReplayList{replays.entries, contest});
    });
}

void ArenaScreen::showCard(Amount uid) {
    if (uid < firstPlayerUid) return toast(tr("我是NPC,请不要点我"));
    game_.services.get<ChallengeService>().showPlayerCard(uid, "");
}

void ArenaScreen::challenge(Amount uid) {
    // The count is not lowered here; it changes when the record read after the fight passes
    // through onShow.
    if (crossNum_ <= 0) return toast(tr("剩余挑战次数不足"));
    const auto onStart = [this] {
        // The exchange clears the flag as it reads it, so later fights do not refresh the tasks
        // from here unless the flag is set again.
        if (std::exchange(game_.user.isGuiding2, false)) game_.services.get<CampaignService>().refreshtask();
        // Hidden for the length of the fight; afterFight undoes this.
        root().setVisible(false);
    };
    const auto onFinish = [this](const std::optional<battle::ResultData>& result) {
        // A fight that ends without a result counts as not won, but still leads to the new
        // reading.
        afterFight(result && result->result == battle::BattleResult::Win);
    };
    game_.services.get<FightService>().start(
        lifetime, {.type = battle::BattleType::Pvp, .mapId = game_.user.mapid, .enemyUid = uid},
        {onStart, onFinish});
}

/// Whatever the fight's end, the standing is read anew.
void ArenaScreen::afterFight(bool won) {
    // The player may have moved to another screen meanwhile, so this one reappears only if it is
    // still the current one.
    root().setVisible(isCurrent());
    requestAlert<Arena>({}, [this, won](const Arena& arena) {
        // Must be worked out before onShow below, which overwrites oldScore_. From 1200 to 1212
        // the change is 12, and a win shows it as "+12".
        const Amount change = arena.standing.score - oldScore_;
        toast(tr("积分:") + (won ? "+" : "") + toText(change));
        // Looks at the new score, whether the fight was won or lost; exactly 1200 is enough.
        if (arena.standing.score >= taskScore) game_.services.get<CampaignService>().refreshtask();
        onShow({arena});
    });
}

} // namespace ember
