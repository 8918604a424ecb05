#pragma once

#include "battle/fight_result.h"
#include "battle/role.h"
#include "contracts/campaign.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The next boss alone, or, once bosses can be swept, pairs of bosses to page through.
class ChallengeBoss final : public Dialog<route::ChallengeBOSS> {
public:
    explicit ChallengeBoss(GameParts& game);

    /// That of the single view, and the left one of the pair.
    Button& challengeButton() const { return ui.button("btn_boss"); }
    Button& sweepButton() const { return ui.button("btn_left_boss"); }

private:
    void onShow(const route::ChallengeBOSS&) override;
    void refreshUI();
    void drawSingle();
    void drawPair();
    void drawBoss(const Ui& card, int boss, bool alive);
    bool showsUnbeatenBoss() const;
    void pageLeft();
    void pageRight();

    void doPkBoss();
    void sweep(int boss);
    void onFought(int boss, const std::optional<battle::ResultData>& data);
    void advanceTo(int umid);
    void markOpenedFeatures();

    void showBlessings();
    void showBlessingCount(int held, int most);
    void openBlessings();

    GameParts& game_;
    /// The last boss that can be looked at, and the one that is; in a pair it stands on the right.
    int currentBoss_ = 0, shownBoss_ = 0;
    std::vector<std::unique_ptr<battle::Role>> avatars_;
};

} // namespace ember
