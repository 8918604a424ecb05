#pragma once

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The kills and scores of one fight between two teams or two guilds, side by side.
class FightDetailDialog final : public Dialog<route::GvgResultInfo> {
public:
    explicit FightDetailDialog(GameParts& game);

private:
    void onShow(const route::GvgResultInfo& args) override;
    void drawSide(const Ui& row, const std::string& side, const std::optional<GvgFighterEntry>& fighter,
                  bool championship);

    GameParts& game_;
    /// The frame of a side with a fighter, as the row layout draws it.
    std::string framePicture_;
};

namespace wars {
/// The title of a championship's fight by the stage's number of matches.
std::string stageTitle(const Lang& tr, int matches);
/// Most kills first, then the best score.
std::vector<GvgFighterEntry> byKills(std::vector<GvgFighterEntry> fighters);
} // namespace wars

} // namespace ember
