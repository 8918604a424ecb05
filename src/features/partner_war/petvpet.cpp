/*
 * Shows the player's rank beside a list of opponents who can be scouted or fought. Data enters
 * through onShow, whether the screen is opened or reload has fetched the standing again. An attack
 * goes straight to startFight while challenges remain, and otherwise through buyPet, which carries
 * the opponent along. Diamonds are deducted locally once a purchase or scouting has been answered,
 * and a finished fight ends in a reload.
 */
#include "features/partner_war/petvpet.h"

#include "features/partner_war/commands.h"

#include "contracts/challenges.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "core/text.h"
#include "kit/list_fit.h"
#include "kit/runs.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/ledger.h"
#include "model/partners.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {
namespace {

// The questions in scout and buyPet spell these amounts out in their texts, so a change here must
// be made there too.
constexpr Amount challengePrice = 20, scoutingPrice = 10;
constexpr double nameSize = 24, rankTextSize = 22;
constexpr const char* contest = "petvpet";

} // namespace

Petvpet::Petvpet(GameParts& game) : Screen(game.kit, "res/ui/petvpet.json"), game_(game) {
    ui.list("list_opponents").setModel(kit.engine.layouts.load("res/ui/petvpet_item.json"));
    // The layout has to be settled before the height is read. It is measured once, here, before
    // refreshUI first fits the well to its rows.
    root().layoutNow();
    tallestWell_ = ui.node("pnl_opponents").size().height;
    onClick("btn_refresh", [this] { reload(); });
    onClick("btn_buy", [this] { buyPet(std::nullopt); });
    onClick("btn_rank", [this] {
        requestAlert<partner_war::WarRanking>({}, [this](const partner_war::WarRanking& ranking) {
            showDialog(route::PvpRank{contest, ranking.entries});
        });
    });
    onClick("btn_replay", [this] {
        requestAlert<partner_war::WarReplays>({}, [this](const partner_war::WarReplays& replays) {
            showDialog(route::PvpReplayList{replays.entries, contest});
        });
    });
    onClick("btn_lineup", [this] {
        requestAlert<partner_war::OwnLineUp>({}, [this](const partner_war::OwnLineUp& lineUp) {
            showDialog(route::PetOrder{lineUp.team, true});
        });
    });
}

void Petvpet::onShow(const route::Petvpet& route) {
    // Set first, because refreshMyInfo writes it into the label.
    petvNum_ = route.times;
    refreshMyInfo(route.own);
    refreshUI(route.opponents);
}

// The total power is added up from the roster on the spot, while rank and awards come from the
// standing passed in.
void Petvpet::refreshMyInfo(const WarRank& rank) {
    const User& user = game_.user;
    double power = 0;
    for (const Partner& partner : game_.roster.partnerlist) power += static_cast<double>(partner->zhanli);

    ui.label("lbl_times").setText(tr("今日剩余挑战次数： {1}", petvNum_));
    ui.in("img_me").image("item").setPicture(getUserHeadImg(user.ujob, user.usex));
    ui.rich("rich_me").setRuns(
        {rte("Lv." + toText(user.ulv) + " " + user.uname + "\n", nameSize, color::white),
         rte(tr("排名  {1} ", rank.index), rankTextSize, color::tlOrange3),
         rte(tr("佣兵总战力 {1}\n", toWhole(power)), rankTextSize, color::tlBlue3),
         rte(rewardText(rank), rankTextSize, color::tlGreen)});
}

void Petvpet::refreshUI(std::vector<WarOpponent> opponents) {
    // Taken before the list is moved into the row callback, after which opponents can no longer be
    // relied on for its size.
    const std::size_t count = opponents.size();
    ui.list("list_opponents")
        .setRows(count, [this, all = std::move(opponents)](Node& row, std::size_t index) {
            setItemInfo(row, all[index]);
        });
    // Comes after setRows, so that the well is fitted to the new rows.
    fitToRows(ui.node("pnl_opponents"), ui.list("list_opponents"), tallestWell_);
}

void Petvpet::setItemInfo(const Ui& row, const WarOpponent& opponent) {
    const std::string guild = opponent.isNpc() ? "NPC" : opponent.cname;
    row.image("item").setPicture(getUserHeadImg(opponent.ujob, opponent.sex));
    row.label("lbl_level").setText("Lv." + toText(opponent.ulv));
    row.label("lbl_name").setText(opponent.uname);
    // An opponent without a guild gets no brackets, but the line break stays, so the rank begins
    // on the second line either way.
    row.rich("rich_info")
        .setRuns({rte((guild.empty() ? "" : "[" + guild + "]") + " \n", rankTextSize, color::tlGrey),
                  rte(tr("排名:{1}", opponent.rank.index), rankTextSize, color::tlOrange3),
                  rte(tr(" 佣兵总战力:{1}\n", opponent.petzhanli), rankTextSize, color::tlBlue3),
                  rte(rewardText(opponent.rank), rankTextSize, color::tlGreen)});
    // The handlers hold copies of the opponent or the uid, as they run long after this call has
    // returned.
    onClick(row.node("img_head"), [this, opponent] { showCard(opponent); });
    onClick(row.node("btn_attack"), [this, uid = opponent.uid] { attack(uid); });
    onClick(row.node("btn_scout"), [this, uid = opponent.uid] { scout(uid); });
}

// Awards are strung together as name*count, each after a space; with no awards only the heading
// remains.
std::string Petvpet::rewardText(const WarRank& rank) const {
    std::string text = tr("排名奖励:");
    for (const auto& [itemid, count] : rank.awards)
        text += " " + game_.tables.getItemName(itemid) + "*" + toText(count);
    return text;
}

void Petvpet::reload() {
    requestAlert<partner_war::War>({}, [this](const partner_war::War& war) { onShow(war.standing); });
}

void Petvpet::showCard(const WarOpponent& opponent) {
    // NPCs have no card to open, so a tap on one gets a toast.
    if (opponent.isNpc()) return toast(tr("我是NPC,请不要点我"));
    game_.services.get<ChallengeService>().showPlayerCard(opponent.uid, "");
}

// Asks first, then requests. The diamonds are deducted only in the reply, so declining costs
// nothing.
void Petvpet::scout(Amount uid) {
    const auto onScouted = [this](const partner_war::OpponentLineUp& lineUp) {
        game_.ledger.addUserUg(-scoutingPrice);
        showDialog(route::PetOrder{lineUp.team, false});
    };
    alertYesNo({tr("侦查对手佣兵"), tr("侦查一次对手佣兵需花费10钻石"),
                [this, uid, onScouted] { requestAlert<partner_war::OpponentLineUp>({uid}, onScouted); }});
}

// With none left, the player is offered a challenge, and the fight with this same opponent follows
// the purchase.
void Petvpet::attack(Amount uid) {
    if (petvNum_ > 0) return startFight(uid);
    buyPet(uid);
}

// Without a uid, as from btn_buy, only the count changes. With one, the fight starts as soon as
// the purchase is answered.
void Petvpet::buyPet(std::optional<Amount> uid) {
    const auto onBought = [this, uid](const partner_war::ChallengesBought& bought) {
        game_.ledger.addUserUg(-challengePrice);
        // The reply holds the new total and not an increment, so it replaces the old count.
        petvNum_ = bought.times;
        ui.label("lbl_times").setText(tr("今日剩余挑战次数：{1}", petvNum_));
        if (uid) startFight(*uid);
    };
    alertYesNo({tr("购买佣兵大战次数"), tr("购买一次佣兵大战次数将花费20钻石"),
                [this, onBought] { requestAlert<partner_war::ChallengesBought>({}, onBought); }});
}

// Does not lower petvNum_ itself; the reload after the fight brings the current count along with
// the new ranks.
void Petvpet::startFight(Amount uid) {
    const auto onFinish = [this](const auto&) {
        // The screen was hidden when the fight began. It comes back only if it is still the
        // current one, so it cannot appear over another screen opened meanwhile.
        root().setVisible(isCurrent());
        reload();
    };
    game_.services.get<FightService>().start(
        lifetime, {.type = battle::BattleType::PetVPet, .mapId = game_.user.mapid, .enemyUid = uid},
        {[this] { root().setVisible(false); }, onFinish});
}

} // namespace ember
