/*
 * Runs a game in which a choice brings points and rewards and sometimes a veiled visitor, whose
 * rewards are held back until the veil is lifted. `choose` books the open rewards at once and
 * parks the others in `veiled_`, with the visitor's kind in `visitor_`; `unveil`, or the next
 * showing, books those. A nonzero `visitor_` blocks further choices. `points_` keeps the last
 * known total, from which the next gain is worked out.
 */
#include "features/activities/festival/suitor_game.h"

#include "features/activities/festival/commands.h"
#include "features/activities/festival/rules.h"

#include "contracts/game_parts.h"
#include "engine/scene/action.h"
#include "kit/notices.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/equipment.h"
#include "model/fixed_tables.h"

namespace ember {
namespace {

constexpr const char* veilPicture = "res/ui/img_activity/images_20_06.png";
constexpr double flipSeconds = 0.3;
constexpr double flatWidth = 0.01;
constexpr int flipTag = 1701;
constexpr double cheerSize = 30;

std::string choiceButton(int choice) {
    return "btn_choice_" + toText(choice);
}

std::string visitorPicture(int kind) {
    // The picture number is one above the kind: kind 1 uses `images_20_02.jpg` and kind 4
    // `images_20_05.jpg`.
    return "res/ui/img_activity/images_20_0" + toText(kind + 1) + ".jpg";
}

} // namespace

SuitorGame::SuitorGame(GameParts& game) : Dialog(game.kit, "res/ui/Activity_Singles_Day.json"), game_(game) {
    for (int choice = 1; choice <= festival::suitors; ++choice)
        onClick(choiceButton(choice), [this, choice] { choose(choice); });
    onClick("btn_unveil", [this] { unveil(); });
}

void SuitorGame::onShow(const route::Activity17&) {
    // A visitor left waiting was granted with the choice that brought them: book them before they go.
    if (visitor_ != 0) book(std::exchange(veiled_, {}));
    veiled_.clear();
    visitor_ = 0;
    points_ = 0;
    enableChoices(true);
    Button& unveil = ui.button("btn_unveil");
    // Stops a flip still running, whose callback would otherwise act on the fresh state, and
    // restores the width that it may have left narrowed.
    unveil.stopAction(flipTag);
    unveil.setScale(1);
    unveil.setEnabled(false);
    request<festival::SuitorState>({}, [this](const festival::SuitorState& state) {
        ui.label("lbl_currency").setText(tr("软妹币：{1}", state.currency));
        points_ = state.points;
        showHeart();
        ui.label("lbl_note").setText(state.note);
    });
}

void SuitorGame::enableChoices(bool enabled) {
    for (int choice = 1; choice <= festival::suitors; ++choice)
        ui.button(choiceButton(choice)).setEnabled(enabled);
}

void SuitorGame::showHeart() {
    // A full heart of 10000 points becomes 100 percent, and 2500 points become 25.
    const Amount shown = points_ / 100;
    ui.progress("bar_heart").setPercent(static_cast<double>(shown));
    ui.label("lbl_heart").setText(toText(shown));
}

void SuitorGame::choose(int choice) {
    // `book` enables the choice buttons even while a visitor waits, so this check, not the
    // buttons, holds back the next choice.
    if (visitor_ != 0) return toast(tr("有神秘人找你幽会请先掀开面纱"));
    enableChoices(false);
    const auto veil = [this] { showOnVeil(veilPicture); };
    request<festival::ChooseSuitor>({choice},
                                    [this, choice, veil](const festival::ChooseSuitor& chosen) {
                                        veil();
                                        // Must be read before `points_` is overwritten: going from
                                        // 1200 to 1700 is a gain of 500, enough for the warmer
                                        // line of choice 1 or 2.
                                        const Amount gain = chosen.points - points_;
                                        showMessageNode(ui.node("lbl_title"),
                                                        tr(festival::choiceCheer(choice, gain)),
                                                        color::yellow, cheerSize);
                                        points_ = chosen.points;
                                        ui.label("lbl_currency").setText(tr("软妹币：{1}", chosen.currency));
                                        showHeart();
                                        ui.button("btn_unveil").setEnabled(points_ >= festival::fullHeart);
                                        // This call also frees the choice buttons after a
                                        // successful choice; nothing else on this path does.
                                        book(chosen.rewards);
                                        veiled_ = chosen.veiled.value_or(std::vector<RewardItem>{});
                                        // Whether the reply has veiled rewards at all decides if
                                        // somebody waits; a list that is present but empty still
                                        // counts.
                                        visitor_ = chosen.veiled ? chosen.visitor : 0;
                                    },
                                    {.onRefused =
                                         [this, veil](const Reply& refusal) {
                                             veil();
                                             toast(refusal.message());
                                             enableChoices(true);
                                         },
                                     .onUnanswered = [this] { enableChoices(true); }});
}

void SuitorGame::unveil() {
    Button& button = ui.button("btn_unveil");
    if (!button.isEnabled() || visitor_ == 0) return;
    // Keeps a second click from restarting the flip, since `unveil` returns early on a disabled
    // button.
    button.setEnabled(false);
    const int kind = visitor_;
    button.stopAction(flipTag);
    // The button narrows to a hundredth of its width, changes its picture while almost invisible,
    // and widens again. `visitor_` and `veiled_` stay filled until that midpoint, so a showing
    // that cuts the flip short before then can still book the rewards.
    button.run(act::sequence({act::scaleTo(flipSeconds, Vec2(flatWidth, 1)), act::call([this, kind] {
                                  // The kind names a picture: only those that exist are shown.
                                  if (festival::isVisitorKind(kind)) showOnVeil(visitorPicture(kind));
                                  visitor_ = 0;
                                  book(std::exchange(veiled_, {}));
                              }),
                              act::scaleTo(flipSeconds, Vec2(1, 1))}),
               flipTag);
}

// Both pictures are set because the button is disabled during the flip and would otherwise keep
// showing the old one.
void SuitorGame::showOnVeil(const std::string& picture) {
    Button& button = ui.button("btn_unveil");
    button.setPicture(picture);
    button.setDisabledPicture(picture);
}

void SuitorGame::book(const std::vector<RewardItem>& rewards) {
    Label& gift = ui.label("lbl_gift");
    for (const RewardItem& reward : bookable(game_.tables, rewards)) {
        game_.items.addItem(reward);
        if (!reward.piece) {
            const std::string name = game_.tables.getItemName(reward.itemid);
            // Each reward overwrites the label, so after several the last one remains; plain items
            // also get a toast of their own.
            gift.setText(name + toText(reward.count));
            toast(tr("获得{1}*{2}", name, reward.count));
            continue;
        }
        const EquipRecord& piece = *reward.piece;
        const std::string quality = piece.advp > 1000 ? tr("双属性神器")
                                    : piece.advp > 0  ? tr("神器")
                                                      : starToText(tr, piece.star);
        // The level is rounded down to a multiple of 5, so a piece of level 43 is shown as 40.
        gift.setText(toText(piece.lv - piece.lv % 5) + quality + tr(numberedName(cfgEquipSlot, piece.etype)));
    }
    game_.items.setNeedRefresh();
    // Runs for an empty list too, which `choose` relies on after it has switched the buttons off.
    enableChoices(true);
}

} // namespace ember
