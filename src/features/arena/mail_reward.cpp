/*
 * Lists the reward mails the route brings and claims each with a request of its own. pending_ and
 * rows_ describe the same mails by mid: onShow fills both, and each reply removes its mail from
 * both, updates the count and hands the gains to the mail service.
 */
#include "features/arena/mail_reward.h"

#include "contracts/game_parts.h"
#include "contracts/mail.h"
#include "engine/widgets/list_view.h"
#include "kit/runs.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/equipment.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"

namespace ember {

MailReward::MailReward(GameParts& game) : Dialog(game.kit, "res/ui/arena-mail-reward.json"), game_(game) {
    ui.list("list_mails").setModel(kit.engine.layouts.load("res/ui/arena-mail-reward-row.json"));
    onClick("btn_getAll", [this] { claimAll(); });
}

void MailReward::onShow(const route::PvpMailReward& route) {
    pending_ = route.mails;
    rows_.clear();
    ListView& rows = ui.list("list_mails");
    rows.clear();
    for (const MailRecord& mail : pending_) addRow(mail);
    rows.layoutNow();
    rows.scrollToTop();
    showCount();
}

void MailReward::addRow(const MailRecord& mail) {
    constexpr double textSize = 20;
    Node& row = ui.list("list_mails").addRow();
    Runs runs{rte(mail.mcontent + ":", textSize, color::white)};
    // What the tables do not know is left out.
    for (const RewardItem& reward : RewardItem::parse(mail.items)) {
        // An unknown item drops only its own text; the mail keeps its row and can still be
        // claimed.
        if (game_.tables.cfgItem.lookup(reward.itemid))
            runs.push_back(rte(" " + game_.tables.getItemName(reward.itemid) + "*" + toText(reward.count),
                               textSize, color::gold));
    }
    Ui(row).rich("rich_mail").setRuns(std::move(runs));
    // Held weakly, because clearing the list may remove the row while a claim is still on its way.
    rows_[mail.mid] = weakOf(row);
}

void MailReward::showCount() {
    ui.label("lbl_count").setText(tr("可领邮件:{1}封", pending_.size()));
}

void MailReward::claimAll() {
    after(0, [this] {
        // Sending takes nothing out of pending_; a mail stays listed and counted until its own
        // reply arrives.
        for (const MailRecord& mail : pending_)
            request<mail::Claimed>(
                {mail.mid}, [this, mid = mail.mid](const mail::Claimed& claim) { claimed(mid, claim); });
    });
}

void MailReward::claimed(Amount mid, const mail::Claimed& claim) {
    // The mail or its row may already be gone, and these steps then do nothing; the claim is
    // booked all the same.
    std::erase_if(pending_, [mid](const MailRecord& mail) { return mail.mid == mid; });
    if (const auto found = rows_.find(mid); found != rows_.end()) {
        if (const auto row = found->second.lock()) row->removeFromParent();
        rows_.erase(found);
    }
    showCount();
    // Unlike the mailbox's, these pieces do not count as new.
    game_.services.get<MailService>().bookClaim(claim, PieceMark::NotNew);
}

} // namespace ember
