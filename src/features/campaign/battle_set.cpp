/*
 * Edits the user's selling settings and the switch for numbers on the bars. onShow copies the
 * stored values into the boxes, and save sends them only if something differs. The user's fields
 * change only in the success callback, so a cancelled or refused edit leaves them as they were.
 */
#include "features/campaign/battle_set.h"

#include "contracts/game_parts.h"
#include "features/campaign/commands.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr std::string_view qualityRows[] = {"row_equip1", "row_equip2", "row_equip3", "row_equip4"};
constexpr std::string_view jobRow = "row_job1", numbersRow = "row_hp_mp_value";

} // namespace

BattleSet::BattleSet(GameParts& game) : Dialog(game.kit, "res/ui/battle_set.json"), user_(game.user) {
    // A tap anywhere on the row flips its box. The handler holds the box weakly, so it neither
    // keeps it alive nor touches one that is gone.
    const auto bindRow = [this](std::string_view row) {
        onClick(row, [weak = weakOf(boxOf(row))] {
            if (const auto box = weak.lock()) box->setSelected(!box->isSelected());
        });
    };
    std::ranges::for_each(qualityRows, bindRow);
    bindRow(jobRow);
    bindRow(numbersRow);
    onClick("btn_cancel", [this] { close(); });
    onClick("btn_save", [this] { save(); });
}

void BattleSet::onShow(const route::BattleSet&) {
    tempstar_ = split(user_.sellstar2, ',');
    // A short list grows to four entries so that the loop can index it; a longer one is not cut.
    tempstar_.resize(std::max(tempstar_.size(), std::size(qualityRows)));
    for (std::size_t i = 0; i < std::size(qualityRows); ++i)
        boxOf(qualityRows[i]).setSelected(tempstar_[i].number() >= 1);
    boxOf(jobRow).setSelected(user_.selljob == 1);
    boxOf(numbersRow).setSelected(user_.showHpMpValue == 1);
}

void BattleSet::save() {
    const auto flagOf = [this](std::string_view row) { return boxOf(row).isSelected() ? 1 : 0; };
    // Only the first four entries are overwritten. With the stored list 1,1,0,0,1 and only the
    // first box ticked, 1,0,0,0,1 is sent.
    std::ranges::transform(qualityRows, tempstar_.begin(), flagOf);
    const std::string stars = join(tempstar_, ",");
    const int job = flagOf(jobRow), numbers = flagOf(numbersRow);
    close();
    if (stars == user_.sellstar2 && job == user_.selljob && numbers == user_.showHpMpValue) return;

    // The values are captured by copy, because the reply arrives after save has returned.
    const auto onSet = [=, this](const auto&) {
        user_.sellstar2 = stars;
        user_.selljob = job;
        user_.showHpMpValue = numbers;
        toast(tr("设置成功,下场战斗生效!"));
    };
    request<campaign::SetAutoSell>({stars, job, numbers}, onSet, {Loading::AtOnce, unmentioned});
}

} // namespace ember
