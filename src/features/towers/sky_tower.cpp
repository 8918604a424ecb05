/*
 * Shows one floor of the Sky Tower at a time and starts fights for it. The progress from the
 * server gives a frontier for each difficulty, the floor to be beaten next, and the shown floor is
 * compared with it to decide whether it can be fought. tlv_ and tid_ hold the chosen difficulty
 * and floor; they are set when the first progress arrives and then follow the arrows, the
 * difficulty buttons and victories. Until that progress is there, the actions that need it return
 * or refuse.
 */
#include "features/towers/sky_tower.h"

#include "battle/role_pictures.h"
#include "contracts/campaign.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "contracts/suits.h"
#include "contracts/tutorials.h"
#include "features/towers/commands.h"
#include "model/config_data.h"
#include "model/gates.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr double bossScale = 0.7;

// The last three digits are the floor: 2015 gives 15, and an id of 0 gives 0, which means no floor
// is open.
int floorOf(Amount tid) {
    return static_cast<int>(tid % 1000);
}

std::string difficultyName(const Lang& tr, int tlv) {
    constexpr std::array names{"普通难度", "困难难度", "噩梦难度"};
    // Difficulties count from 1, so 2 reads index 1; a value outside 1 to 3 gives an empty name.
    return tlv >= 1 && tlv <= 3 ? tr(names.at(static_cast<std::size_t>(tlv - 1))) : "";
}

} // namespace

SkyTowerScreen::SkyTowerScreen(GameParts& game) : Screen(game.kit, "res/ui/sky-tower.json"), game_(game) {
    for (const auto& [tid, row] : game_.tables.cfgTower) {
        // A new difficulty starts at 0, so its first row sets the maximum, and the rows may come
        // in any order.
        Amount& highest = cfgmax_[row["tlv"].integer()];
        highest = std::max(highest, tid);
    }
    for (const char* text : {"lbl_bosszhanli", "Label_name", "lbl_char", "lbl_name", "lbl_flood", "lbl_over"})
        ui.label(text).setText("");
    for (int lock = 1; lock <= PvtInfo::difficulties; ++lock)
        ui.node("Img_lock" + toText(lock)).setVisible(true);

    onClick("btn_began", [this] { challenge(); });
    onClick("btn_left", [this] { step(-1); });
    onClick("btn_right", [this] { step(1); });
    for (int difficulty = 1; difficulty <= PvtInfo::difficulties; ++difficulty)
        onClick("btn_difficulty_" + toText(difficulty), [this, difficulty] { switchDifficulty(difficulty); });
    onClick("btn_saodang", [this] { sweep(); });
    onClick("btn_help", [this] { showDialog(route::HelpDialog{"helpTower"}); });
    onClick("btn_newsuit", [this] {
        if (game_.passes(gate::suit)) showDialog(route::EquipSuitSelect{});
    });
    onClick("btn_caution",
            [this] { ui.node("img_caution").setVisible(!ui.node("img_caution").isVisible()); });
    onClick(
        root(), [this] { ui.node("img_caution").setVisible(false); }, "");
}

void SkyTowerScreen::onShow(const route::SkyTower& args) {
    boss_.reset();
    type_ = args.opening.difficulties;
    warm_ = args.opening.lockedText;
    // Progress handed over by the caller serves until the answer to getTowerInfo replaces it;
    // without it the last known progress is kept.
    if (args.progress) myinfo_ = args.progress;
    getTowerInfo();
}

void SkyTowerScreen::getTowerInfo() {
    requestAlert<towers::FirstKills>({}, [this](const towers::FirstKills& kills) { rank_ = kills.names; });
    // This reply redraws the floor, while the one above only stores the names that showFloor looks
    // up.
    requestAlert<TowerProgress>({}, [this](const TowerProgress& progress) { readPvtInfo(progress.info); });
}

void SkyTowerScreen::readPvtInfo(const PvtInfo& info) {
    myinfo_ = info;
    ui.button("btn_saodang").setTitle(tr("扫荡"));
    // A floor is chosen only while none is set. Later answers, such as those after a fight, keep
    // the floor that the player is looking at.
    if (tid_ == 0 || tlv_ == 0) chooseFloor();
    showFloor(tid_);
    for (int difficulty = PvtInfo::difficulties; difficulty >= 1; --difficulty) {
        // A lock goes away only if the player has reached the difficulty, the opening allows it
        // and the screen has it.
        if (floorOf(info.frontier(difficulty)) > 0 && type_ >= difficulty && hasDifficulty(difficulty))
            ui.node("Img_lock" + toText(difficulty)).setVisible(false);
    }
}

void SkyTowerScreen::chooseFloor() {
    tlv_ = 1;
    // Searches from the hardest down and stops at the first one that is open. Difficulty 1 is not
    // tested, as it is the fallback. The progress must be set before, which readPvtInfo does.
    for (int difficulty = PvtInfo::difficulties; difficulty > 1; --difficulty) {
        if (floorOf(myinfo_->frontier(difficulty)) > 0 && hasDifficulty(difficulty)) {
            tlv_ = difficulty;
            break;
        }
    }
    tid_ = reachable(tlv_);
}

Amount SkyTowerScreen::reachable(int difficulty) const {
    const Amount frontier = myinfo_ ? myinfo_->frontier(difficulty) : 0;
    const auto highest = cfgmax_.find(difficulty);
    // The frontier can lie past the last configured floor: with a frontier of 1051 and a highest
    // row of 1050 the result is 1050, which has a row to show. Without progress the result is 0.
    return highest != cfgmax_.end() ? std::min(frontier, highest->second) : frontier;
}

void SkyTowerScreen::showFloor(Amount tid) {
    // The old figure is dropped first, so it does not stay when the new floor has no row or no
    // picture.
    boss_.reset();
    showArrows(tid);
    const Value* row = game_.tables.cfgTower.lookup(tid);
    if (!row || !myinfo_) return; // the texts keep the last floor's
    // With a frontier of 1005, floor 1004 is marked as beaten, 1005 shows the fight button, and
    // 1006 asks for the floor below it first.
    const Amount frontier = myinfo_->frontier(tlv_);
    ui.node("btn_began").setVisible(tid == frontier);
    ui.node("lbl_over").setVisible(tid != frontier);
    ui.label("lbl_over").setText(tid > frontier ? tr("需先挑战上层") : tr("已击杀"));
    ui.label("lbl_bosszhanli").setText((*row)["zhanli"].text());
    ui.label("Label_name").setText(tr("{1}F {2}", floorOf(tid), (*row)["name"].text()));
    ui.label("lbl_char").setText((*row)["tips"].text());
    const auto first = rank_.find(tid);
    ui.label("lbl_name").setText(first != rank_.end() ? first->second : "");
    ui.label("lbl_flood").setText(tr("难度:{1}", difficultyName(tr, (*row)["tlv"].integer())));

    const int picture = (*row)["picindex"].integer();
    if (!battle::hasPicture(picture)) return;
    boss_ =
        std::make_unique<battle::Role>(kit.stage, battle::Side::Player,
                                       battle::RoleData{.name = (*row)["name"].text(), .picIndex = picture});
    boss_->addToScene(ui.node("pnl_boss"));
    boss_->setFigureScale(bossScale);
    boss_->showIdleAnimation();
}

void SkyTowerScreen::showArrows(Amount tid) {
    for (int difficulty = 1; difficulty <= PvtInfo::difficulties; ++difficulty)
        ui.button("btn_difficulty_" + toText(difficulty)).setSelected(difficulty == tlv_);
    ui.node("btn_left").setVisible(floorOf(tid) > 1);
    ui.node("btn_right").setVisible(floorOf(tid) < maxtid);
}

void SkyTowerScreen::step(int floors) {
    // The limits are checked before tid_ changes, because a step past them would leave the floors
    // of this difficulty: one below 1001 is 1000, floor 0.
    if (tid_ == 0) return; // no floor is shown until the progress has come
    if (floors < 0 && floorOf(tid_) <= 1) return toast(tr("没有比当前Boss更低的Boss了"));
    if (floors > 0 && floorOf(tid_) >= maxtid) return toast(tr("你已经看到了人生的巅峰(￣д￣;)"));
    tid_ += floors;
    showFloor(tid_);
}

void SkyTowerScreen::switchDifficulty(int difficulty) {
    if (!hasDifficulty(difficulty)) return toast(tr("暂未开启"));
    // The checks go from the general to the personal: whether the difficulty exists, whether it is
    // open, and whether the player has reached it. The choice changes only after all three.
    if (type_ < difficulty) return toast(warm_);
    if (!myinfo_ || floorOf(myinfo_->frontier(difficulty)) == 0) return toast(tr("您尚未开启本难度"));
    tlv_ = difficulty;
    tid_ = reachable(difficulty);
    showFloor(tid_);
}

void SkyTowerScreen::sweep() {
    if (!myinfo_) return;
    // A frontier on floor 1 means that floor is still to be beaten, so a sweep needs floor 2 or
    // higher on some difficulty.
    const bool nothingBeaten = floorOf(myinfo_->frontier(3)) <= 1 && floorOf(myinfo_->frontier(2)) <= 1 &&
                               floorOf(myinfo_->frontier(1)) == 1;
    if (nothingBeaten) return toast(tr("击败至少一个BOSS后才可扫荡"));
    showDialog(route::QuickBattle{route::QuickBattle::Mode::Elite, *myinfo_});
}

void SkyTowerScreen::challenge() {
    game_.services.get<FightService>().start(
        lifetime, {.type = battle::BattleType::Pvt, .mapId = static_cast<int>(tid_)},
        {[this] { root().setVisible(false); },
         [this](const std::optional<battle::ResultData>& result) {
             // A fight that ends without a result counts as not won.
             afterFight(result && result->result == battle::BattleResult::Win);
         }});
}

void SkyTowerScreen::afterFight(bool won) {
    // Moves on only if the frontier itself was beaten and a higher floor exists: a win on 1005
    // shows 1006. This must be done here, because readPvtInfo keeps a chosen floor.
    if (won && myinfo_ && tid_ == myinfo_->frontier(tlv_) && floorOf(tid_) < maxtid) {
        showFloor(++tid_);
        if (game_.user.isGuiding2) {
            game_.services.get<CampaignService>().refreshtask();
            game_.user.isGuiding2 = false;
        }
    }
    root().setVisible(isCurrent());
    // The local progress still has the old frontier, and this fetches the new one, which brings
    // the fight button back on the next floor.
    getTowerInfo();
}

} // namespace ember
