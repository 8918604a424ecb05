#pragma once

#include "contracts/challenges.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Claims every reward mail of the arena at once.
class MailReward final : public Dialog<route::PvpMailReward> {
public:
    explicit MailReward(GameParts& game);

private:
    void onShow(const route::PvpMailReward& route) override;
    void addRow(const MailRecord& mail);
    void showCount();
    void claimAll();
    void claimed(Amount mid, const mail::Claimed& claim);

    GameParts& game_;
    std::vector<MailRecord> pending_;
    /// By `mid`: a late reply finds its row even after the list was shown anew.
    std::map<Amount, Weak<Node>> rows_;
};

} // namespace ember
