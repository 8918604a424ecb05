#include "features/mail/mailbox.h"

#include "contracts/challenges.h"
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "contracts/home.h"
#include "contracts/mail.h"
#include "engine/widgets/list_view.h"
#include "features/mail/commands.h"
#include "features/mail/mail_text.h"
#include "model/config_data.h"
#include "model/equipment.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"

namespace ember {

Mailbox::Mailbox(GameParts& game) : Dialog(game.kit, "res/ui/mail.json"), game_(game) {
    ui.list("lv_mails").setModel(kit.engine.layouts.load("res/ui/mail-item.json"));
}

void Mailbox::close() {
    game_.services.get<HomeService>().refreshUinfoDisplay();
    Dialog::close();
}

void Mailbox::onShow(const route::Mail& args) {
    list(args.mails);
}

void Mailbox::list(const std::vector<MailRecord>& mails) {
    arenaMails_.clear();
    otherMails_.clear();
    for (const MailRecord& mail : mails)
        (mail.kind() == MailKind::ArenaReward ? arenaMails_ : otherMails_).push_back(mail);

    ListView& rows = ui.list("lv_mails");
    rows.clear();
    rows_.clear();
    if (!arenaMails_.empty()) addRow(arenaRow(tr));
    for (const MailRecord& mail : otherMails_) addRow(mail);
    if (arenaMails_.empty() && otherMails_.empty()) toast(tr("当前没有邮件可以收取"));
    rows.layoutNow();
    rows.scrollToTop();
    ui.label("lbl_note").setText(tr("奖励领取后邮件将自动删除,系统自动清理7天前邮件"));
}

void Mailbox::addRow(const MailRecord& mail) {
    Node& row = ui.list("lv_mails").addRow();
    const Ui parts(row);
    parts.rich("rich_mail").setRuns(mailText(game_.tables, mail, kit.engine.clock.getSystemTime()));
    const MailActions actions = actionsOf(mail);
    const std::pair<const char*, bool> buttons[] = {{"btn_claim", actions.claim},
                                                    {"btn_view", actions.view},
                                                    {"btn_reply", actions.reply},
                                                    {"btn_delete", actions.remove}};
    for (const auto& [button, shown] : buttons) parts.node(button).setVisible(shown);
    onClick(parts.node("btn_claim"), [this, mid = mail.mid] { claim(mid); });
    onClick(parts.node("btn_delete"), [this, mid = mail.mid] { remove(mid); });
    onClick(parts.node("btn_view"), [this, mail] { view(mail); });
    onClick(parts.node("btn_reply"), [this, mail] {
        showDialog(route::FriendMail{mail.count, mail.mtitle});
    });
    rows_[mail.mid] = weakOf(row);
}

void Mailbox::removeRow(Amount mid) {
    const auto found = rows_.find(mid);
    if (found == rows_.end()) return;
    if (const auto row = found->second.lock()) row->removeFromParent();
    rows_.erase(found);
}

void Mailbox::claim(Amount mid) {
    requestAlert<mail::Claimed>({mid}, [this, mid](const mail::Claimed& claimed) {
        removeRow(mid);
        game_.services.get<MailService>().bookClaim(claimed, PieceMark::New);
    });
}

void Mailbox::remove(Amount mid) {
    requestAlert<mail::Deleted>({mid}, [this, mid](const auto&) {
        removeRow(mid);
        toast(tr("删除成功"));
    });
}

void Mailbox::view(const MailRecord& mail) {
    switch (mail.kind()) {
    case MailKind::VassalsReport:
        return requestAlert<mail::VassalsReport>(
            {}, [this](const auto& report) { showDialog(route::CvcRegicide{report.result}); });
    case MailKind::ThroneReport:
        return requestAlert<mail::ThroneReport>(
            {}, [this](const auto& report) { showDialog(route::CvcCourse{report.result}); });
    case MailKind::ArenaReward: close(); return showDialog(route::PvpMailReward{arenaMails_});
    case MailKind::TeamBattleReport:
        return requestAlert<mail::TeamBattle>({mail.count}, [this](const mail::TeamBattle& battle) {
            showDialog(route::GvgResult{battle.rounds, battle.team});
        });
    default: return;
    }
}

} // namespace ember
