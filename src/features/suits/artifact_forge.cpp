/*
 * Lets the player trade reputation for an artifact, with one attribute or two according to the
 * kind in the route. The rows come from artifactCandidates; a row's button leads through ask,
 * which names the price, to forge, which sends the request. On success the price is taken off and
 * the piece put in the bag before the dialog closes, because close reports the remaining
 * reputation to the opener. termsOf supplies the command, price and texts, so the two kinds share
 * all other steps.
 */
#include "features/suits/artifact_forge.h"

#include "features/suits/commands.h"

#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "features/suits/recipes.h"
#include "kit/slots.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"

namespace ember {
namespace {

// What differs between the two kinds of forging. The title and question are keys for tr, and {1}
// in the question is filled with the reputation.
struct Terms {
    const char* command;
    Amount reputation;
    const char* title;
    const char* question;
    bool hasSounds;
};

const Terms& termsOf(route::EquipTeshuDazao::Kind kind) {
    static constexpr Terms single{"dazaoAdvEquip", 2000, "打造新属性神器", "打造新属性神器需要消耗{1}声望",
                                  true};
    static constexpr Terms twofold{"dazaoAdv2Equip", 10000, "打造双属性神器", "打造双属性神器需要消耗{1}声望",
                                   false};
    return kind == route::EquipTeshuDazao::Kind::Single ? single : twofold;
}

} // namespace

EquipTeshuDazao::EquipTeshuDazao(GameParts& game) : Dialog(game.kit, "res/ui/honor-dazao.json"), game_(game) {
    onClick("btn_cancel", [this] { close(); });
    onClick("btn_help", [this] { showSubDialog(route::HelpDialog{"helpTeShuDaZao"}); });
    ui.list("artifact_list").setModel(kit.engine.layouts.load("res/ui/honor-dazao-item.json"));
}

void EquipTeshuDazao::close() {
    // The callback is moved out before it is called, so it runs once for each opening, even if it
    // leads back into close.
    if (const auto tell = std::exchange(onClose_, {})) tell(game_.items.getItemCount(item::reputation));
    Dialog::close();
}

void EquipTeshuDazao::onShow(const route::EquipTeshuDazao& args) {
    onClose_ = args.onClose;
    ui.label("lbl_cost").setText(tr("打造神器消耗声望:{1}", termsOf(args.kind).reputation));
    ui.label("lbl_reputation").setText(tr("我的声望: ") + toText(game_.items.getItemCount(item::reputation)));
    const std::pair wanted(game_.user.ulv, args.kind);
    // Rows are rebuilt only when the hero's level or the kind has changed. At the first opening
    // listed_ is empty, which differs from any pair, so the list is filled.
    if (std::exchange(listed_, wanted) != wanted) setEquipsList(args.kind);
}

void EquipTeshuDazao::setEquipsList(Kind kind) {
    const Value::List candidates = artifactCandidates(game_.tables, game_.user.ujob, game_.user.ulv);
    ui.node("lbl_empty").setVisible(candidates.empty());
    ui.list("artifact_list")
        .setRows(candidates.size(), [this, candidates, kind](Node& row, std::size_t index) {
            // The builder holds its own copy of the candidates, so the rows do not depend on the
            // local list above.
            setItemInfo(row, candidates[index], kind);
        });
}

void EquipTeshuDazao::setItemInfo(const Ui& row, const Value& candidate, Kind kind) {
    constexpr int levelStep = 5, secondAttribute = 1000;
    const int type = candidate["etype"].integer();
    const auto [first, second] = artifactAttributes(type);
    const auto describe = [this](int id) {
        return game_.tables.getPropStr(id, game_.tables.prop(id).artifactValue);
    };
    const bool isDouble = kind == Kind::Double;
    // Rounded down to a multiple of 5, but at least 1: level 43 shows as 40, level 3 as 1.
    const int level = std::max(1, candidate["lv"].integer() / levelStep * levelStep);

    const Equip preview = previewOf(candidate);
    // Both attributes are packed in one number, the second in the thousands: 12 and 34 give 34012
    // for a double artifact and 12 for a single one.
    preview->advp = first + (isDouble ? secondAttribute * second : 0);
    game_.slots.setEquipImg(row.panel("img_equip"), preview, {.showLevel = false});
    row.image("img_type").setPicture(typeTitlePicture(type));
    row.label("lbl_name").setText("Lv." + toText(level) + " " + candidate["ename"].text());
    row.label("lbl_main").setText(mainAttributeText(game_.tables, candidate));
    row.label("lbl_artifact").setText(describe(first) + (isDouble ? "\n" + describe(second) : ""));
    onClick(row.node("btn_forge"), [this, ceid = candidate["eid"].whole(), kind] { ask(ceid, kind); });
}

void EquipTeshuDazao::ask(Amount ceid, Kind kind) {
    const Terms& terms = termsOf(kind);
    alertYesNo({.title = tr(terms.title),
                .message = tr(terms.question, terms.reputation),
                .onYes = [this, ceid, kind] { forge(ceid, kind); },
                .yesText = tr("打造")});
}

void EquipTeshuDazao::forge(Amount ceid, Kind kind) {
    const Terms& terms = termsOf(kind);
    // The terms are copied into both handlers, so the price deducted on the reply is the one for
    // the kind that was asked for, whatever the dialog shows by then.
    const auto onRefused = [this, terms](const Reply& reply) {
        if (terms.hasSounds) kit.sounds.playEffect("mains");
        toast(reply.message());
    };
    requestAs<ArtifactForged>(terms.command, {ceid},
                              [this, terms](const ArtifactForged& forged) {
                                  if (terms.hasSounds) kit.sounds.playEffect("newequip");
                                  const Equip& artifact = forged.equip;
                                  toast(gainedText(game_.tables, *artifact), color::red);
                                  game_.items.reduceItem(item::reputation, terms.reputation);
                                  game_.items.addEquipToBag(artifact);
                                  // Comes after reduceItem: with 12000 reputation, a double
                                  // artifact leaves 2000, and that is the figure passed to the
                                  // opener.
                                  close();
                                  showDialog(route::EquipDetail{artifact});
                              },
                              {Loading::AtOnce, onRefused});
}

} // namespace ember
