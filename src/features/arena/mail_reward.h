#pragma once

#include "contracts/challenges.h"
#include "contracts/game.h"
#include "kit/view.h"

namespace ember {

/// Claims every reward mail of the arena at once.
class MailReward final : public Dialog<route::PvpMailReward> {
public:
    explicit MailReward(Game& game);

private:
    void onShow(const route::PvpMailReward& route) override;
    void addRow(const MailRecord& mail);
    void showCount();
    void claimAll();
    void claimed(Amount mid, const mail::Claimed& claim);

    Game& game_;
    std::vector<MailRecord> pending_;
    /// By `mid`: a late reply finds its row even after the list was shown anew.
    std::map<Amount, Weak<Node>> rows_;
};

} // namespace ember
