/*
 * Runs the arena across servers: the player's standing, the opponents to challenge and a shop that
 * trades honour for goods. A shown arena reply is copied into the screen's own fields, and the
 * standing and the opponents are drawn from those. A challenge hides the screen, hands over to the
 * fight service and then loads the arena again, which passes through onShow like a first showing.
 * The shop is built once with the screen, and honour spent there is counted down locally until the
 * next reply replaces it.
 */
#include "features/guild/wars/cross_arena.h"

#include <algorithm>

#include "contracts/challenges.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "engine/widgets/list_view.h"
#include "features/guild/wars/commands.h"
#include "features/guild/wars/cross_rules.h"
#include "kit/runs.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/honour_exchange.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr const char* contest = "CrossWar";
constexpr const char* activeTab = "res/ui/button/btn_105.png";
constexpr const char* otherTab = "res/ui/button/btn_106.png";

} // namespace

// Sorts by index upwards, then by power downwards, then by uid, so that opponents with equal index
// and power still have a fixed order.
void sortOpponents(std::vector<CrossEntry>& opponents) {
    std::ranges::stable_sort(opponents, [](const CrossEntry& a, const CrossEntry& b) {
        if (a.index != b.index) return a.index < b.index;
        if (a.zhanli != b.zhanli) return a.zhanli > b.zhanli;
        return a.uid < b.uid;
    });
}

CrossArenaScreen::CrossArenaScreen(GameParts& game)
    : Screen(game.kit, "res/ui/cross_server_war.json"), game_(game) {
    // The layout is shared with the arena, whose standing and two of whose buttons stay hidden here.
    for (const char* arena : {"pnl_standing", "btn_tips", "btn_shop"}) ui.node(arena).setVisible(false);
    ui.label("lbl_title").setText(tr("跨服竞技场"));
    ui.list("list_opponents").setModel(kit.engine.layouts.load("res/ui/cross_server_item.json"));
    ui.list("list_shop").setModel(kit.engine.layouts.load("res/ui/pvp_shop_item.json"));
    onClick("btn_tab_fight", [this] { showTab(true); });
    onClick("btn_tab_shop", [this] { showTab(false); });
    onClick("btn_refresh", [this] { refresh(); });
    onClick("btn_rank", [this] {
        requestAlert<wars::CrossRanking>({}, [this](const auto& ranking) {
            showDialog(route::PvpRank{contest, ranking.entries});
        });
    });
    onClick("btn_replay", [this] {
        requestAlert<wars::CrossReplays>({}, [this](const auto& replays) {
            showDialog(route::PvpReplayList{replays.entries, contest});
        });
    });
    // The shop rows need the model that was set on list_shop above, so they are built last.
    buildShop();
}

void CrossArenaScreen::onShow(const route::CrossServerWar& args) {
    // The fields are filled before anything is drawn, because the opponents' rows use my_.score to
    // work out the gain.
    my_ = args.arena.my;
    yours_ = args.arena.yours;
    crossNum_ = my_.times;
    myHonor_ = my_.honor;
    showTab(true);
    showOwn();
    listOpponents();
}

// Only pictures and visibility change, so the rows of both tabs stay built while the player
// switches.
void CrossArenaScreen::showTab(bool fights) {
    ui.button("btn_tab_fight").setPicture(fights ? activeTab : otherTab);
    ui.button("btn_tab_shop").setPicture(fights ? otherTab : activeTab);
    ui.node("pnl_fight").setVisible(fights);
    ui.node("pnl_shop").setVisible(!fights);
}

void CrossArenaScreen::showOwn() {
    constexpr double nameSize = 24, textSize = 22;
    const User& user = game_.user;
    ui.image("img_own_head").setPicture(getUserHeadImg(user.ujob, user.usex));
    ui.rich("rich_own")
        .setRuns({rte(tr("Lv.{1} {2}", user.ulv, user.uname), nameSize, color::white),
                  rte(tr("({1}服)\n", cross::serverNumber(my_.sid)), nameSize, color::tlGrey),
                  rte(tr("战力：{1}\n", my_.zhanli), textSize, color::tlBlue3),
                  rte(tr("排名:{1} 排名奖励:荣誉*{2}", my_.index, cross::rankReward(my_.index, my_.score)),
                      textSize, color::tlGold)});
    ui.label("lbm_cross_score").setText(toText(my_.score));
    ui.label("lbl_times").setText(tr("今日剩余挑战次数：{1}", my_.times));
    ui.label("lbl_cross_honor").setText(toText(myHonor_));
    // Remembers the score on display, against which afterFight measures the points won.
    oldScore_ = my_.score;
}

void CrossArenaScreen::listOpponents() {
    std::vector<CrossEntry> sorted = yours_;
    sortOpponents(sorted);
    // The count is read before the call, because the capture below moves the vector away and the
    // arguments have no fixed order of evaluation.
    const std::size_t count = sorted.size();
    ui.list("list_opponents").setRows(count, [this, all = std::move(sorted)](Node& row, std::size_t index) {
        drawOpponent(row, all[index]);
    });
}

void CrossArenaScreen::drawOpponent(const Ui& row, const CrossEntry& opponent) {
    constexpr double nameSize = 24, textSize = 22;
    row.image("item").setPicture(getUserHeadImg(opponent.ujob, opponent.sex));
    row.node("lbl_level").setVisible(false);
    row.node("img_job").setVisible(false);
    row.rich("rich_info")
        .setRuns({rte(tr("Lv.{1} {2}", opponent.ulv, opponent.uname), nameSize, color::white),
                  rte(tr("({1}服)\n", cross::serverNumber(opponent.sid)), nameSize, color::tlGrey),
                  rte(tr("战力:{1}", opponent.zhanli), textSize, color::tlBlue3),
                  rte(opponent.score != 0 ? tr(" 积分:{1}\n", opponent.score) : " \n", textSize, color::gold),
                  rte(tr("排名:{1} 排名奖励:荣誉值{2}", opponent.index,
                         cross::rankReward(opponent.index, opponent.score)),
                      textSize, color::tlGold)});
    // The gain depends on the levels and scores of both sides, so it is worked out for each row
    // with the player's score from the last onShow.
    const Amount gain = cross::winGain(opponent.ulv, opponent.score, game_.user.ulv, my_.score);
    row.label("lbl_gain").setText(tr("{1}积分", gain));
    onClick(row.node("btn_attack"), [this, uid = opponent.uid] { challenge(uid); });
}

void CrossArenaScreen::buildShop() {
    // The level is kept from the time of building, so the amount in the confirmation matches the
    // one on the row even if the player has since gained a level.
    shopLevel_ = game_.user.ulv;
    ui.list("list_shop").setRows(cross::goods.size(), [this](Node& node, std::size_t at) {
        const Ui row(node);
        const cross::Good& good = cross::goods[at];
        // Goods with a perLevel of 0 show their name alone; the others add "*" and the amount for
        // the kept level.
        const std::string name = good.perLevel == 0
                                     ? tr(good.name)
                                     : tr(good.name) + "*" + toText(cross::amountOf(good, shopLevel_));
        row.image("item").setPicture(game_.tables.itemPicture(good.itemid));
        row.label("lbl_name").setText(name);
        Label& tip = row.label("lbl_tip");
        tip.setText(tr(good.tip));
        tip.setVisible(true);
        row.label("lbl_price").setText(toText(good.cost) + tr("荣誉"));
        row.button("btn_buy").setTitle(tr("兑换"));
        row.button("btn_buy").setPicture("res/ui/button/btn_184.png");
        onClick(row.node("btn_buy"), [this, at] { exchange(at); });
    });
}

void CrossArenaScreen::refresh() {
    requestAlert<CrossArena>({}, [this](const CrossArena& arena) {
        // Only the opponents are taken from this reply; the standing, the attempts left and the
        // honour stay as last shown.
        yours_ = arena.yours;
        listOpponents();
    });
}

void CrossArenaScreen::challenge(Amount uid) {
    // The attempts are checked against the count from the last onShow, so with none left no fight
    // is started.
    if (crossNum_ <= 0) return toast(tr("剩余挑战次数不足"));
    game_.services.get<FightService>().start(
        lifetime, {.type = battle::BattleType::CbPvp, .mapId = game_.user.mapid, .enemyUid = uid},
        {.onStart = [this] { root().setVisible(false); },
         .onFinish =
             [this](const std::optional<battle::ResultData>& result) {
                 // A fight that ends without a result counts as not won, and the standing is still
                 // loaded again.
                 afterFight(result && result->result == battle::BattleResult::Win);
             }});
}

/// Whatever the fight's end, the standing is read anew.
void CrossArenaScreen::afterFight(bool won) {
    // The screen hidden at the start of the fight comes back only if it is still the current one.
    root().setVisible(isCurrent());
    requestAlert<CrossArena>({}, [this, won](const CrossArena& arena) {
        // The difference must be taken before onShow, which overwrites oldScore_: from 1200 to
        // 1215 the message says 15.
        if (won) toast(tr("跨服积分+{1}", arena.my.score - oldScore_));
        onShow({arena});
    });
}

void CrossArenaScreen::exchange(std::size_t at) {
    const cross::Good& good = cross::goods[at];
    // Honour equal to the price is enough. The check uses the local count, which falls with every
    // exchange.
    if (myHonor_ < good.cost) return toast(tr("荣誉值不足"));
    const std::string name =
        good.perLevel == 0 ? tr(good.name) : tr(good.name) + "*" + toText(cross::amountOf(good, shopLevel_));
    alertYesNo({.title = tr("荣誉兑换"),
                .message = tr("确定消耗{1}荣誉兑换{2}", good.cost, name),
                .onYes = [this, itemid = good.itemid] {
                    requestAlert<HonourExchange>({itemid}, [this](const HonourExchange& bought) {
                        game_.ledger.addItemArr({bought.goods});
                        // What the reply says was spent is subtracted, not the listed price, and
                        // only once the exchange has succeeded.
                        myHonor_ -= bought.spent;
                        ui.label("lbl_cross_honor").setText(toText(myHonor_));
                    });
                }});
}

} // namespace ember
