/*
 * Draws the guild's building grid, one building's donation dialog and a ranking of donors.
 * ClubStatues keeps the records and turns them into tiles; a tile carries a copy of its record
 * into ClubDonate, which sends the requests. When a reply arrives, ClubDonate updates its own
 * copy, hands the new records to the grid if that is open, redraws itself and then has the grid
 * rebuild its tiles. Both dialogs count the donation cooldown down on their own, so a new value
 * has to be given to both. ClubDonateRank stands apart and draws the list it is opened with.
 */
#include "features/guild/works/buildings.h"

#include "contracts/campaign.h"
#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "contracts/throne_war.h"
#include "engine/scene/action.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/progress_bar.h"
#include "features/guild/works/commands.h"
#include "features/guild/works/rules.h"
#include "kit/time_format.h"
#include "model/config_data.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {

using works::BuildingKind;
using works::CatapultTile;

namespace {

// The hall and the statues share one top level, while catapults take their number of levels from
// the record that counts the finished ones.
constexpr int topLevel = 15, catapultLevels = ClubCatapultRecord::levels;
/// At this cooldown or more no donation can be made but by clearing it.
constexpr double cooldownLimit = 14400;
// Taken from the player's diamonds after the cooldown is cleared. The question in clearCooldown
// spells out the same 200 in its text, so the two have to change together.
constexpr Amount clearPrice = 200;
/// Below this level the idle screen's task bar follows a trip to the map.
constexpr int taskBarLevel = 20;
// The order is shared by donatedOf, by the toasts and by the resource numbers 1 to 3 that the
// donate buttons pass. The names also serve as config columns and as endings of widget names, such
// as "btn_food".
constexpr const char* resourceNames[] = {"food", "wood", "iron"};
constexpr const char* statuePicture = "res/ui/world/25.png";
constexpr const char* hallPicture = "res/ui/city/hall.png";
constexpr const char* catapultPicture = "res/ui/guild/catapult.png";

// Callers ask for the level after the present one without checking the end of the table: level 16
// gives row 15, and level 0 gives row 1.
const Value& statueRow(const GameParts& game, int level) {
    return game.tables.cfgWClub.checked(std::clamp(level, 1, topLevel));
}
const Value& hallRow(const GameParts& game, int level) {
    return game.tables.cfgClubBuild.checked(std::clamp(level, 1, topLevel));
}
// A catapult is looked up by the level being built, not by the one after it, as the hall and the
// statues are.
const Value& catapultRow(const GameParts& game, int level) {
    return game.tables.cfgClubCar.checked(std::clamp(level, 1, catapultLevels));
}

// Works for the statue, hall and catapult records alike, since they name these three fields the
// same. The order must stay that of resourceNames, because callers index both with one counter.
template <class Building>
std::array<Amount, 3> donatedOf(const Building& building) {
    return {building.food, building.wood, building.iron};
}

// The three resources are tested one by one, so a surplus of food doesn't make up for missing
// iron. An amount equal to the need is enough.
template <class Building>
bool isComplete(const Building& building, const Value& need) {
    const auto donated = donatedOf(building);
    for (std::size_t r = 0; r < donated.size(); ++r) {
        if (donated[r] < need[resourceNames[r]].whole()) return false;
    }
    return true;
}

/// The share of the three needs donated, in percent, written with one decimal.
template <class Building>
double percentOf(const Building& building, const Value& need) {
    // The amounts are summed before the share is taken, so a large need weighs more than a small
    // one. With 50 of 100, 0 of 100 and 50 of 100 donated, 100 of 300 gives 33.333, which is
    // scaled to 333.33, rounded to 333 and returned as 33.3.
    Amount donated = 0, needed = 0;
    for (std::size_t r = 0; r < 3; ++r) {
        donated += donatedOf(building)[r];
        needed += need[resourceNames[r]].whole();
    }
    return std::round(works::percentOf(donated, needed) * 10) / 10;
}

std::string percentText(double percent) {
    return formatNumbers("%.1f", std::array{percent});
}

// Donations count towards the next level, so a statue of level 3 is measured against row 4. One
// whose state is 0 is not opened, whatever amounts it holds.
int statueBuilding(const GameParts& game, const ClubStatueEntry& statue) {
    if (statue.state == 0) return ClubStatueEntry::NotOpened;
    return isComplete(statue, statueRow(game, statue.statue + 1)) ? ClubStatueEntry::Complete
                                                                  : ClubStatueEntry::Collecting;
}

// The hall has no unopened state: it is either collecting for its next level or complete.
int hallBuilding(const GameParts& game, const ClubHallRecord& hall) {
    return isComplete(hall, hallRow(game, hall.buildlv + 1)) ? ClubStatueEntry::Complete
                                                             : ClubStatueEntry::Collecting;
}

// Statues are identified by their order field, not by their place in the list. The pointer leads
// into the given vector, so callers copy the entry while that vector still exists; null means that
// no statue has this order.
const ClubStatueEntry* findStatue(const std::vector<ClubStatueEntry>& statues, int order) {
    const auto found = std::ranges::find(statues, order, &ClubStatueEntry::order);
    return found == statues.end() ? nullptr : &*found;
}

} // namespace

// The grid

ClubStatues::ClubStatues(GameParts& game) : Dialog(game.kit, "res/ui/club_statues.json"), game_(game) {
    ui.list("list_build").setModel(kit.engine.layouts.load("res/ui/club_statues_item.json"));
    // The grid's own countdown, which stops at zero. ClubDonate starts from this value when it
    // opens, so it has to run even though the grid doesn't display it.
    every(1, root(), [this] { cdtime_ = std::max(0.0, cdtime_ - 1); });
}

// The records have to be in place before initModels, which reads them all. Because initModels puts
// back the old scroll position, the jump to the top for a fresh opening comes after it.
void ClubStatues::onShow(const route::ClubStatues& args) {
    cdtime_ = args.buildings.cooldown;
    statuename_ = args.buildings.statueName;
    clubhall_ = args.buildings.hall;
    mangonel_ = args.buildings.catapult;
    setStatues(args.buildings.statues);
    initModels();
    ui.list("list_build").scrollToTop();
}

// Replaces the records but draws nothing. The building state of the new entries is worked out in
// initModels, so that call has to follow.
void ClubStatues::setStatues(std::vector<ClubStatueEntry> statues) {
    statues_ = std::move(statues);
}

void ClubStatues::setTile(int which, CatapultTile tile) {
    tiles_[which] = tile;
}

// Starts again from the stored records, which makes it fit to call after any change to them. The
// scroll position is read before the list is cleared and set back at the end, so that a donation
// doesn't throw the player back to the top.
void ClubStatues::initModels() {
    ListView& list = ui.list("list_build");
    const Vec2 scrolled = list.offset();
    list.clear();
    // The state has to be set before addTile, which copies the record into the tile's route;
    // ClubDonate reads the state from that copy.
    clubhall_.building = hallBuilding(game_, clubhall_);
    const Value& hallNeed = hallRow(game_, clubhall_.buildlv + 1);
    const bool hallDone = clubhall_.building == ClubStatueEntry::Complete;
    addTile({.kind = BuildingKind::Hall, .hall = clubhall_}, tr("公会大厅"),
            hallDone ? tr("已完成") : tr("捐献中"),
            hallDone ? std::nullopt : std::optional(percentOf(clubhall_, hallNeed)), "", !hallDone);

    // Taken by reference because the state worked out here is stored in the entry itself before
    // the entry is copied into its tile.
    for (ClubStatueEntry& statue : statues_) {
        statue.building = statueBuilding(game_, statue);
        const std::string title = tr("{1}的雕像", statuename_);
        if (statue.building == ClubStatueEntry::Collecting) {
            addTile({.kind = BuildingKind::Statue, .statue = statue}, title, tr("捐献中"),
                    percentOf(statue, statueRow(game_, statue.statue + 1)), "", true);
        } else {
            const bool opened = statue.building == ClubStatueEntry::Complete;
            addTile({.kind = BuildingKind::Statue, .statue = statue}, title,
                    opened ? tr("已完成") : tr("未开启"), std::nullopt, "", false);
        }
    }

    // The open catapult's tile comes last by number and first in the grid; the finished ones follow, the
    // lowest level first.
    std::vector<int> finishedLevels;
    // The cars array holds the number of finished catapults by level, with level 1 at index 0. A
    // level with none gets no tile.
    for (int level = 1; level <= catapultLevels; ++level) {
        if (mangonel_.cars[level - 1] != 0) finishedLevels.push_back(level);
    }
    // With levels 2 and 5 finished, the open catapult becomes tile 3. The loop below then gives
    // level 2 number 2 and level 5 number 1, so the numbers fall from 3 to 1 down the grid.
    mangonelnum_ = 1 + static_cast<int>(finishedLevels.size());
    tiles_.clear();
    const bool leads = game_.guild.myclub && game_.guild.myclub->post == Post::Leader;
    const route::ClubDonate catapult{
        .kind = BuildingKind::Mangonel, .catapult = mangonel_, .which = mangonelnum_};
    // Level 0 means that no catapult is being built. The tile's state is recorded for everyone,
    // but the tile itself is added just for the leader, who can start one.
    if (mangonel_.buildlv == 0) {
        tiles_[mangonelnum_] = {CatapultTile::NotOpened, 0};
        if (leads) {
            auto opens = catapult;
            opens.tile = tiles_[mangonelnum_];
            addTile(opens, tr("投石机"), tr("未开启"), std::nullopt, "", false);
        }
    } else {
        tiles_[mangonelnum_] = {CatapultTile::Collecting, mangonel_.buildlv};
        auto opens = catapult;
        opens.tile = tiles_[mangonelnum_];
        addTile(opens, tr("Lv.{1}投石机", mangonel_.buildlv), tr("捐献中"),
                percentOf(mangonel_, catapultRow(game_, mangonel_.buildlv)), "", true);
    }
    // Finished tiles share the catapult record and differ in number, state and level, so those are
    // what each copy of the route changes. The count of catapults of that level is shown as, for
    // example, "x2".
    for (std::size_t at = 0; at < finishedLevels.size(); ++at) {
        const int which = mangonelnum_ - 1 - static_cast<int>(at);
        const int level = finishedLevels[at];
        tiles_[which] = {CatapultTile::Finished, level};
        auto opens = catapult;
        opens.which = which;
        opens.tile = tiles_[which];
        addTile(opens, tr("Lv.{1}投石机", level), tr("已完成"), std::nullopt,
                formatNumbers("x%d", std::array{static_cast<double>(mangonel_.cars[level - 1])}), false);
    }
    // The new rows are laid out before the old offset is set back, so that the list has its full
    // height when it scrolls.
    list.layoutNow();
    list.scrollTo(scrolled);
}

// An absent percentage hides the progress bar, and an empty count hides its label. The donating
// flag changes the button's title and nothing else; the click opens the same dialog either way.
void ClubStatues::addTile(const route::ClubDonate& opens, const std::string& title, const std::string& state,
                          std::optional<double> percent, const std::string& count, bool donating) {
    const Ui tile(ui.list("list_build").addRow());
    tile.label("lbl_title").setText(title);
    tile.label("lbl_state").setText(state);
    tile.image("img_build")
        .setPicture(opens.kind == BuildingKind::Hall     ? hallPicture
                    : opens.kind == BuildingKind::Statue ? statuePicture
                                                         : catapultPicture);
    tile.node("pnl_bar").setVisible(percent.has_value());
    if (percent) {
        tile.progress("bar_build").setPercent(*percent);
        tile.label("lbl_percent").setText(tr("{1}%", percentText(*percent)));
    }
    tile.label("lbl_count").setText(count);
    tile.node("lbl_count").setVisible(!count.empty());
    Button& button = tile.button("btn_tile");
    button.setTitle(donating ? tr("捐献") : tr("查看"));
    // The route is captured by value, so a tile opens with the records as they were when it was
    // built. This is why changed records need a call to initModels before the next click.
    onClick(button, [this, opens] { showDialog(opens); });
}

// One building's donations

ClubDonate::ClubDonate(GameParts& game) : Dialog(game.kit, "res/ui/club_donate.json"), game_(game) {
    // The numbers 1 to 3 stand for food, wood and iron. They are sent with the donation and later
    // choose the toast, so they have to keep to the order of resourceNames.
    onClick("btn_food", [this] { donate(1); });
    onClick("btn_wood", [this] { donate(2); });
    onClick("btn_iron", [this] { donate(3); });
    onClick("btn_start", [this] { start(); });
    onClick("btn_set", [this] { act(); });
    onClick("btn_CD", [this] { clearCooldown(); });
    // The hall's level is handed to the level picker along with the present choice. The chosen
    // level is kept in startm_, at least 1, because start() sends that field as the level to
    // build.
    onClick("btn_change", [this] {
        showDialog(route::ThroneMangonelLv{
            .hallLevel = halllv_, .level = startm_, .onChosen = {lifetime, [this](int chosen) {
                                                                     startm_ = std::max(1, chosen);
                                                                     setStartMInfo(startm_);
                                                                 }}});
    });
    every(1, root(), [this] { tick(); });
}

// Null when the grid isn't open, so callers test the result. The reply handlers look the grid up
// again instead of keeping a pointer from before the request, as it may have been closed
// meanwhile.
ClubStatues* ClubDonate::grid() const {
    return kit.dialogs.find<ClubStatues>();
}

// A player without a guild counts as not leading one.
bool ClubDonate::isLeader() const {
    return game_.guild.myclub && game_.guild.myclub->post == Post::Leader;
}

void ClubDonate::onShow(const route::ClubDonate& args) {
    detail_ = args;
    const bool catapult = args.kind == BuildingKind::Mangonel;
    ui.node("btn_start").setVisible(isLeader());
    ui.button("btn_start").setTitle(catapult ? tr("开启捐献") : tr("开始建设"));
    const std::string name = grid() ? grid()->statueName() : "";
    ui.label("lbl_title")
        .setText(args.kind == BuildingKind::Statue ? tr("{1}的雕像", name)
                 : catapult                        ? tr("投石机")
                                                   : tr("公会大厅"));
    // An unopened catapult tile has level 0, which becomes 1 here so that the opening panel has a
    // row to show. The hall and the statues don't use this field.
    startm_ = std::max(1, args.tile.level);
    const ClubStatues* parent = grid();
    // The grid is asked first because a route made for a statue or a catapult leaves its hall
    // record at the defaults, and its level there would not be the real one.
    halllv_ = parent ? parent->hall().buildlv : args.hall.buildlv;
    cdtime_ = parent ? parent->cooldown() : 0;
    showDetail();
}

// A catapult's level is the one being built or chosen, held in startm_. For the hall and the
// statues it is the level already reached, which makes the donations go to the one above.
int ClubDonate::level() const {
    switch (detail_.kind) {
    case BuildingKind::Statue: return detail_.statue.statue;
    case BuildingKind::Hall: return detail_.hall.buildlv;
    case BuildingKind::Mangonel: return startm_;
    }
    return 0;
}

// Draws from detail_, startm_ and cdtime_, so those have to be up to date before the call. It sets
// able_ before it calls setBottomV, which relies on it.
void ClubDonate::showDetail() {
    const BuildingKind kind = detail_.kind;
    const bool catapult = kind == BuildingKind::Mangonel;
    const int now = level();
    const int building = kind == BuildingKind::Statue ? detail_.statue.building : detail_.hall.building;
    // True when there is nothing more to donate. A catapult goes by its tile's state; the others
    // are done when their needs are met or when they stand at level 15, where no next level
    // exists.
    able_ = catapult ? detail_.tile.state == CatapultTile::Finished
                     : building == ClubStatueEntry::Complete || now >= topLevel;

    ui.label("lbl_cd").setText(timeFormatNumber(cdtime_));
    ui.node("lbl_cd").setVisible(cdtime_ > 0);
    ui.image("img_build")
        .setPicture(kind == BuildingKind::Hall     ? hallPicture
                    : kind == BuildingKind::Statue ? statuePicture
                                                   : catapultPicture);
    // The hall and the statues say what they give in their effect panel.
    ui.label("lbl_intro").setText(catapult ? tr("投石机建造完成后可安放在公会的炮台上攻击敌人") : "");

    ui.label("lbl_lv_now").setText("Lv." + toText(now));
    ui.node("pnl_effect").setVisible(!catapult);
    ui.node("pnl_catapult").setVisible(catapult);
    if (catapult) {
        const Value& row = catapultRow(game_, startm_);
        ui.label("lbl_attack").setText(tr("{1}秒", row["attack"].text()));
        const bool opening = detail_.tile.state == CatapultTile::NotOpened;
        ui.node("pnl_tostart").setVisible(opening);
        ui.node("pnl_start_catapult").setVisible(true);
        ui.node("lbl_start_note").setVisible(false);
        ui.node("pnl_onbuilding").setVisible(!opening);
        if (opening) setStartMInfo(startm_);
        // The catapult's own row holds its needs. Once it is finished, able_ makes the three bars
        // full and their buttons disabled.
        showResources(row, able_);
        ui.node("btn_change").setVisible(opening && isLeader());
        for (const char* name : {"lbl_lv_next", "img_arrow"}) ui.node(name).setVisible(false);
    } else {
        // At level 15 the row for level 16 is clamped to row 15, so both references lead to the
        // same row, and the top flag is what tells the panels that there is no next level.
        const bool top = now >= topLevel;
        const Value& current = kind == BuildingKind::Hall ? hallRow(game_, now) : statueRow(game_, now);
        const Value& next = kind == BuildingKind::Hall ? hallRow(game_, now + 1) : statueRow(game_, now + 1);
        ui.node("pnl_tostart").setVisible(building == ClubStatueEntry::NotOpened);
        ui.node("pnl_start_catapult").setVisible(false);
        ui.node("lbl_start_note").setVisible(true);
        ui.node("pnl_onbuilding").setVisible(building != ClubStatueEntry::NotOpened);
        ui.node("btn_change").setVisible(false);
        ui.label("lbl_lv_next").setText("Lv." + toText(now + 1));
        // Row lookup would clamp level 0 to row 1 and show its gains as if they had been reached.
        // An empty value is passed instead, which showNextForm takes as the state before the first
        // level.
        showNextForm(now == 0 ? Value() : current, next, top);
        showResources(next, top);
    }
    setBottomV();
}

void ClubDonate::showNextForm(const Value& now, const Value& next, bool top) {
    const bool hall = detail_.kind == BuildingKind::Hall;
    ui.label("lbl_cap1").setText(hall ? tr("公会成员：") : tr("会长增益："));
    ui.label("lbl_cap1b").setText(hall ? tr("上限:") : tr("世界攻击:"));
    ui.label("lbl_cap2").setText(hall ? tr("公会帮助：") : tr("膜拜奖励："));
    ui.label("lbl_cap2b").setText(hall ? tr("上限:") : tr("经验:"));
    ui.label("lbl_line1").setText(hall ? tr("公会大厅能增加") : tr("雕像能为会长带来增益"));
    ui.label("lbl_line2").setText(hall ? tr("公会成员上限和公会帮助上限") : tr("其他玩家膜拜雕像获得经验"));
    // Turns a row into the two texts of the panel. An absent row gives the values before any
    // level: 20 members and 10 helps for the hall, zeros for a statue. A stored atkadd of 500 is
    // shown as 5 percent, and the worship reward grows with the player's level: 30 at level 12
    // gives 360.
    const auto values = [this, hall](const Value& row) -> std::pair<std::string, std::string> {
        if (row.isAbsent()) return hall ? std::pair{"20", "10"} : std::pair{"0", "0"};
        if (hall) return {row["maxmember"].text(), row["maxhelp"].text()};
        return {tr("+{1}%", row["atkadd"].number() / 100), toText(row["prayget"].whole() * game_.user.ulv)};
    };
    const auto [now1, now2] = values(now);
    ui.label("lbl_now1").setText(now1);
    ui.label("lbl_now2").setText(now2);
    const auto [next1, next2] = values(top ? now : next);
    ui.label("lbl_next1").setText(next1);
    ui.label("lbl_next2").setText(next2);
    for (const char* name : {"lbl_lv_next", "lbl_next1", "lbl_next2", "img_arrow"})
        ui.node(name).setVisible(!top);
}

// The need is the row being collected for. The top flag replaces the figures with full bars; a
// hall that has met its needs below level 15 still shows its real amounts.
void ClubDonate::showResources(const Value& need, bool top) {
    const bool catapult = detail_.kind == BuildingKind::Mangonel;
    const std::array<Amount, 3> donated = detail_.kind == BuildingKind::Statue ? donatedOf(detail_.statue)
                                          : catapult                           ? donatedOf(detail_.catapult)
                                                                               : donatedOf(detail_.hall);
    for (std::size_t r = 0; r < 3; ++r) {
        const std::string resource = resourceNames[r];
        const Amount needed = need[resource].whole();
        Button& button = ui.button("btn_" + resource);
        if (top) {
            ui.label("lbl_" + resource).setText("Max/Max");
            ui.progress("bar_" + resource).setPercent(100);
            ui.label("lbl_once_" + resource).setText(tr("已达上限"));
            button.setEnabled(false);
            continue;
        }
        ui.label("lbl_" + resource).setText(toText(donated[r]) + "/" + toText(needed));
        ui.progress("bar_" + resource).setPercent(works::percentOf(donated[r], needed));
        // A catapult row has a single "once" amount for the three resources, while hall and statue
        // rows have one for each, such as "foodonce".
        ui.label("lbl_once_" + resource)
            .setText(catapult ? need["once"].text() : need[resource + "once"].text());
        // A resource that has reached its need closes by itself: at 500 of 500 food its button is
        // off, while wood at 300 of 500 can still be given.
        button.setEnabled(donated[r] < needed);
    }
}

// Fills the opening panel alone and leaves startm_ as it is; the caller stores the choice.
void ClubDonate::setStartMInfo(int chosen) {
    const Value& row = catapultRow(game_, std::max(chosen, 1));
    ui.label("lbl_startm").setText(tr("{1}级投石机", chosen));
    ui.label("lbl_start_attack").setText(tr("{1}秒", row["attack"].text()));
    ui.label("lbl_start_food").setText(row["food"].text());
    ui.label("lbl_start_wood").setText(row["wood"].text());
    ui.label("lbl_start_iron").setText(row["iron"].text());
}

// Chooses what the foot of the dialog offers: an action or a note when donations are done,
// otherwise the donation panel or the button that clears the cooldown. It runs each second from
// tick, so it reads just the fields and sends nothing.
void ClubDonate::setBottomV() {
    Button& action = ui.button("btn_set");
    Label& note = ui.label("lbl_msee");
    if (able_) {
        ui.node("btn_CD").setVisible(false);
        ui.node("pnl_donate").setVisible(false);
        const bool catapult = detail_.kind == BuildingKind::Mangonel;
        // A finished catapult has no action here, so even the leader gets the note. For the hall
        // and the statues the leader gets the button and the others the note.
        const bool acts = isLeader() && !catapult;
        action.setVisible(acts);
        note.setVisible(!acts);
        // The same test as in act(), which decides what the button does. The two have to agree, or
        // the title would name a different action.
        const bool unplaced = detail_.kind == BuildingKind::Statue && !detail_.statue.placed();
        if (catapult) {
            note.setText(tr("投石机建造已完成"));
        } else if (unplaced) {
            note.setText(tr("建造完成，请等待会长安放建筑"));
            action.setTitle(tr("安放"));
        } else {
            note.setText(tr("建造完成，请等待会长升级建筑"));
            action.setTitle(tr("升级"));
        }
        return;
    }
    action.setVisible(false);
    note.setVisible(false);
    // A shorter cooldown still lets the player donate. At 14400 seconds the panel is replaced by
    // the clearing button; one tick later, at 14399, the panel returns.
    const bool cooling = cdtime_ >= cooldownLimit;
    ui.node("btn_CD").setVisible(cooling);
    ui.node("pnl_donate").setVisible(!cooling);
}

// The label is touched just while the cooldown runs, and is hidden on the tick that reaches zero.
// The foot is refreshed on every tick, so the donation panel comes back without a redraw of the
// whole dialog.
void ClubDonate::tick() {
    if (cdtime_ > 0) {
        cdtime_ = std::max(0.0, cdtime_ - 1);
        ui.label("lbl_cd").setText(timeFormatNumber(cdtime_));
        ui.node("lbl_cd").setVisible(cdtime_ > 0);
    }
    setBottomV();
}

// Donating

void ClubDonate::donate(int resource) {
    // A statue has to be named by its order, while the hall and the catapult are sent with the
    // resource alone. The three replies differ in type but end in the same donated template.
    switch (detail_.kind) {
    case BuildingKind::Statue:
        return requestAlert<works::DonateStatue>(
            {detail_.statue.order, resource},
            [this, resource](const works::DonateStatue& done) { donated(done, resource); });
    case BuildingKind::Hall:
        return requestAlert<works::DonateHall>(
            {resource}, [this, resource](const works::DonateHall& done) { donated(done, resource); });
    case BuildingKind::Mangonel:
        return requestAlert<works::DonateCatapult>(
            {resource}, [this, resource](const works::DonateCatapult& done) { donated(done, resource); });
    }
}

// Handles the three kinds of reply: the shared part takes over contribution and cooldown, and the
// branch chosen at compile time stores the building. The records go to this dialog and to the grid
// before either is redrawn.
template <class Donation>
void ClubDonate::donated(const Donation& donation, int resource) {
    static constexpr const char* toasts[] = {"粮食-{1},贡献+{2}", "木材-{1},贡献+{2}", "铁矿-{1},贡献+{2}"};
    // The clamp keeps the index within the three texts: resource 1 takes index 0 and resource 3
    // takes index 2.
    toast(tr(toasts[std::clamp(resource, 1, 3) - 1], donation.taken, donation.contribution));
    if (game_.guild.myclub) game_.guild.myclub->donate += donation.contribution;
    if (kit.screens.getCurUIName() == route::ClubMember::name) game_.guild.donate += donation.contribution;
    cdtime_ = donation.cooldown;
    ClubStatues* parent = grid();
    if (parent) parent->setCooldown(donation.cooldown);
    if constexpr (std::same_as<Donation, works::DonateStatue>) {
        // The reply brings the whole list of statues. The shown one is picked out by its order and
        // its state worked out anew, since this donation may have met the last need; if it isn't
        // in the list, the old copy stays.
        if (const ClubStatueEntry* shown = findStatue(donation.building, detail_.statue.order)) {
            detail_.statue = *shown;
            detail_.statue.building = statueBuilding(game_, detail_.statue);
        }
        if (parent) parent->setStatues(donation.building);
    } else if constexpr (std::same_as<Donation, works::DonateHall>) {
        detail_.hall = donation.building;
        detail_.hall.building = hallBuilding(game_, detail_.hall);
        if (parent) parent->setHall(donation.building);
    } else {
        // Just the three amounts are taken over here, so the level and the finished counts in this
        // dialog stay as they were. The grid receives the whole record from the reply.
        detail_.catapult.food = donation.building.food;
        detail_.catapult.wood = donation.building.wood;
        detail_.catapult.iron = donation.building.iron;
        detail_.tile.state = donation.finished ? CatapultTile::Finished : CatapultTile::Collecting;
        if (parent) {
            parent->setCatapult(donation.building);
            parent->setTile(detail_.which, detail_.tile);
        }
    }
    showDetail();
    if (parent) parent->initModels();
}

void ClubDonate::start() {
    if (detail_.kind == BuildingKind::Mangonel) {
        // The level is captured when the request is sent, so the record takes the level that was
        // asked for even if the player picks another before the reply.
        return requestAlert<works::BuildCatapult>({startm_},
                                                  [this, chosen = startm_](const works::BuildCatapult&) {
                                                      detail_.catapult.buildlv = chosen;
                                                      detail_.tile = {CatapultTile::Collecting, chosen};
                                                      if (ClubStatues* parent = grid()) {
                                                          ClubCatapultRecord record = detail_.catapult;
                                                          parent->setCatapult(record);
                                                          parent->setTile(detail_.which, detail_.tile);
                                                      }
                                                      showDetail();
                                                      if (ClubStatues* parent = grid()) parent->initModels();
                                                  });
    }
    // The hall can't be started, since it has no unopened state, so the button does nothing for
    // it.
    if (detail_.kind != BuildingKind::Statue) return;
    requestAlert<works::StartStatue>({detail_.statue.order}, [this](const works::StartStatue& started) {
        if (const ClubStatueEntry* shown = findStatue(started.statues, detail_.statue.order))
            detail_.statue = *shown;
        detail_.statue.building = ClubStatueEntry::Collecting;
        cdtime_ = started.cooldown;
        if (ClubStatues* parent = grid()) {
            parent->setStatues(started.statues);
            parent->setCooldown(started.cooldown);
        }
        showDetail();
        if (ClubStatues* parent = grid()) parent->initModels();
    });
}

// A finished statue has to be placed on the map before it can be upgraded; the hall goes straight
// to the upgrade.
void ClubDonate::act() {
    if (detail_.kind == BuildingKind::Statue && !detail_.statue.placed()) return place();
    upgrade();
}

void ClubDonate::upgrade() {
    // The common ending of both upgrades. It has to run after the new records are stored, because
    // it redraws the dialog and the grid from them.
    const auto upgraded = [this] {
        showDetail();
        if (ClubStatues* parent = grid()) parent->initModels();
        toast(tr("升级成功"));
    };
    if (detail_.kind == BuildingKind::Statue) {
        return requestAlert<works::UpgradeStatue>(
            {detail_.statue.order}, [this, upgraded](const auto& raised) {
                if (const ClubStatueEntry* shown = findStatue(raised.statues, detail_.statue.order))
                    detail_.statue = *shown;
                detail_.statue.building = ClubStatueEntry::Collecting;
                if (ClubStatues* parent = grid()) parent->setStatues(raised.statues);
                upgraded();
            });
    }
    requestAlert<works::UpgradeHall>({}, [this, upgraded](const works::UpgradeHall& raised) {
        // Collecting is set directly, as donations for the following level begin now. If the
        // upgrade reached level 15, showDetail still treats the building as done, because it tests
        // the level too.
        detail_.hall = raised.hall;
        detail_.hall.building = ClubStatueEntry::Collecting;
        if (ClubStatues* parent = grid()) parent->setHall(raised.hall);
        upgraded();
    });
}

// Leaves the guild dialogs and opens the map in placing mode. The manor and the marches are
// requested one after the other, because the map's route needs both.
void ClubDonate::place() {
    const ClubStatueEntry statue = detail_.statue;
    close();
    kit.dialogs.closeDialog(route::ClubStatues::name);
    requestAlert<MyManor>({}, [this, statue](const MyManor& manor) {
        // Without a built manor there is no map to place the statue from, so the player is taken
        // to the manor's own screen and the marches aren't requested.
        if (!manor.home.isBuilt()) return switchTo(route::ThroneMy{manor.home});
        game_.user.throneRes =
            ThroneRes{manor.home.manor.food, manor.home.manor.wood, manor.home.manor.iron, true};
        // The manor is copied into the second handler, because the first reply is passed by
        // reference and need not outlive its own handler.
        requestAlert<OwnMarches>({}, [this, statue, home = manor.home.manor](const OwnMarches& lines) {
            switchTo(
                route::ThroneMap{.marches = lines.marches,
                                 .manor = home,
                                 .guideFlag = false,
                                 .placing = route::ThroneMap::Placing{statue.order, {statue.x, statue.y}}});
            if (game_.user.ulv < taskBarLevel) game_.services.get<CampaignService>().refreshtask();
        });
    });
}

void ClubDonate::clearCooldown() {
    // Nothing changes until the request succeeds: then both countdowns are set to zero, the
    // diamonds are taken off and the redraw brings back the donation panel.
    alertYesNo({.title = tr("消除冷却"), .message = tr("确定200钻石消除建设冷却时间吗？"), .onYes = [this] {
                    requestAlert<works::CancelCooldown>({}, [this](const works::CancelCooldown&) {
                        cdtime_ = 0;
                        if (ClubStatues* parent = grid()) parent->setCooldown(0);
                        game_.ledger.addUserUg(-clearPrice);
                        showDetail();
                        toast(tr("冷却时间已消除"));
                    });
                }});
}

// The donors

ClubDonateRank::ClubDonateRank(GameParts& game)
    : Dialog(game.kit, "res/ui/Club_donateRank.json"), game_(game) {
    ui.list("list_rank").setModel(kit.engine.layouts.load("res/ui/Club_donateRank_item.json"));
    onClick("btn_close2", [this] { close(); });
}

void ClubDonateRank::onShow(const route::ClubDonateRank& args) {
    setRankList(args.members);
}

// The rank is the place in the list, so the members have to arrive already sorted by donation.
// Equal amounts still get different ranks.
void ClubDonateRank::setRankList(const std::vector<ClubMemberEntry>& members) {
    static constexpr Color podium[] = {{255, 205, 0}, {255, 0, 255}, {0, 204, 255}};
    static constexpr std::size_t leastRows = 8;
    ListView& list = ui.list("list_rank");
    list.clear();
    // These stand when the player isn't among the members; the loop replaces them on finding the
    // player's own uid.
    ui.label("lbl_myrank").setText(tr("我的排名 : ") + "-");
    ui.label("lbl_mydonate").setText(tr("已捐献 : ") + "0");
    // Short lists are filled up to eight rows: three members give five empty rows, and twelve
    // members give twelve rows with none empty.
    for (std::size_t at = 0; at < std::max(members.size(), leastRows); ++at) {
        const Ui row(list.addRow());
        const bool filled = at < members.size();
        for (const char* name : {"lbl_rank", "lbl_post", "lbl_money", "lbl_who"})
            row.node(name).setVisible(filled);
        // An empty row holds its place in the list but draws nothing, not even its frame.
        if (!filled) {
            row.panel("pnl_row").setPicture("");
            continue;
        }
        const ClubMemberEntry& member = members[at];
        const Amount rank = static_cast<Amount>(at + 1);
        row.label("lbl_rank").setText(toText(rank));
        row.label("lbl_post").setText(tr(postName(member.post)));
        row.label("lbl_money").setText(toText(member.clbmoney));
        row.label("lbl_who").setText("Lv." + toText(member.ulv) + " " + member.uname);
        // The first three places have a colour of their own, and later rows keep the colour of the
        // layout.
        if (at < std::size(podium)) {
            for (const char* name : {"lbl_rank", "lbl_post", "lbl_money", "lbl_who"})
                row.label(name).setColor(podium[at]);
        }
        if (member.uid != game_.user.uid) continue;
        ui.label("lbl_myrank").setText(tr("我的排名 : ") + toText(rank));
        ui.label("lbl_mydonate").setText(tr("已捐献 : ") + toText(member.clbmoney));
    }
    list.layoutNow();
    list.scrollToTop();
}

} // namespace ember
