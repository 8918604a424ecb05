#pragma once

#include "contracts/chat.h"
#include "kit/view.h"
#include "model/mail.h"

namespace ember {

class GameParts;

namespace mail {
struct Claimed;
}

/// The player's mails: rewards to claim, reports to view, letters to answer.
class Mailbox final : public Dialog<route::Mail> {
public:
    explicit Mailbox(GameParts& game);
    void close() override;

private:
    void onShow(const route::Mail& args) override;
    void list(const std::vector<MailRecord>& mails);
    void addRow(const MailRecord& mail);
    /// Late replies find their row by the mail's id, as the list may have been rebuilt meanwhile.
    void removeRow(Amount mid);
    void claim(Amount mid);
    void remove(Amount mid);
    void view(const MailRecord& mail);

    GameParts& game_;
    std::vector<MailRecord> arenaMails_;
    std::vector<MailRecord> otherMails_;
    std::map<Amount, Weak<Node>> rows_;
};

} // namespace ember
