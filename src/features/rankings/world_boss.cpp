/*
 * Presents the chain's current boss from a MyBossInfo record: the route brings the first one, and
 * the end of a fight requests a newer one. showBoss fills the labels and the figure from a record
 * and keeps its score, which is the measure for the next fight's message. The damage ranking and
 * the list of fights are requested anew on each click and open as dialogs.
 */
#include "features/rankings/world_boss.h"

#include "battle/role_pictures.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "features/rankings/commands.h"
#include "model/config_data.h"
#include "model/fixed_tables.h"
#include "model/user.h"

namespace ember {
namespace {

/// The chain's bosses wear the figures of the last campaign bosses.
constexpr int firstFigureMap = 90;
constexpr double bossFigureScale = 1.1;

} // namespace

// Ids count from 1 and the table from 0, so id 3 reads entry 2. showBoss takes the empty name of
// an id outside the chain as the sign that every boss is dead.
std::string worldBossName(int id) {
    if (id < 1 || id > world_boss::bosses) return "";
    return std::string(cfgWorldbossName[static_cast<std::size_t>(id - 1)]);
}

WorldBossScreen::WorldBossScreen(GameParts& game) : Screen(game.kit, "res/ui/world_boss.json"), game_(game) {
    onClick("btn_rank", [this] {
        requestAlert<rankings::DamageRanking>({}, [this](const rankings::DamageRanking& list) {
            showDialog(route::PvpRank{"worldboss", list.entries});
        });
    });
    onClick("btn_hero", [this] {
        requestAlert<rankings::BossFights>({}, [this](const rankings::BossFights& fights) {
            showDialog(route::CvcReplay{fights.fights, 6});
        });
    });
    onClick("btn_challenge", [this] { challenge(); });
}

void WorldBossScreen::onShow(const route::WorldBoss& args) {
    showBoss(args.boss);
}

void WorldBossScreen::showBoss(const MyBossInfo& boss) {
    harm_ = boss.score;
    ui.label("lbl_historyharm").setText(toText(boss.score));
    ui.label("lbl_myrank").setText(toText(boss.index));
    const std::string name = worldBossName(boss.id);
    ui.label("lbl_bossName").setText(name.empty() ? tr("已全部被击杀") : tr(name));
    ui.label("lbl_bosslv").setText(name.empty() ? "??????" : toText(boss.lv));
    ui.label("lbl_bosszhanli").setText(name.empty() ? "??????" : toText(boss.zhanli));
    showFigure(name.empty() ? 0 : boss.id);
}

void WorldBossScreen::showFigure(int id) {
    // The same boss keeps its figure. A boss without a picture leaves figure_ null, so it is
    // looked up again on the next call; id 0 needs no figure.
    if (id == figureOf_ && (figure_ || id == 0)) return;
    figureOf_ = id;
    if (figure_) figure_->removeFromScene();
    figure_.reset();
    if (id == 0) return;
    // Boss 1 takes the row of map 91, boss 10 that of map 100.
    const Value& row = game_.tables.cfgBoss.checked(firstFigureMap + id);
    const int picture = row["picindex"].integer();
    if (!battle::hasPicture(picture)) return;
    figure_ = std::make_unique<battle::Role>(
        kit.stage, battle::Side::Enemy,
        battle::RoleData{.name = worldBossName(id), .isBoss = true, .picIndex = picture});
    figure_->addToScene(ui.node("pnl_boss"));
    figure_->setFigureScale(bossFigureScale);
    figure_->showIdleAnimation();
}

void WorldBossScreen::challenge() {
    // The screen hides once the fight starts and comes back in fought, with or without a result.
    game_.services.get<FightService>().start(
        lifetime, {.type = battle::BattleType::PvWb, .mapId = game_.user.mapid},
        {[this] { root().setVisible(false); },
         [this](const std::optional<battle::ResultData>& result) { fought(result); }});
}

void WorldBossScreen::fought(const std::optional<battle::ResultData>& result) {
    root().setVisible(true);
    // A fight that ended in an error counts as lost.
    const bool won = result && result->result == battle::BattleResult::Win;
    requestAlert<MyBossInfo>({}, [this, won](const MyBossInfo& now) {
        // Must run before showBoss, which overwrites the harm_ that the new score is compared
        // with.
        announce(won, now);
        showBoss(now);
    });
}

void WorldBossScreen::announce(bool won, const MyBossInfo& now) {
    // After a win the record already holds the next boss, so the beaten one is a step back: id 4
    // now means that boss 3 fell.
    if (won) return toast(tr("恭喜你战胜了{1}", tr(worldBossName(now.id - 1))));
    toast(now.score > harm_ ? tr("恭喜你刷新了自己的历史最大伤害") : tr("很遗憾没能超过你的历史最大伤害"));
}

} // namespace ember
