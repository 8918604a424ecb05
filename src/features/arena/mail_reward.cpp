#include "features/arena/mail_reward.h"

#include "contracts/game_parts.h"
#include "contracts/shell.h"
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
        if (game_.tables.cfgItem.lookup(reward.itemid))
            runs.push_back(rte(" " + game_.tables.getItemName(reward.itemid) + "*" + toText(reward.count),
                               textSize, color::gold));
    }
    Ui(row).rich("rich_mail").setRuns(std::move(runs));
    rows_[mail.mid] = weakOf(row);
}

void MailReward::showCount() {
    ui.label("lbl_count").setText(tr("可领邮件:{1}封", pending_.size()));
}

void MailReward::claimAll() {
    after(0, [this] {
        for (const MailRecord& mail : pending_)
            request<mail::Claimed>(
                {mail.mid}, [this, mid = mail.mid](const mail::Claimed& claim) { claimed(mid, claim); });
    });
}

void MailReward::claimed(Amount mid, const mail::Claimed& claim) {
    std::erase_if(pending_, [mid](const MailRecord& mail) { return mail.mid == mid; });
    if (const auto found = rows_.find(mid); found != rows_.end()) {
        if (const auto row = found->second.lock()) row->removeFromParent();
        rows_.erase(found);
    }
    showCount();
    book(claim);
}

void MailReward::book(const mail::Claimed& claim) {
    auto& shell = game_.services.get<ShellService>();
    if (claim.diamonds > 0) {
        toast(tr("获得钻石 *") + toText(claim.diamonds));
        shell.addUserUg(claim.diamonds, SpendReason::Gain);
    }
    if (claim.coins > 0) {
        toast(tr("获得金币 *") + toText(claim.coins));
        shell.addUserCoin(claim.coins);
        kit.sounds.playEffect("coin");
    }
    if (claim.stones > 0) {
        toast(tr("获得强化石 *") + toText(claim.stones));
        shell.addUserJinghua(claim.stones);
    }
    for (const mail::Granted& each : claim.items) bookItem(each.itemid, each.count, claim.piece);
    game_.items.setNeedRefresh();
}

/// What the tables do not know is a problem, and is left out.
void MailReward::bookItem(int itemid, Amount count, const Value& piece) {
    const ConfigData& tables = game_.tables;
    if (itemid == item::equipment) {
        const Value* kind = tables.cfgEquip.lookup(count);
        if (!kind) return;
        toast(tr("获得装备Lv.{1} {2}", levelBand((*kind)["lv"].integer()), (*kind)["ename"].text()));
        return game_.items.addEquipToBag(readEquip(piece), false);
    }
    if (!tables.cfgItem.lookup(itemid)) return;
    toast(tr("获得物品 {1} *{2}", tables.getItemName(itemid), count));
    game_.items.addItem(itemid, count);
}

} // namespace ember
