/*
 * Offers the friends whose partners can join a trial, and starts the fight with or without one.
 * Both ways pass through a yes/no question; an invitation then goes to the server, and the fight
 * starts from the handler of its reply. The trial on show is kept in shown_, while a request in
 * flight carries its own copy of what it needs, because the dialog can be shown anew before the
 * reply.
 */
#include "features/trial/train_friend.h"

#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "features/trial/commands.h"
#include "features/trial/trial_kinds.h"
#include "model/config_data.h"
#include "model/portraits.h"

namespace ember {

FriendOffer FriendOffer::from(const Value& entry) {
    const Value& info = need(entry, "info");
    // The power lies beside "info" in the entry, not inside it.
    return {need(info, "uid").whole(), info["uname"].text(),  info["ulv"].integer(),
            info["ujob"].integer(),    info["sex"].integer(), entry["zhanli"].whole()};
}

TrainFriend::TrainFriend(GameParts& game)
    : Dialog(game.kit, "res/ui/training-invitefriend.json"), game_(game) {
    ui.list("list_friends").setModel(kit.engine.layouts.load("res/ui/training-friend-item.json"));
    onClick("btn_refresh", [this] { refresh(); });
    onClick("btn_alone", [this] { confirm(tr("确定不邀请好友参加佣兵试炼"), [this] { fight(shown_); }); });
}

void TrainFriend::onShow(const route::TrainFriend& args) {
    shown_ = args;
    ui.label("lbl_hint").setText(tr("您可以邀请一名好友的{1}协助战斗", tr(trialKind(args.kind).name)));
    const std::vector<FriendOffer>& offers = args.offers;
    ui.node("lbl_nobody").setVisible(offers.empty());
    // The filler captures a copy of the list, so it depends neither on args nor on shown_, which a
    // refresh replaces.
    ui.list("list_friends").setRows(offers.size(), [this, offers](Node& row, std::size_t index) {
        fillRow(row, offers[index]);
    });
}

void TrainFriend::fillRow(const Ui& row, const FriendOffer& offer) {
    row.label("lbl_name").setText("Lv." + toText(offer.ulv) + " " + offer.uname);
    row.image("item").setPicture(getUserHeadImg(offer.ujob, offer.sex));
    row.label("lbl_power").setText(tr("佣兵战力:{1}", offer.zhanli));
    onClick(row.node("btn_invite"), [this, offer] {
        confirm(tr("确定邀请{1}的佣兵一同参加佣兵试炼", offer.uname),
                [this, uid = offer.uid] { invite(uid); });
    });
}

void TrainFriend::confirm(const std::string& question, Callback onYes) {
    alertYesNo({.title = tr("佣兵试炼"), .message = question, .onYes = std::move(onYes)});
}

void TrainFriend::invite(Amount uid) {
    // The trial is copied at the time of asking, so the fight is the one the friend was invited
    // to, whatever shown_ holds by then.
    requestAlert<trial::FriendHelp>({uid, shown_.kind, shown_.mid}, [this, trial = shown_](const auto&) {
        toast(tr("邀请好友佣兵成功!"));
        fight(trial);
    });
}

void TrainFriend::refresh() {
    request<trial::FriendOffers>({shown_.kind},
                                 [this, kind = shown_.kind](const trial::FriendOffers& offers) {
                                     // The dialog may have been opened for another trial meanwhile.
                                     if (kind == shown_.kind)
                                         onShow({offers.offers, kind, shown_.mid, shown_.onAttempts});
                                 });
}

void TrainFriend::fight(const route::TrainFriend& trial) {
    // The callback is copied out of trial, a reference that need not last until the fight begins.
    // The dialog closes only when the new attempts arrive, and then passes them on.
    const auto onStart = [this, onAttempts = trial.onAttempts] {
        game_.services.get<FightService>().coverDialog(root());
        request<trial::DailyAttempts>({}, [this, onAttempts](const trial::DailyAttempts& attempts) {
            close();
            if (onAttempts) onAttempts(attempts.attempts);
        });
    };
    // The table row gives the picture used as the map, while mid itself serves as the zone.
    const int picture = game_.tables.cfgDaily.checked(trial.mid)["picindex"].integer();
    game_.services.get<FightService>().start(
        lifetime, {.type = battle::BattleType::Pet, .mapId = picture, .zoneId = trial.mid},
        {onStart, [](const auto&) {}});
}

} // namespace ember
