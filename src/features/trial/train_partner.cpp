/*
 * Shows the daily trials of the three partner kinds, with the attempts left and the way in to
 * their maps. onShow takes the attempts, derives from the weekday which kind is open and selects
 * one; clicks on the kinds go through the same select, which redraws the screen. Entering gives
 * the map dialog a callback that returns to onShow with fresh counts once a fight has begun. The
 * help history is a path of its own, ending in a text dialog.
 */
#include "features/trial/train_partner.h"

#include "features/trial/commands.h"

#include "contracts/bag.h"
#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "features/trial/train_map.h"
#include "kit/faces.h"
#include "kit/info_dialogs.h"
#include "model/colors.h"
#include "model/config_data.h"

namespace ember {
namespace {

// Must lie outside the ids in trialKinds, as it shares weekParid_ with them and stands for a day
// on which all are open.
constexpr int everyKind = 4;

/// The weekday runs from 1, Sunday, to 7; any other throws.
int kindOpenOn(int weekday) {
    // Indexed from Sunday: weekday 4, Wednesday, reads index 3 and gives kind 3. The order has to
    // agree with the days told to the player in trialKinds.
    constexpr std::array kinds{everyKind, 1, 2, 3, 1, 2, 3};
    return kinds.at(static_cast<std::size_t>(weekday - 1));
}

} // namespace

TrainPartner::TrainPartner(GameParts& game) : Screen(game.kit, "res/ui/training.json"), game_(game) {
    for (const TrialKind& kind : trialKinds)
        onClick(std::string("btn_") + kind.stem, [this, id = kind.id] { select(id); });
    onClick("btn_enter", [this] { enter(); });
    onClick("btn_history", [this] { parHistory(); });
    onClick("img_reward", [this] { showDialog(route::ItemDetail{trialKind(trainParid_).rewardItem}); });
    onClick("btn_friend", [this] {
        requestAlert<FriendList>({}, [this](const FriendList& list) { showDialog(route::Friend{list}); });
    });
}

void TrainPartner::onShow(const route::TrainPartner& args) {
    const TrialAttempts& attempts = args.attempts;
    // Cleared before the refusal is handled, so that counts from an earlier showing do not survive
    // it and enter stops at zero.
    remainNum_ = {};
    if (!attempts.ok) return toast(attempts.message);
    weekParid_ = kindOpenOn(attempts.weekday);
    remainNum_ = attempts.left;
    // When all kinds are open the marker 4 is no kind that could be drawn, so the first one is
    // selected instead.
    select(weekParid_ == everyKind ? 1 : weekParid_);
}

void TrainPartner::select(int kind) {
    trainParid_ = kind;
    showPartnerImg();
}

void TrainPartner::showPartnerImg() {
    const TrialKind& shown = trialKind(trainParid_);
    ui.label("lbl_kind").setText(tr("{1}试炼", tr(shown.name)));
    ui.image("img_partner").setPicture("res/ui/trial/scene_" + toText(shown.id) + ".jpg");
    ui.label("lbl_reward").setText(tr(shown.reward));
    ui.in("img_reward").image("item").setPicture("res/item/" + toText(shown.rewardItem) + ".png");
    ui.label("lbl_days").setText(tr("每{1},周日开放", tr(shown.days)));
    for (const TrialKind& kind : trialKinds) {
        ui.image(std::string("img_") + kind.stem)
            .setPicture(kind.id == shown.id ? "res/ui/images2/img_54.png" : "res/ui/images/img_148_2.png");
    }

    // A closed kind shows 0 whatever count came for it: with kind 2 open, kinds 1 and 3 both read
    // 0, though remainNum_ keeps their numbers.
    const bool isOpen = weekParid_ == everyKind || weekParid_ == shown.id;
    ui.label("lbl_times").setText(toText(isOpen ? attemptsLeft() : 0));
    constexpr Face enterFace{"res/ui/button/btn_101.png", face::ink, 0};
    Button& enter = ui.button("btn_enter");
    dress(enter, isOpen ? enterFace : face::grey, isOpen ? tr("进入") : tr("未开放"));
    // The grey face says that it is closed; a disabled button would fade the words as well.
    enter.setTouchable(isOpen);
}

Amount TrainPartner::attemptsLeft() const {
    // Kinds count from 1 and the array from 0, so kind 3 reads index 2.
    return remainNum_[static_cast<std::size_t>(trainParid_ - 1)];
}

void TrainPartner::enter() {
    // Only the count is tested here; a closed kind is held back by the untouchable button set in
    // showPartnerImg.
    if (attemptsLeft() <= 0) return toast(tr("剩余次数不足"));
    showDialog(route::TrainMap{trainParid_,
                               {lifetime, [this](const TrialAttempts& attempts) { onShow({attempts}); }}});
}

void TrainPartner::parHistory() {
    // A refusal is shown as a page of the same history dialog.
    const auto onRefused = [this](const Reply& reply) {
        showHistory({rte(reply.message() + "\n", 24, color::tlWhite)});
    };
    requestAlert<trial::HelpHistory>(
        {}, [this](const trial::HelpHistory& history) { showHistory(historyPage(history.entries)); },
        onRefused);
}

void TrainPartner::showHistory(Runs page) {
    showDialog(route::InfoDialogDelay{
        .title = tr("历史记录"), .pages = {std::move(page)}, .interval = 0.5, .buttonText = tr("懒得看了")});
}

Runs TrainPartner::historyPage(const Value& entries) const {
    Runs page;
    const auto add = [&page](const std::string& text, Color ink = color::tlWhite) {
        page.push_back(rte(text, 24, ink));
    };
    // An entry adds seven runs that read as one sentence, and only the last ends the line. Its map
    // id is used twice: 203 gives kind 2 for the trial's name, and the table row for the map's
    // name. No entries give an empty page.
    for (const Value& entry : entries.items()) {
        const int mid = entry["mid"].integer();
        add(tr("你协助"));
        add(entry["name"].text(), color::tlGreen);
        add(tr("挑战"));
        add(tr(trialKind(trialKindOfMap(mid)).name), color::tlOrange1);
        add(tr("试炼-"), color::tlOrange1);
        add(game_.tables.cfgDaily.checked(mid)["mname"].text(), color::tlOrange1);
        add(tr("。\n"));
    }
    return page;
}

} // namespace ember
