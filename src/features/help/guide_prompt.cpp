/*
 * Builds the boss hint from the player's guide flags and shows it in a prompt that hides its
 * cancel and yes buttons from the start.
 */
#include "features/help/guide_prompt.h"

#include "contracts/game_parts.h"
#include "core/text.h"
#include "kit/runs.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr double hintSize = 30;
constexpr Color hintRed{255, 0, 0};

} // namespace

Runs bossHint(const Lang& tr, const User& user) {
    const auto seen = user.guide.find("boss");
    // Only an entry that exists and is 0 gives the hint. A missing key gives no runs, just as a
    // seen one does.
    if (seen == user.guide.end() || seen->second != 0) return {};
    return {rte(tr("点击"), hintSize, color::white), rte(tr("快速升级"), hintSize, hintRed),
            rte(tr("按钮可以使您立即获得2小时的战斗收益来快速提升自己的实力！"), hintSize, color::white)};
}

GuidePrompt::GuidePrompt(GameParts& game) : Dialog(game.kit, "res/ui/guide.json"), game_(game) {
    ui.node("btn_cancel").setVisible(false);
    ui.node("btn_yes").setVisible(false);
}

void GuidePrompt::onShow(const route::Guide& args) {
    if (args.key != "boss") return;
    ui.label("lbl_title").setText(tr("您被BOSS击败了"));
    ui.rich("rich_message").setRuns(bossHint(tr, game_.user));
}

} // namespace ember
