#include "features/mail/mail_text.h"

#include "kit/runs.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/equipment.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "model/portraits.h"

namespace ember {
namespace {

constexpr double textSize = 20;
constexpr Color lightBlue = color::tlBlue4;
constexpr Color greyViolet = color::tlPurple4;

Run line(std::string text, Color color) {
    return rte(std::move(text), textSize, color);
}

/// " name*count", or nothing for an item that the tables lack.
void addItem(const ConfigData& tables, Runs& runs, int itemid, Amount count) {
    if (!tables.cfgItem.lookup(itemid)) return;
    runs.push_back(line(" " + tables.getItemName(itemid) + "*" + toText(count), color::gold));
}

void addAttachments(const ConfigData& tables, Runs& runs, const MailRecord& mail) {
    const Lang& tr = tables.tr;
    runs.push_back(line(tr("可获奖励：") + "\n", lightBlue));
    if (mail.ucoin > 0) runs.push_back(line(tr("金币*") + toText(mail.ucoin) + " ", color::gold));
    if (mail.ug > 0) runs.push_back(line(tr("钻石*") + toText(mail.ug) + " ", color::gold));
    // Each amount ends in a blank, as the coins and diamonds do, so that the next reward stands apart.
    if (mail.us > 0) runs.push_back(line(tr("强化石*") + toText(mail.us) + " ", color::gold));
    if (mail.itemid == item::equipment) {
        if (const Value* row = tables.cfgEquip.lookup(mail.ceid)) {
            runs.push_back(line(tr("Lv.{1} {2}", levelBand((*row)["lv"].integer()), (*row)["ename"].text()),
                                starToColor((*row)["star"].integer())));
        }
    } else if (mail.itemid > 0) {
        addItem(tables, runs, mail.itemid, mail.count);
    }
    for (const RewardItem& each : RewardItem::parse(mail.items))
        addItem(tables, runs, each.itemid, each.count);
}

Runs titleText(const ConfigData& tables, Amount chid) {
    const Value* title = chid > 0 ? tables.cfgChenghao.lookup(chid) : nullptr;
    if (!title) return {};
    const Lang& tr = tables.tr;
    return {line(tr("恭喜您达成了新的称号-"), color::white),
            line((*title)["name"].text() + "\n", titleLook((*title)["type"].integer()).color),
            line((*title)["tips"].text() + "\n", lightBlue),
            line(tr("您可以在个人界面展示您的称号") + "\n", greyViolet)};
}

} // namespace

MailActions actionsOf(const MailRecord& mail) {
    switch (mail.kind()) {
    case MailKind::Reward:
        return mail.hasAttachments() ? MailActions{.claim = true} : MailActions{.remove = true};
    case MailKind::TeamBattleReport:
    case MailKind::VassalsReport:
    case MailKind::ThroneReport: return {.view = true, .remove = true};
    case MailKind::NewTitle: return {.claim = true};
    case MailKind::Letter: return {.reply = true, .remove = true};
    case MailKind::ArenaReward: return {.view = true};
    }
    return {};
}

Runs mailText(const ConfigData& tables, const MailRecord& mail, double now) {
    const Lang& tr = tables.tr;
    switch (mail.kind()) {
    case MailKind::Reward: {
        Runs runs{line(mail.mcontent + "\n", color::white)};
        if (mail.hasAttachments()) addAttachments(tables, runs, mail);
        return runs;
    }
    case MailKind::TeamBattleReport:
    case MailKind::VassalsReport:
    case MailKind::ThroneReport:
    case MailKind::ArenaReward: return {line(mail.mcontent + "\n", color::white)};
    case MailKind::NewTitle: return titleText(tables, mail.count);
    case MailKind::Letter:
        return {line(tr("在{1}前来自{2}的信息", timeFormatMin(tr, now - mail.ts), mail.mtitle) + "\n",
                     color::white),
                line(mail.mcontent + "\n", lightBlue)};
    }
    return {};
}

MailRecord arenaRow(const Lang& tr) {
    return {.mtype = static_cast<int>(MailKind::ArenaReward),
            .mtitle = tr("竞技排行奖励"),
            .mcontent = tr("有竞技场奖励可以领取")};
}

} // namespace ember
