/*
 * Fills three activity dialogs from the data of their routes: the places that can be worshipped,
 * the partners' ranking and the treasure maps. Each onShow draws the whole dialog, and the buttons
 * send requests whose replies redraw a part or lead on to another dialog or screen. The two
 * rankings share showRankingTime for their countdown. The longest path starts at a treasure map's
 * button: go closes the dialog, asks for the manor and then for the marches, opens the world map,
 * and onTheMap moves it to the clue or the treasure.
 */
#include "features/activities/rankings/ranking_dialogs.h"

#include "contracts/activities.h"
#include "contracts/campaign.h"
#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "features/activities/commands.h"
#include "features/activities/exchange/rules.h"
#include "kit/slots.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/commands.h"
#include "model/config_data.h"
#include "model/gates.h"
#include "model/ledger.h"
#include "model/partners.h"
#include "model/user.h"

namespace ember {
namespace {

// Both counts follow the widget names: pnl_place_1 to pnl_place_3, with lbl_reward_1 and
// lbl_reward_2 in them.
constexpr std::size_t places = 3, rewardsShown = 2;
constexpr Color known{15, 108, 0};
/// Below this level the task bar follows the way onto the world map.
constexpr int taskBarLevel = 20;
// Delays between the answer that gives the target and the move of the map to it.
constexpr double toTreasure = 0.3, toClue = 0.5;

// Places count from 0 in the code and from 1 in the layout, so place 0 is pnl_place_1.
std::string placeName(std::size_t place) {
    return "pnl_place_" + std::to_string(place + 1);
}

} // namespace

// `running` needs a {1} where the time left goes. The colour is set on both paths, so a label that
// is shown again does not keep the one from before. Exactly 0 seconds counts as ended.
void showRankingTime(const Lang& tr, Label& label, const std::string& running, double secondsLeft) {
    if (secondsLeft > 0) {
        label.setText(tr(running, timeFormatMin(tr, secondsLeft)));
        return label.setColor(color::white);
    }
    label.setText(tr("活动已结束(最终排名)"));
    label.setColor(color::red);
}

// The worship

Activity11::Activity11(GameParts& game) : Dialog(game.kit, "res/ui/activity11.json"), game_(game) {
    // The buttons of the three places do the same: the request does not say which place was
    // pressed.
    for (std::size_t place = 0; place < places; ++place)
        onClick(ui.in(placeName(place)).node("btn_pray"), [this] { worship(); });
}

void Activity11::onShow(const route::Activity11& args) {
    showRankingTime(tr, ui.label("lbl_time"), "活动结束倒计时:{1}", args.secondsLeft);
    // showWorship reads this field, so it is set first.
    worshipped_ = args.worshipped;
    showWorship();
    for (std::size_t place = 0; place < places; ++place) showPlace(place, args);
}

void Activity11::showPlace(std::size_t place, const route::Activity11& args) {
    const Ui panel = ui.in(placeName(place));
    // With fewer ranked players than places, the player part of the panel is hidden but its
    // rewards are still listed.
    const bool ranked = place < args.top.size();
    panel.node("pnl_player").setVisible(ranked);
    if (ranked) {
        const ScoreRank& rank = args.top[place];
        game_.slots.setEquipImg(panel.panel("item_img"), rank.equip, {.showLevel = false});
        panel.label("lbl_score").setText(tr("装备评分:{1}", rank.score));
        panel.label("lbl_lv").setText("Lv." + toText(rank.ulv));
        panel.label("lbl_name").setText(rank.uname);
    }
    // An empty list to refer to when the place has no rewards. It has to outlive `rewards`, which
    // is a reference and copies neither list.
    const std::vector<RewardItem> none;
    const auto& rewards = place < args.rewards.size() ? args.rewards[place] : none;
    for (std::size_t entry = 0; entry < rewardsShown; ++entry) {
        Label& label = panel.label("lbl_reward_" + std::to_string(entry + 1));
        // A label without a reward is hidden; rewards after the second are not shown.
        label.setVisible(entry < rewards.size());
        if (entry < rewards.size())
            label.setText(game_.tables.getItemName(rewards[entry].itemid) + "*" +
                          toText(rewards[entry].count));
    }
}

void Activity11::showWorship() {
    for (std::size_t place = 0; place < places; ++place)
        ui.in(placeName(place)).button("btn_pray").setTitle(tr(worshipped_ ? "已膜拜" : "膜拜"));
}

// The flag turns only in the reply's handler, which then retitles the three buttons together.
void Activity11::worship() {
    if (worshipped_) return toast(tr("今日您已经膜拜"));
    requestAlert<rankings::Worship>({}, [this](const rankings::Worship& prayed) {
        game_.ledger.addItemArr(bookable(game_.tables, {prayed.gained}));
        worshipped_ = true;
        showWorship();
    });
}

// The partners

Activity7::Activity7(GameParts& game) : Dialog(game.kit, "res/ui/activity7.json"), game_(game) {
    // The row layout is given to the list once, here; onShow only sets the rows.
    ui.list("list_rank").setModel(kit.engine.layouts.load("res/ui/activity7-item.json"));
    onClick("btn_hunt", [this] { hunt(); });
}

void Activity7::onShow(const route::Activity7& args) {
    constexpr std::size_t shown = 10;
    showRankingTime(tr, ui.label("lbl_time"), "活动剩余时间：{1}", args.secondsLeft);
    const bool over = args.secondsLeft <= 0;
    // At most ten rows; the minimum keeps the end iterator inside a shorter list, so 4 partners
    // give 4 rows.
    std::vector<PartnerRank> ranking(args.ranking.begin(),
                                     args.ranking.begin() + std::min(shown, args.ranking.size()));
    // Worked out on the shortened list: a job whose first partner stands eleventh gets no badge.
    const std::vector<bool> best = rankings::bestOfJobs(ranking);
    const std::size_t count = ranking.size();
    // The row builder holds its own copies, so it does not depend on the route or on locals of
    // onShow.
    ui.list("list_rank").setRows(count, [ranking, best, over](Node& made, std::size_t index) {
        const Ui row(made);
        const PartnerRank& partner = ranking[index];
        row.label("lbl_rank").setText(toText(index + 1));
        row.label("lbl_name").setText(partner.name);
        // After the end the figure is that of the final ranking; the order of the rows stays as it
        // was sent.
        row.label("lbl_power").setText(toText(over ? partner.pzhanli : partner.zhanli));
        // The job goes into a picture's name: only the three jobs have one.
        const bool isJob = partner.ujob >= 1 && partner.ujob <= 3;
        row.node("img_job").setVisible(isJob);
        // The number in the picture's name is one above the job: job 1 loads images_13_02.png and
        // job 3 loads images_13_04.png.
        if (isJob)
            row.image("img_job").setPicture("res/ui/img_activity/images_13_0" + toText(1 + partner.ujob) +
                                            ".png");
        row.node("img_best").setVisible(best[index]);
    });
}

// Two conditions come before the request: the soul gate has to let the player through, and the
// roster needs a current partner. The seconds in the reply then open MedalHuntDialog, whose route
// is PartnerGetPet.
void Activity7::hunt() {
    if (!game_.passes(gate::soul)) return;
    if (!game_.roster.curPartner) return toast(tr("请退出该界面,重新进入"));
    requestAlert<MedalHunt>(
        {}, [this](const MedalHunt& hunt) { showDialog(route::PartnerGetPet{hunt.secondsLeft}); });
}

// The treasure maps

Activity4::Activity4(GameParts& game) : Dialog(game.kit, "res/ui/activity4.json"), game_(game) {}

void Activity4::onShow(const route::Activity4& args) {
    ui.label("lbl_time").setText(tr("距离活动结束时间:{1}", timeFormatMin(tr, args.secondsLeft)));
    Panel& rows = ui.scroll("scroll_maps").content();
    // The rows below are attached one by one, so those of an earlier showing would otherwise stay
    // above them.
    rows.removeAllChildren();
    // Open and dug maps have different layouts. A dug map's row gets only its title; the
    // coordinates, clues and button belong to the open one.
    for (const TreasureMap& map : rankings::sortedMaps(args.maps)) {
        const Ui row(rows.attach(kit.engine.layouts.load(map.isover ? "res/ui/activity4-item2.json"
                                                                    : "res/ui/activity4-item.json")));
        row.label("lbl_title").setText(tr("藏宝图{1}", map.bid));
        if (!map.isover) fillOpen(row, map);
    }
    ui.scroll("scroll_maps").scrollToTop();
}

// Fills the X and Y lines from one small table, so that both follow the same rule: a coordinate of
// 0 is unknown and shows its clue, any other value is shown as found.
void Activity4::fillOpen(const Ui& row, const TreasureMap& map) {
    struct Part {
        const char* label;
        const char* clue;
        int value, cluex, cluey;
        const char* unknown;
        const char* shown;
        const char* gotten;
        const char* where;
    };
    const Part parts[] = {
        {"lbl_x", "lbl_xclue", map.x, map.getx1, map.gety1, "X: ???", "X: {1}", "已获得藏宝地X坐标",
         "从 X:{1}, Y:{2} 附近雄鹿身上获得藏宝地X坐标"},
        {"lbl_y", "lbl_yclue", map.y, map.getx2, map.gety2, "Y: ???", "Y: {1}", "已获得藏宝地Y坐标",
         "从 X:{1}, Y:{2} 附近雄鹿身上获得藏宝地Y坐标"},
    };
    for (const Part& part : parts) {
        Label& value = row.label(part.label);
        Label& clue = row.label(part.clue);
        if (part.value == 0) {
            value.setText(tr(part.unknown));
            value.setColor(color::red);
            clue.setText(tr(part.where, part.cluex, part.cluey));
        } else {
            value.setText(tr(part.shown, part.value));
            value.setColor(known);
            clue.setText(tr(part.gotten));
        }
    }
    Button& button = row.button("btn_go");
    button.setTitle(tr(map.isFound() ? "前往挖宝" : "前往获得线索"));
    button.setPicture(map.isFound() ? "res/ui/button/btn_111.png" : "res/ui/button/btn_90.png");
    // The map is captured by value, because the sorted list that it comes from is gone when onShow
    // returns.
    onClick(button, [this, map] { go(map); });
}

// Leads from a map's button to the world map by two requests, one inside the other, since opening
// the map needs both the manor and the marches. The dialog closes before the gate is asked, so it
// is closed even when the gate refuses.
void Activity4::go(const TreasureMap& map) {
    close();
    if (!game_.passes(gate::manor)) return;
    requestAlert<MyManor>({}, [this, map](const MyManor& reply) {
        // Without a built manor the way ends at the player's own throne screen, and no marches are
        // asked for.
        if (!reply.home.isBuilt()) return switchTo(route::ThroneMy{reply.home});
        const ManorInfo manor = reply.home.manor;
        // These are the same stores to which TaskGrow adds claimed food, wood and iron while the
        // world map is open.
        game_.user.throneRes = ThroneRes{manor.food, manor.wood, manor.iron, true};
        requestAlert<OwnMarches>({}, [this, map, manor](const OwnMarches& own) {
            // The map screen is opened before onTheMap, which moves the view of that map.
            switchTo(route::ThroneMap{.marches = own.marches, .manor = manor});
            // A player of level 19 still gets the refresh; one of level 20 does not.
            if (game_.user.ulv < taskBarLevel) game_.services.get<CampaignService>().refreshtask();
            onTheMap(map);
        });
    });
}

void Activity4::onTheMap(const TreasureMap& map) {
    TerritoryService& territory = game_.services.get<TerritoryService>();
    if (!map.isFound()) {
        // The clue to X comes before the clue to Y: with both unknown the map goes to the first
        // position, and with x = 5 and y = 0 to the second.
        const CellPos clue = map.x == 0 ? CellPos{map.getx1, map.gety1} : CellPos{map.getx2, map.gety2};
        after(toClue, [&territory, clue] { territory.goMoveToPos(clue); });
        return;
    }
    // For a found map the target is the position in the reply to its number, not the map's own x
    // and y.
    requestAlert<rankings::TreasureSpot>({map.bid}, [this, &territory](const rankings::TreasureSpot& spot) {
        after(toTreasure, [&territory, spot] { territory.goMoveToPos({spot.x, spot.y}); });
    });
}

} // namespace ember
