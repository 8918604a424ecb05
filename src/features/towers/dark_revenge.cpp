/*
 * Shows the players who took keys in the Dark Tower and lets the user fight them for revenge. A
 * click on a row's button checks the stamina of the tower's screen and starts a fight; its end
 * leads to afterFight, which asks for a fresh list and books keys and stamina on that screen. The
 * screen is held by a weak reference, so it is looked up again at each use and may be gone. The
 * new list comes in through onShow, as the first one did.
 */
#include "features/towers/dark_revenge.h"

#include "contracts/challenges.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "kit/time_format.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr Amount npcUidsBelow = 10000;
constexpr Color revengeColor{199, 153, 255};

} // namespace

DarkRevenge::DarkRevenge(GameParts& game) : Dialog(game.kit, "res/ui/pvp-rank.json"), game_(game) {
    ui.label("lbl_title").setText(tr("复仇列表"));
    Label& line = ui.label("Label_30");
    line.setText(tr("宝贝都被他们抢走了,勇敢地抢回来吧!"));
    line.setColor(revengeColor);
    ui.list("pvp_rank_list").setModel(kit.engine.layouts.load("res/ui/dark-tower-item.json"));
}

// Runs on opening and again after each fight. The row callback keeps its own copy of the robbers,
// because args may be a temporary, as it is in afterFight.
void DarkRevenge::onShow(const route::DarkRevenge& args) {
    screen_ = args.screen;
    ui.list("pvp_rank_list")
        .setRows(args.robbers.size(),
                 [this, robbers = args.robbers](Node& row, std::size_t at) { fillRow(row, robbers[at]); });
}

void DarkRevenge::fillRow(const Ui& row, const towers::AvengeEntry& robber) {
    kit.loadExternalTexture(row.image("img_player"), getUserHeadImg(robber.ujob, robber.sex));
    row.label("lbl_name").setText("Lv." + toText(robber.ulv) + " " + robber.uname);
    row.label("lbl_zhanli").setText(tr("战力：{1}", robber.zhanli));
    row.label("lbl_keys").setText(tr("此人身上共有{1}把钥匙", robber.keys));
    row.label("lbl_getkey").setText(tr("曾抢走我身上{1}把钥匙", robber.count));
    row.label("lbl_revenge").setText(toText(robber.buff));
    row.label("lbl_add").setText(tr("(增加{1}%攻击)", robber.buff));
    row.label("lbl_time").setText(timeAgoStr(tr, robber.ts));
    // The handlers copy the puid and not the reference to the robber, which belongs to a list that
    // the next onShow replaces.
    onClick(row.node("img_player"), [this, puid = robber.puid] { showCard(puid); });
    onClick(row.node("btn_revenge"), [this, puid = robber.puid] { revenge(puid); });
}

void DarkRevenge::showCard(Amount puid) {
    // 9999 still counts as an NPC and gets only the message; 10000 is the first uid whose card is
    // opened.
    if (puid < npcUidsBelow) return toast(tr("我是NPC,请不要点我"));
    game_.services.get<ChallengeService>().showPlayerCard(puid, "");
}

void DarkRevenge::revenge(Amount puid) {
    towers::TowerCounters* screen = screen_.get();
    if (!screen) return;
    // With no stamina left the click leads to the offer of a point, and no fight starts; the user
    // has to click again after buying.
    if (screen->nowPower() <= 0) return screen->autoToBuy();
    game_.services.get<FightService>().start(
        lifetime, {.type = battle::BattleType::AvengeKill, .mapId = game_.user.mapid, .enemyUid = puid},
        {[this] { game_.services.get<FightService>().coverDialog(root()); },
         [this](const auto& result) { afterFight(result); }});
}

void DarkRevenge::afterFight(const std::optional<battle::ResultData>& result) {
    // Sent before the result is looked at, so the list is renewed even without one. The weak
    // reference goes along because onShow overwrites screen_ with what the route carries.
    request<towers::AvengeList>({},
                                [this, screen = screen_](const towers::AvengeList& list) {
                                    onShow({list.robbers, screen});
                                },
                                {Loading::AtOnce});
    towers::TowerCounters* screen = screen_.get();
    if (!result || !screen) return; // after a fight error only the list is read again
    if (const auto told = towers::bookRevenge(tr, *screen, *result)) toast(*told);
}

namespace towers {

// Keys are booked whatever the outcome, but only a lost fight costs a point. A win with 3 keys
// adds 3 and returns the message; a loss with 0 keys adds nothing, takes one point and returns
// nullopt, so no toast appears.
std::optional<std::string> bookRevenge(const Lang& tr, TowerCounters& screen,
                                       const battle::ResultData& result) {
    const Amount keys = result.prize.darkKey;
    screen.addKeys(keys);
    if (result.result == battle::BattleResult::Lost) screen.losePower();
    if (keys > 0) return tr("复仇成功，获得{1}把钥匙", keys);
    return std::nullopt;
}

} // namespace towers

} // namespace ember
