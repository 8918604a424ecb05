/*
 * Fetches the partner roster and books changes to it after the server has confirmed them. A reload
 * sets the new-marks aside, empties the roster and refills it from the reply, so partner handles
 * taken before it no longer point into the roster. Overlapping fetches are numbered, and only the
 * latest may store its reply or signal its end. Dismissal runs from a question through the request
 * to the booking, which ends in a reload.
 */
#include "features/partners/roster_keeper.h"

#include "features/partners/commands.h"

#include "contracts/shell.h"
#include "features/partners/quality.h"
#include "model/item_store.h"
#include "model/partner_commands.h"

namespace ember {

void RosterKeeper::reload() {
    if (game_.user.ulv < firstLevel) return;
    // The marks live only in the local records and would be lost with them. A second reload during
    // a fetch finds an empty list and so leaves the saved marks alone; a failed fetch keeps them
    // too.
    for (const Partner& partner : game_.roster.partnerlist) marks_[partner->partnerid] = partner->newSlots;
    game_.roster = {};
    fetchedAtLevel_ = game_.user.ulv;

    const int fetch = ++fetches_;
    const auto finish = [this, fetch](const partners::Roster* roster) {
        // If fetch 2 starts while 1 is under way, the reply to 1 finds fetches_ at 2 and is
        // dropped. Otherwise both replies would append their partners to the list.
        if (fetch != fetches_) return;
        // After a failure the next opening tries again.
        roster ? store(*roster) : void(fetchedAtLevel_ = 0);
        reloaded();
    };
    request<partners::Roster>({}, [finish](const partners::Roster& roster) { finish(&roster); },
                              {.loading = fetch == 1 ? Loading::AfterTwoSeconds : Loading::AtOnce,
                               .onRefused = [finish](const Reply&) { finish(nullptr); },
                               .onUnanswered = [finish] { finish(nullptr); }});
}

void RosterKeeper::store(const partners::Roster& read) {
    PartnerRoster& roster = game_.roster;
    game_.user.partnerid = read.fighting;
    for (PartnerRecord record : read.partners) {
        record.newSlots = marks_[record.partnerid];
        const Partner partner =
            roster.partnerlist.emplace_back(std::make_shared<PartnerRecord>(std::move(record)));
        // The first partner is the default, and the fighting one takes over when the loop reaches
        // it. With nobody fighting, the first stays current.
        if (!roster.curPartner || partner->partnerid == game_.user.partnerid) roster.curPartner = partner;
    }
    marks_.clear();
    // The bag marks pieces by the jobs that the party has.
    game_.items.setNeedRefresh();
}

void RosterKeeper::updateLoyalty(const std::vector<PartnerLoyalty>& entries) {
    for (const PartnerLoyalty& entry : entries) {
        const Partner partner = game_.roster.find(entry.partnerid);
        // The roster is empty during a fetch, and an entry may name a partner who is not on it;
        // such entries are skipped.
        if (!partner) continue;
        partner->loyalty = entry.loyalty;
        partner->loyaltyMax = entry.loyaltyMax;
    }
}

void RosterKeeper::toggleFighting(PartnerId id) {
    // Fixed before the request, so the reply books what was asked. Id 0 stands for no fighter:
    // toggling the partner who fights leaves 0.
    const bool toFight = game_.user.partnerid != id;
    requestAlert<partners::FighterSet>({id, toFight ? 1 : 0}, [this, id, toFight](const auto&) {
        game_.user.partnerid = toFight ? id : 0;
        fighterChanged();
    });
}

void RosterKeeper::offerDismissal(const PartnerRecord& partner) {
    constexpr double textSize = 22, iconSize = 30;
    const PartnerQuality& quality = qualityOf(partner.quality);
    const auto white = [](std::string text) { return rte(std::move(text), textSize, color::white); };
    // The confirm button is the harmless one.
    alertYesNo(
        {.title = tr("佣兵解雇"),
         .message =
             Runs{white(tr("您即将解雇{1}天赋的佣兵{2},佣兵解雇后将成为灵魂碎片,装备保留.是否确定解雇?\n",
                           tr(quality.name), partner.name)),
                  white(tr("\n获得灵魂碎片:")), pictureRun("res/ui/icon/icon_15.png", iconSize),
                  white(tr(" {1}", quality.dismissalFragments))},
         .yesText = tr("取消"),
         .onNo = [this, id = partner.partnerid] { dismiss(id); },
         .noText = tr("解雇")});
}

void RosterKeeper::dismiss(PartnerId id) {
    requestAlert<PartnerDismissed>(
        {id}, [this, id](const PartnerDismissed& dismissed) { bookDismissal(id, dismissed); });
    toast(tr("解雇"));
}

void RosterKeeper::bookDismissal(PartnerId id, const PartnerDismissed& dismissed) {
    game_.items.addItem(dismissed.fragments);
    // The slots are emptied before the pieces come back, so that the items no longer count them as
    // worn by this partner. The bag check follows once they are all in.
    for (const int slot : allSlots) game_.items.wear(id, slot, 0);
    for (const Equip& piece : dismissed.pieces) {
        piece->euser = 0;
        piece->euser2 = 1;
        game_.items.addOwnedPiece(piece);
    }
    game_.services.get<ShellService>().checkMaxBag();
    reload();
    toast(tr("分解成功,获得{1}碎片", dismissed.fragments.count));
}

} // namespace ember
