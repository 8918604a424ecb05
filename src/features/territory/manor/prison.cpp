/*
 * Runs the dialogs around captured mercenaries: the captor's prisoners, the player's own lost
 * ones, and the confirmation of a ransom. PrisonPages holds the list and the index, and both list
 * dialogs redraw from its current entry, closing when there is none. Replies come later, when the
 * player may have turned the page, so handlers carry a partner id and look the entry up again.
 * Each list dialog has a one-second timer and a clock of its own for the action button, with -1
 * for no clock running. A confirmed ransom goes back through the send callback to
 * LostMercenaryDialog, which sends the offer.
 */
#include "features/territory/manor/prison.h"

#include "contracts/equipment.h"
#include "contracts/partners.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "features/territory/manor/commands.h"
#include "kit/faces.h"
#include "kit/gear.h"
#include "kit/slots.h"
#include "kit/time_format.h"
#include "model/commands.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"

namespace ember::territory {
namespace {

// In seconds: 8 hours of 3600.
constexpr double ransomWait = 28800;
constexpr double titleSize = 25, clockSize = 20;
const char* const currentDot = "res/ui/images2/img_35.png";
const char* const otherDot = "res/ui/images2/img_36.png";

/// A button's face, the size of its title, and whether it takes touches.
void look(Button& button, const Face& face, std::string title, double size, bool touchable) {
    // Only the size of the title is changed; the rest of its style is read from the button and put
    // back.
    dress(button, face, std::move(title));
    TextStyle style = button.titleStyle();
    style.size = size;
    button.setTitleStyle(style);
    button.setTouchable(touchable);
}

/// None for a job that the pictures do not have.
std::string mercenaryPortrait(int job) {
    // Job 2, for example, gives p_10002.png; 0 or 4 gives an empty path.
    constexpr int jobs = 3;
    return job >= 1 && job <= jobs ? "res/hero/p_1000" + toText(job) + ".png" : "";
}

std::string loyaltyText(const PrisonEntry& entry) {
    return entry.loyalty ? toText(*entry.loyalty) : "";
}

} // namespace

// The pointer goes into the entries vector, so it must not be kept across an erase or a
// replacement of the list.
PrisonEntry* PrisonPages::find(PartnerId pid) {
    const auto found = std::ranges::find(entries, pid, &PrisonEntry::pid);
    return found == entries.end() ? nullptr : &*found;
}

void PrisonPages::showDots() const {
    Node& dots = ui_.node("pnl_dots");
    // The dots are built anew on each call; without this, those of the earlier page would stay
    // beside them.
    dots.removeAllChildren();
    for (std::size_t each = 0; each < entries.size(); ++each)
        dots.add<Image>(each == index ? currentDot : otherDot);
}

void PrisonPages::showLines(const PrisonEntry& entry, const char* placeLine) const {
    const Lang& tr = game_.kit.tr;
    ui_.label("lbl_place").setText(tr(placeLine, entry.time, entry.pname, entry.manor.x, entry.manor.y));
    ui_.label("lbl_name").setText(tr("名字:{1}", entry.mercenary.name));
    ui_.label("lbl_loyalty").setText(tr("剩余忠诚度:{1}", loyaltyText(entry)));
    ui_.label("lbl_power").setText(tr("战力:{1}", entry.mercenary.zhanli));
    Ui(ui_.node("img_portrait")).image("item").setPicture(mercenaryPortrait(entry.mercenary.mainp));
}

void PrisonPages::showEquipment(const PrisonEntry& entry) const {
    std::map<int, Equip> bySlot;
    for (const Equip& piece : entry.equip) {
        // Kinds outside the range from weapon to clothes have no slot here and are left out.
        if (piece->etype < etype::weapon || piece->etype > etype::clothes) continue;
        // Where a kind has two places, euser2 == 2 picks the second and other values the first. If
        // two pieces land in one slot, the later in the list is shown.
        bySlot[slotOfKind(piece->etype, piece->euser2 == 2 ? 2 : 1)] = piece;
    }
    for (const int slot : allSlots) {
        Panel& widget = ui_.panel("equip_" + toText(slot));
        const auto worn = bySlot.find(slot);
        if (worn == bySlot.end()) {
            Slots::setSilhouette(widget, slot);
            // The widgets are reused from page to page, so the handler of the mercenary shown
            // before must go, or a tap would open a piece that this one doesn't wear.
            widget.onClick({});
            widget.setTouchable(false);
            continue;
        }
        game_.slots.setEquipImg(widget, worn->second);
        // The handler holds its own copy of the piece and of the list, as the entry may be erased
        // while the widget still stands.
        widget.onClick([this, piece = worn->second, worn = entry.equip] {
            game_.kit.dialogs.showDialog(route::EquipDetail{.piece = piece, .others = worn});
        });
    }
}

// The captor's prison.

PrisonDialog::PrisonDialog(GameParts& game)
    : PrisonPagesDialog(game, "佣兵监狱", "家园被其他玩家攻破时，监狱里的佣兵会全部逃跑",
                        "res/ui/images2/img_289.jpg") {
    onClick("btn_talent", [this] {
        const PrisonEntry* entry = pages_.current();
        if (!entry) {
            toast(tr("该佣兵不存在"));
            return close();
        }
        showDialog(route::PartnerSkill{entry->mercenary});
    });
    onClick("btn_action", [this] { act(); });
    every(1, root(), [this] { tick(); });
}

void PrisonDialog::onShow(const route::ThronePrison& args) {
    pages_.entries = args.held;
    pages_.index = 0;
    showCurrent();
}

// The single way to redraw after a page turn, a removal or a new list; an empty list ends in
// close().
void PrisonDialog::showCurrent() {
    const PrisonEntry* entry = pages_.current();
    if (!entry) return close();
    pages_.showDots();
    pages_.showLines(*entry, "{1}击败{2}后俘虏,城堡坐标:X:{3},Y:{4}");
    reavealHeadInfo(*entry);
    pages_.showEquipment(*entry);
}

void PrisonDialog::reavealHeadInfo(const PrisonEntry& entry) {
    // The cooldown is loaded even while a ransom waits, so that it goes on running behind the
    // other face. persuades_ tells tick() whether the button belongs to the cooldown.
    cooldown_ = entry.zhaoxiang;
    persuades_ = false;
    Button& button = ui.button("btn_action");
    if (entry.reward == PrisonEntry::Waiting)
        return look(button, face::gold, tr("查看赎回"), titleSize, true);
    persuades_ = true;
    if (cooldown_ > 0) return look(button, face::grey, timeFormatNumber(cooldown_), clockSize, false);
    look(button, face::gold, tr("招降"), titleSize, true);
}

void PrisonDialog::act() {
    const PrisonEntry* entry = pages_.current();
    if (!entry) return;
    // Copied out, because the entry may have moved or gone by the time the reply or the player's
    // answer arrives.
    const PartnerId pid = entry->pid;
    if (!persuades_) {
        return requestAlert<RansomsFor>({pid}, [this, pid](const RansomsFor& read) {
            showDialog(route::ThroneRedemption{
                read.requests, {lifetime, [this, pid](bool accepted) { refreshRequest(pid, accepted); }}});
        });
    }
    if (cooldown_ > 0) return;
    persuade(pid);
}

// A win removes the prisoner. A lowered loyalty is stored with the new cooldown, and the other
// outcomes change nothing here.
void PrisonDialog::persuade(PartnerId pid) {
    requestAlert<Persuade>({pid}, [this, pid](const Persuade& tried) {
        if (tried.outcome == Persuade::Won) {
            toast(tr("成功招降该佣兵"));
            return leave(pid);
        }
        if (tried.outcome != Persuade::Lowered) return;
        toast(tr("该佣兵忠诚减少{1}", tried.loss));
        PrisonEntry* entry = pages_.find(pid);
        if (!entry) return;
        entry->loyalty = tried.loyalty;
        entry->zhaoxiang = tried.cooldown;
        // With another prisoner on show the entry alone is updated; reavealHeadInfo reads it when
        // the player pages back.
        if (pages_.current() != entry) return;
        ui.label("lbl_loyalty").setText(tr("忠诚:{1}", tried.loyalty));
        cooldown_ = tried.cooldown;
        look(ui.button("btn_action"), face::grey, cooldown_ < 0 ? "0:0:0" : timeFormatNumber(cooldown_),
             clockSize, false);
    });
}

// Does nothing for a prisoner already gone. The index returns to 0 to stay in range: with the last
// of three removed, index 2 would point past the two left.
void PrisonDialog::leave(PartnerId pid) {
    if (!pages_.find(pid)) return;
    std::erase_if(pages_.entries, [pid](const PrisonEntry& entry) { return entry.pid == pid; });
    pages_.index = 0;
    showCurrent();
}

void PrisonDialog::refreshRequest(PartnerId pid, bool accepted) {
    if (accepted) return leave(pid);
    PrisonEntry* entry = pages_.find(pid);
    if (!entry) return;
    entry->reward = PrisonEntry::None;
    if (pages_.current() == entry) {
        // reavealHeadInfo loads cooldown_ from the entry, so the running value is put there first.
        entry->zhaoxiang = cooldown_;
        reavealHeadInfo(*entry);
    }
}

void PrisonDialog::tick() {
    // Every prisoner's cooldown runs, whether or not the one shown has one.
    PrisonEntry* shown = pages_.current();
    // The shown entry is skipped because it takes its value from cooldown_ below; counting it here
    // too would give it a second source.
    for (PrisonEntry& entry : pages_.entries)
        if (&entry != shown && entry.zhaoxiang > 0) --entry.zhaoxiang;
    if (cooldown_ > 0) {
        --cooldown_;
        if (shown) shown->zhaoxiang = cooldown_;
        if (persuades_) ui.button("btn_action").setTitle(timeFormatNumber(cooldown_));
    } else if (cooldown_ == 0) {
        // The button turns gold one tick after the clock reaches 0: from 2 the ticks give 1, 0,
        // then -1 with the new face. Going to -1 keeps this branch from running again each second.
        cooldown_ = -1;
        if (persuades_) look(ui.button("btn_action"), face::gold, tr("招降"), titleSize, true);
    }
}

// The player's lost mercenaries.

LostMercenaryDialog::LostMercenaryDialog(GameParts& game)
    : PrisonPagesDialog(game, "丢失佣兵", "有人攻破囚禁的家园时,佣兵就能逃回.您可以使用佣兵碎片赎回佣兵",
                        "res/ui/images2/img_289_1.jpg") {
    onClick("btn_talent", [this] {
        if (const PrisonEntry* entry = pages_.current()) showDialog(route::PartnerSkill{entry->mercenary});
    });
    onClick("btn_action", [this] {
        const PrisonEntry* entry = pages_.current();
        // Only a mercenary with no offer pending or refused can be ransomed.
        if (!entry || entry->reward != PrisonEntry::None) return;
        showDialog(route::ThroneRedeem{*entry, {lifetime, [this, pid = entry->pid] { sendOffer(pid); }}});
    });
    every(1, root(), [this] { tick(); });
}

void LostMercenaryDialog::onShow(const route::ThroneLostMercenary& args) {
    // A new showing allows one fetch for each expired offer again.
    refetched_.clear();
    pages_.entries = args.lost;
    pages_.index = 0;
    showCurrent();
}

void LostMercenaryDialog::showCurrent() {
    const PrisonEntry* entry = pages_.current();
    if (!entry) return close();
    pages_.showDots();
    pages_.showLines(*entry, "{1}被{2}击败并囚禁,城堡坐标:X:{3},Y:{4}");
    reavealHeadInfo(*entry);
    pages_.showEquipment(*entry);
}

void LostMercenaryDialog::reavealHeadInfo(const PrisonEntry& entry) {
    // Reset first, so that the clock of the page before can't run on over a button that shows no
    // time.
    countdown_ = -1;
    Button& button = ui.button("btn_action");
    if (entry.reward == PrisonEntry::None) return look(button, face::gold, tr("赎回"), titleSize, true);
    if (entry.reward != PrisonEntry::Waiting) return look(button, face::grey, tr("被拒绝"), titleSize, false);
    // An offer that came back expired from a fetch made for it is not fetched again.
    countdown_ = entry.tsleft <= 0 && refetched_.contains(entry.pid) ? -1 : entry.tsleft;
    look(button, face::grey, timeFormatNumber(std::max(0.0, entry.tsleft)), clockSize, false);
}

void LostMercenaryDialog::sendOffer(PartnerId pid) {
    requestAlert<BuyBack>({pid}, [this, pid](const BuyBack& offer) {
        // The fragments are taken by the amount in the reply, and only once the offer has gone
        // through.
        game_.items.addItem(item::partnerFragment, -offer.paid);
        callback(pid);
    });
}

// Marks the offer as waiting without fetching the list again, and redraws only if that mercenary
// is still the one shown.
void LostMercenaryDialog::callback(PartnerId pid) {
    PrisonEntry* entry = pages_.find(pid);
    if (!entry) return;
    entry->reward = PrisonEntry::Waiting;
    entry->tsleft = ransomWait;
    entry->cost = 0;
    if (pages_.current() == entry) showCurrent();
}

void LostMercenaryDialog::refetch() {
    // Marked before the request: if the reply still has the offer expired, reavealHeadInfo sets no
    // countdown, and the fetching doesn't loop.
    if (const PrisonEntry* entry = pages_.current()) refetched_.insert(entry->pid);
    const PartnerId pid = pages_.current() ? pages_.current()->pid : 0;
    requestAlert<LostMercenaries>({}, [this, pid](const LostMercenaries& lost) {
        pages_.entries = lost.entries;
        const auto found = std::ranges::find(pages_.entries, pid, &PrisonEntry::pid);
        if (found != pages_.entries.end()) {
            // The page follows the mercenary to its new place. If it is gone, the old index stays
            // while it fits: index 2 in a new list of two becomes 0.
            pages_.index = static_cast<std::size_t>(found - pages_.entries.begin());
        } else if (pages_.index >= pages_.entries.size()) {
            pages_.index = 0;
        }
        showCurrent();
    });
}

void LostMercenaryDialog::tick() {
    if (countdown_ > 0) {
        --countdown_;
        ui.button("btn_action").setTitle(timeFormatNumber(countdown_));
    } else if (countdown_ == 0) {
        // Cleared before the fetch, so that a slow reply doesn't lead to another request at the
        // next tick.
        countdown_ = -1;
        refetch();
    }
}

// The ransom's confirmation.

RedeemDialog::RedeemDialog(GameParts& game) : Dialog(game.kit, "res/ui/throne-redeem.json"), game_(game) {
    onClick("btn_no", [this] { close(); });
    onClick("btn_yes", [this] { confirm(); });
}

void RedeemDialog::onShow(const route::ThroneRedeem& args) {
    // Both are kept because confirm() runs later, from the button.
    cost_ = args.entry.cost;
    send_ = args.send;
    ui.label("lbl_ask").setText(tr("愿意支付 {1} 赎回佣兵 {2} 吗？", cost_, args.entry.mercenary.name));
    Ui(ui.node("img_portrait")).image("item").setPicture(mercenaryPortrait(args.entry.mercenary.mainp));
    ui.label("lbl_count").setText(toText(cost_));
}

void RedeemDialog::confirm() {
    // Having exactly the cost is enough. With fewer fragments, the wishes are read and the vow
    // dialog opens instead.
    if (cost_ > game_.items.getItemCount(item::partnerFragment)) {
        return requestAlert<Wishes>(
            {}, [this](const Wishes& wishes) { showDialog(route::ThroneVow{wishes.counts}); });
    }
    alertYesNo(
        {.title = tr("赎回佣兵"), .message = tr("确定消耗{1}佣兵碎片赎回佣兵", cost_), .onYes = [this] {
             close();
             // Read from this object after close(), so the dialog has to outlive its closing.
             // Nothing is deducted here; sendOffer does that on the reply.
             send_();
         }});
}

} // namespace ember::territory
