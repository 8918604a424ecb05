/*
 * Lists the maps of one trial kind and leads from the chosen map to the choice of a friend. The
 * rows come from the daily table, filtered by kind, and a map above the player's level is tinted
 * and cannot be challenged. A challenge asks for the friend offers first; the reply opens the next
 * dialog, hands on the attempts callback and closes this one.
 */
#include "features/trial/train_map.h"

#include "contracts/game_parts.h"
#include "features/trial/commands.h"
#include "features/trial/train_friend.h"
#include "features/trial/trial_kinds.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr Color lockedTint{112, 128, 144};

std::string trialMapPicture(int picindex) {
    constexpr std::size_t digits = 3;
    const std::string number = toText(picindex);
    // Pads to three digits, so 7 gives map_007.jpg. The min keeps the unsigned subtraction from
    // wrapping when the number is longer: 1234 gets no zeros.
    return "res/map/map_" + std::string(digits - std::min(digits, number.size()), '0') + number + ".jpg";
}

} // namespace

TrainMap::TrainMap(GameParts& game) : Dialog(game.kit, "res/ui/training-map.json"), game_(game) {
    ui.list("list_maps").setModel(kit.engine.layouts.load("res/ui/training-map-item.json"));
}

void TrainMap::onShow(const route::TrainMap& args) {
    shown_ = args;
    Value::List maps;
    for (const auto& [mid, map] : game_.tables.cfgDaily) {
        // The hundreds of a map id are its kind, so 203 is listed under kind 2.
        if (trialKindOfMap(mid) == args.kind) maps.push_back(map);
    }
    ui.list("list_maps").setRows(maps.size(), [this, maps](Node& row, std::size_t index) {
        fillRow(row, maps[index]);
    });
}

void TrainMap::fillRow(const Ui& row, const Value& map) {
    const int level = map["lv"].integer();
    const bool isReached = game_.user.ulv >= level;
    row.label("lbl_name").setText(map["mname"].text());
    row.image("img_map").setPicture(trialMapPicture(map["picindex"].integer()));
    for (const char* picture : {"img_map", "img_heard"})
        row.node(picture).setTint(isReached ? color::white : lockedTint);

    Label& terms = row.label("lbl_terms");
    terms.setText(isReached ? tr("通关奖励:{1}个{2}", map["gift"].whole(),
                                 game_.tables.getItemName(map["itemid"].integer()))
                            : tr("人物等级{1}开放", level));
    terms.setColor(isReached ? color::orange : color::red);

    onClick(row.node("btn_challenge"), [this, mid = map["mid"].integer()] { challenge(mid); });
    setUsable(row.node("btn_challenge"), isReached);
}

void TrainMap::challenge(int mid) {
    // The kind and the callback are copied with the request, so the reply opens the friend dialog
    // for the trial that was asked about.
    requestAlert<trial::FriendOffers>(
        {shown_.kind}, [this, mid, asked = shown_](const trial::FriendOffers& offers) {
            showDialog(route::TrainFriend{offers.offers, asked.kind, mid, asked.onAttempts});
            close();
        });
}

} // namespace ember
