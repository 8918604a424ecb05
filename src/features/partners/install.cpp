/*
 * Gives the rest of the game its way into the partner screen and registers that screen with its
 * dialogs. The service keeps no state besides the game reference: it looks the screen up at each
 * call and passes the work to the screen's keeper, pages or wearing part. Opening the screen is a
 * round trip, where the loyalty reply first corrects the pearl count and then either switches to
 * the screen or, for an empty roster, shows two notices.
 */
#include "features/partners/install.h"

#include "features/partners/commands.h"

#include "contracts/game.h"
#include "contracts/shell.h"
#include "features/partners/partner_detail.h"
#include "features/partners/partner_reward.h"
#include "features/partners/partner_screen.h"
#include "features/partners/partner_select_train.h"
#include "features/partners/partner_skill.h"
#include "features/partners/partner_skill_list.h"
#include "features/partners/partner_skill_lock.h"
#include "features/partners/partner_upgrade.h"
#include "kit/animation.h"
#include "kit/component.h"
#include "model/item_store.h"
#include "model/partners.h"

namespace ember {
namespace {

constexpr std::string_view advanceGuide = "uppartner";

/// What the openers of the screen read of the reply to "getPartnerLoyalty".
struct LoyaltySummary {
    bool isForced = false;
    Amount pearls = 0;
    int count = 0;

    // One partner whose `isuse` is among `forcingUses` is enough to force a reload. If either list
    // is empty, nothing is forced.
    static LoyaltySummary from(const partners::Loyalty& loyalty, const std::vector<int>& forcingUses) {
        const auto forces = [&forcingUses](const PartnerLoyalty& partner) {
            return std::ranges::find(forcingUses, partner.isuse) != forcingUses.end();
        };
        return {std::ranges::any_of(loyalty.partners, forces), loyalty.pearls, loyalty.count};
    }
};

class Partners final : public PartnerService, public Component {
public:
    explicit Partners(Game& game) : Component(game.kit), game_(game) {}

    void loadRoster() override { screen().keeper().reload(); }
    // `forcingUses` is copied into the callback, so it is still there when the reply comes.
    void openScreen(std::vector<int> forcingUses) override {
        requestAlert<partners::Loyalty>({}, [this, forcingUses](const partners::Loyalty& loyalty) {
            const LoyaltySummary summary = LoyaltySummary::from(loyalty, forcingUses);
            // The reply gives a total, but the store takes a change: with 5 pearls held and 7 in
            // the reply, 2 are added, and with 7 held and 5 in the reply, -2 is passed.
            if (const Amount gained = summary.pearls - game_.items.getItemCount(item::pearl); gained != 0)
                game_.items.addItem(item::pearl, gained);
            // The size is a field of its own in the reply, so this test doesn't depend on the
            // list, which may be left out.
            if (summary.count > 0) return switchTo(route::PartnerUI{summary.isForced, loyalty.partners});
            toast(tr("暂无佣兵或者佣兵全部被抢"));
            toast(tr("您可以通过世界系统招募佣兵"));
        });
    }
    void getNewPartner() override { loadRoster(); }
    void addEquipToPartner(PartnerId id, const std::vector<Equip>& pieces) override {
        // Every slot is cleared first, so one that `pieces` doesn't mention ends up empty instead
        // of keeping its old piece.
        for (const int slot : allSlots) game_.items.setWorn(id, slot, 0);
        for (const Equip& piece : pieces)
            game_.items.setWorn(id, slotOfKind(piece->etype, piece->euser2 == 2 ? 2 : 1), piece->eid);
    }

    void doEquip(Equip piece, int slot, bool offerStones) override {
        screen().wearing().doEquip(piece, slot, offerStones);
    }
    void showPartnerNewEquipTips(int slot, PartnerId id) override {
        // `mark` stands first so that it runs even while the screen is current; only the shell's
        // notice depends on both conditions.
        if (screen().wearing().mark(id, slot) && !screen().isCurrent())
            game_.services.get<ShellService>().setNewPartnerEquip(true);
    }
    void chooseEquip(PartnerId id, int slot) override {
        if (!game_.roster.find(id)) return;
        // `choose` gets only a slot, so the partner has to be made current before it.
        screen().pages().jumpTo(id);
        screen().wearing().choose(slot);
    }
    void afterNextWear(Owned<void()> hook) override { screen().wearing().afterNextWear(std::move(hook)); }

    void setGuideIcon(std::string_view key) override {
        if (key == advanceGuide) badge::show(screen().guideAnchor());
    }
    void removeGuideIcon(std::string_view key) override {
        if (key == advanceGuide) badge::remove(screen().guideAnchor());
    }

private:
    PartnerScreen& screen() const { return game_.kit.screens.get<PartnerScreen>(); }

    Game& game_;
};

} // namespace

void installPartners(Game& game) {
    game.services.provide<PartnerService, Partners>(game);
    game.addScreen<PartnerScreen>();
    game.addDialog<PartnerDetail>();
    game.addDialog<PartnerReward>();
    game.addDialog<PartnerUpgrade>();
    game.addDialog<PartnerSkill>();
    game.addDialog<PartnerSkillList>();
    game.addDialog<PartnerSkillLock>();
    game.addDialog<PartnerSelectTrain>();
}

} // namespace ember
