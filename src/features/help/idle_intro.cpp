/*
 * Builds the idle-play introduction as coloured text and offers two ways to show it: the shared
 * notice, or a dialog that first asks whether the player knows such games. In the dialog, yes and
 * no lead to different panels, and the button of either ends in `finish`, which closes the dialog
 * and calls the opener's callback.
 */
#include "features/help/idle_intro.h"

#include <array>

#include "contracts/game_parts.h"
#include "core/text.h"
#include "kit/info_dialogs.h"
#include "kit/runs.h"

namespace ember {
namespace {

constexpr double headingSize = 40, noticeSize = 25, questionSize = 28;
constexpr Color headingRed{255, 38, 38};
/// The notice's highlights, on its dark well.
constexpr Color litGreen{0, 255, 38}, litRed{255, 38, 38}, litPink{255, 0, 216};
/// The dialog's, on parchment.
constexpr Color inkGrey{30, 30, 30}, inkGreen{5, 193, 0}, inkRed{199, 0, 0};

// `showPanel` hides only what is listed here, so a panel left out would stay visible beside the
// chosen one.
constexpr std::array panels{"pnl_3", "pnl_1", "pnl_2"};

Run heading(const Lang& tr) {
    return rte(tr("请！注！意！") + "\n", headingSize, headingRed);
}

} // namespace

// Each piece is translated on its own, so that it can carry its own colour. A break such as in
// "。\n" is part of the text given to `tr`, whereas the heading adds its break after translating.
Runs idleIntroduction(const Lang& tr) {
    const auto body = [&tr](const char* text, Color colour = color::white) {
        return rte(tr(text), noticeSize, colour);
    };
    return {heading(tr),
            body("这款游戏和你玩过的角色扮演游戏"),
            body("不一样", litRed),
            body("，它是一款"),
            body("放置类RPG", litGreen),
            body("。\n"),
            body("从创建角色的那一刻起，战斗就"),
            body("全自动", litGreen),
            body("进行，"),
            body("经验、金币和装备", litPink),
            body("源源不断，"),
            body("关闭游戏后也不会停止", litRed),
            body("。\n"),
            body("你要做的，就是为英雄和佣兵挑选"),
            body("最好的装备", litGreen),
            body("，并不断挑战"),
            body("BOSS", litPink),
            body("和"),
            body("其他玩家", litPink),
            body("！\n")};
}

// Black unless a piece names a colour, as the question stands on parchment.
Runs idleQuestion(const Lang& tr) {
    const auto run = [&tr](const char* text, Color colour = color::black) {
        return rte(tr(text), questionSize, colour);
    };
    return {run("你玩过"), run("放置类RPG", inkGreen), run("吗?\n"),
            run("比如"),   run("《Orlith》", inkRed),  run("?")};
}

// Uses the ink colours in place of the lit ones, and shares the heading and text size with the
// notice.
Runs idleExplanation(const Lang& tr) {
    const auto body = [&tr](const char* text, Color colour = inkGrey) {
        return rte(tr(text), noticeSize, colour);
    };
    return {heading(tr),
            body("这是一款"),
            body("放置类RPG", inkGreen),
            body("：从创建角色开始，"),
            body("每一场战斗都会自动进行", inkGreen),
            body("，不断为你带来"),
            body("经验、金币和装备", inkRed),
            body("。\n\n"),
            body("即使"),
            body("关闭游戏", inkRed),
            body("，英雄也"),
            body("不会停止战斗", inkGreen),
            body("。离线收益最多累计24小时，回到游戏就能一并领取。\n\n"),
            body("你要做的，就是为英雄和佣兵挑选"),
            body("最好的装备", inkGreen),
            body("，不断挑战"),
            body("BOSS", inkRed),
            body("和其他玩家。\n\n"),
            body("准备好了吗？"),
            body("现在就开始你的冒险吧！", inkGreen)};
}

// The callback is moved into the route, so the notice holds it from then on and the caller's copy
// is used up.
void showIdleIntroduction(Kit& kit, Owned<void()> onClose) {
    kit.dialogs.showDialog(
        route::InfoDialog{kit.tr("游戏提示"), idleIntroduction(kit.tr), std::move(onClose)});
}

NewGuide::NewGuide(GameParts& game) : Dialog(game.kit, "res/ui/new_guide.json") {
    // Yes leads to the second panel and no to the first, the one whose scroll view holds the long
    // explanation.
    onClick("btn_yes", [this] { showPanel("pnl_2"); });
    onClick("btn_no", [this] { showPanel("pnl_1"); });
    onClick("btn_go", [this] { finish(); });
    onClick("btn_know", [this] { finish(); });
}

void NewGuide::onShow(const route::NewGuide& args) {
    showPanel("pnl_3");
    // Replaces the callback of an earlier showing, even with an empty one.
    onDone_ = args.onDone;
    ui.rich("rich_report").setRuns(idleExplanation(tr));
    ui.scroll("sv_report").scrollToTop();
    ui.rich("rich_play").setRuns(idleQuestion(tr));
}

void NewGuide::showPanel(std::string_view panel) {
    // Compares the text and not the pointer, because `panel` is a string view.
    for (const char* each : panels) ui.node(each).setVisible(each == panel);
    if (panel == "pnl_1") ui.scroll("sv_report").scrollToTop();
}

void NewGuide::finish() {
    close();
    // The field is emptied before the call. A second `finish` therefore calls nothing, and a
    // callback that opens this dialog again can store a new one without losing it. An empty
    // callback is skipped.
    if (const auto callback = std::exchange(onDone_, {})) callback();
}

} // namespace ember
