/*
 * Lists the technologies in tiers by the home level that unlocks them, with the home itself alone
 * in the first tier. onShow builds the tiers from shared entries, fillTier binds them to the icons
 * of a row, and each icon gets a timer that counts its entry down. When one reaches zero, finish()
 * raises the level locally, then redraws the icons and tells the technology tip. The entries are
 * shared with the timers, the tap handlers and the tip, while the home level lives in MapState.
 */
#include "features/territory/manor/technology.h"

#include "features/territory/manor/technology_tip.h"

#include "contracts/tutorials.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/config_data.h"

namespace ember::territory {
namespace {

// Must not exceed the longest list of iconNames, since fillTier indexes those names by place.
constexpr std::size_t placesInTier = 5;
constexpr Color greyCaption{150, 150, 150};

/// The icons that `count` technologies take: up to three in one line, else two above and the rest below.
std::vector<std::string> iconNames(std::size_t count) {
    if (count <= 3) {
        std::vector<std::string> names;
        for (std::size_t place = 0; place < count; ++place)
            names.push_back("icon_" + std::to_string(place + 1));
        return names;
    }
    // Skips icon_3 so that four make two lines of two.
    if (count == 4) return {"icon_1", "icon_2", "icon_4", "icon_5"};
    return {"icon_1", "icon_2", "icon_4", "icon_5", "icon_6"};
}

} // namespace

std::string technologyPicture(int kind) {
    return "res/technology/" + std::to_string(kind) + ".png";
}

TechnologyList::TechnologyList(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-technology.json"), game_(game), map_(game) {
    ui.list("lv_tiers").setModel(kit.engine.layouts.load("res/ui/throne-technology-item.json"));
    onClick("btn_help", [this] { showDialog(route::HelpDialog{"helpManorTech"}); });
}

void TechnologyList::onShow(const route::ThroneTechnology& args) {
    onUpgrading_ = false;
    // Tier 0 is the home's alone, which is why sciences with a level below 1 are passed over
    // further down.
    tiers_.assign(1, {std::make_shared<TechEntry>(TechEntry{.isManor = true, .tsleft = args.manorLeft})});
    for (const route::ScienceState& state : args.sciences) {
        const Value* row = game_.tables.cfgWScience.lookup(ServerKey(state.sid));
        if (!row) continue;
        const int level = (*row)["level"].integer();
        if (level < 1) continue;
        const auto tier = static_cast<std::size_t>(level);
        // Grows to reach the level, which may leave empty tiers between; they are erased after the
        // loop.
        if (tiers_.size() <= tier) tiers_.resize(tier + 1);
        // A sixth science of the same level is dropped, as the row has no icon for it.
        if (tiers_[tier].size() >= placesInTier) continue;
        tiers_[tier].push_back(std::make_shared<TechEntry>(
            TechEntry{.sid = state.sid, .tsleft = state.tsleft, .tier = tier, .place = tiers_[tier].size()}));
    }
    std::erase_if(tiers_, [](const auto& tier) { return tier.empty(); });
    for (std::size_t tier = 0; tier < tiers_.size(); ++tier)
        for (const TechEntryPtr& entry : tiers_[tier]) {
            // Erasing empty tiers shifts the later ones: with sciences of levels 1 and 3 only,
            // level 3 moves from tier 3 to 2. iconOf finds the row by this number, so it has to be
            // written again.
            entry->tier = tier;
            if (entry->tsleft > 0) onUpgrading_ = true;
        }
    ui.list("lv_tiers").setRows(tiers_.size(), [this](Node& row, std::size_t tier) { fillTier(row, tier); });
    // Every icon exists at once, so that its countdown runs from the first second.
    for (std::size_t tier = 0; tier < tiers_.size(); ++tier) ui.list("lv_tiers").row(tier);
}

void TechnologyList::fillTier(Node& row, std::size_t tier) {
    const Ui ui(row);
    const auto& entries = tiers_[tier];
    const auto names = iconNames(entries.size());
    // All six are hidden first, because the names in use depend on the count and a row may have
    // been filled before.
    for (int icon = 1; icon <= 6; ++icon) ui.node("icon_" + std::to_string(icon)).setVisible(false);
    ui.node("pnl_bottom").setVisible(entries.size() > 3);
    // front() needs a tier with an entry, which the erase in onShow ensures.
    ui.node("pnl_caption").setVisible(!entries.front()->isManor);
    for (std::size_t place = 0; place < entries.size(); ++place) {
        Node& icon = ui.node(names[place]);
        icon.setVisible(true);
        const TechEntryPtr& entry = entries[place];
        entry->place = place;
        if (entry->isManor) {
            loadManor(icon, entry);
        } else {
            loadTechnology(row, icon, entry);
        }
    }
}

// Finds the icon by the same names that fillTier used. It gives null when the tier or place is out
// of range, and rerender then skips the entry.
Node* TechnologyList::iconOf(const TechEntry& entry) {
    ListView& list = ui.list("lv_tiers");
    if (entry.tier >= list.rowCount() || entry.tier >= tiers_.size()) return nullptr;
    const auto names = iconNames(tiers_[entry.tier].size());
    if (entry.place >= names.size()) return nullptr;
    return &Ui(list.row(entry.tier)).node(names[entry.place]);
}

void TechnologyList::rerender(const TechEntryPtr& entry) {
    Node* icon = iconOf(*entry);
    if (!icon) return;
    if (entry->isManor) return loadManor(*icon, entry);
    loadTechnology(ui.list("lv_tiers").row(entry->tier), *icon, entry);
}

void TechnologyList::loadManor(Node& icon, const TechEntryPtr& entry) {
    const Ui ui(icon);
    ui.image("img_pic").setPicture(technologyPicture(manorPicture));
    ui.label("lbl_name").setText(tr("Lv{1}家园", manorLv()));
    ui.label("lbl_name").setColor(color::white);
    ui.node("img_lock").setVisible(false);
    ui.node("img_shade").setVisible(false);
    ui.node("pnl_time").setVisible(entry->tsleft > 0);
    if (entry->tsleft > 0) ui.label("lbl_time").setText(timeFormatNumber(entry->tsleft));
    startCountdown(icon, entry);
    onClick(icon, [this, entry] { tap(entry, false); });
}

void TechnologyList::loadTechnology(Node& row, Node& icon, const TechEntryPtr& entry) {
    const Ui tierUi(row);
    const Ui ui(icon);
    const Value& cfg = game_.tables.cfgWScience.checked(ServerKey(entry->sid));
    const int unlockAt = cfg["level"].integer();
    const int homeLv = manorLv();
    // Two separate limits: a tier unlocked at 3 is locked for a home of level 2, and a technology
    // already at the home's level is capped until the home grows. Either one shades the icon and
    // makes a tap show the toast.
    const bool tierLocked = unlockAt > homeLv;
    Label& caption = tierUi.label("lbl_tier");
    caption.setText(tr("{1}级科技", unlockAt));
    caption.setColor(tierLocked ? greyCaption : color::gold);
    tierUi.label("lbl_unlock").setText(tierLocked ? tr("(家园{1}级解锁)", unlockAt) : "");

    ui.image("img_pic").setPicture(technologyPicture(entry->kind()));
    ui.label("lbl_name").setText(tr("{1}({2}/{3})", cfg["sname"].text(), entry->level(), homeLv));
    const bool capped = homeLv <= entry->level();
    ui.label("lbl_name").setColor(capped ? color::orange : color::white);
    ui.node("img_lock").setVisible(tierLocked);
    ui.node("img_shade").setVisible(tierLocked || capped);
    ui.node("pnl_time").setVisible(entry->tsleft > 0);
    if (entry->tsleft > 0) ui.label("lbl_time").setText(timeFormatNumber(entry->tsleft));
    startCountdown(icon, entry);
    onClick(icon, [this, entry, locked = tierLocked || capped] { tap(entry, locked); });
}

// Gives the icon a one-second timer, replacing the one it had. The timer holds the icon weakly and
// stops touching it once it is gone. A time of 0 finishes the entry, and one below 0 means nothing
// is running.
void TechnologyList::startCountdown(Node& icon, const TechEntryPtr& entry) {
    const auto tick = [this, entry, weak = weakOf(icon)] {
        const auto icon = weak.lock();
        if (!icon) return;
        if (entry->tsleft > 0) {
            --entry->tsleft;
            Ui(*icon).label("lbl_time").setText(timeFormatNumber(entry->tsleft));
        }
        if (entry->tsleft == 0) finish(entry);
    };
    // Stopped timers are dropped before the reference below is taken, so the erase can't remove
    // the element it refers to.
    std::erase_if(countdowns_, [](const auto& each) { return !each.second.isRunning(); });
    Timer& countdown = countdowns_[&icon];
    // Without this, a redrawn icon could keep its old timer as well, and its entry would lose two
    // seconds at a time.
    countdown.cancel();
    countdown = every(1, icon, tick);
}

void TechnologyList::finish(const TechEntryPtr& entry) {
    if (entry->tsleft < 0) return;
    // Set to -1 at once, so a later tick or call finds the entry already finished and doesn't
    // raise the level twice.
    entry->tsleft = -1;
    if (entry->isManor) {
        ++map_.state().manorLv;
    } else if (entry->level() < topManorLevel) {
        // The next level is the next sid; at topManorLevel the sid stays.
        ++entry->sid;
    }
    onUpgrading_ = false;
    // Drawn after the countdown that saw the end has returned. A new home level opens tiers and lifts caps:
    // every icon reads it.
    after(0, [this, entry] {
        for (const auto& tier : tiers_)
            for (const TechEntryPtr& each : tier) rerender(each);
        kit.dialogs.get<TechnologyTip>().entryFinished(entry);
    });
}

void TechnologyList::tap(const TechEntryPtr& entry, bool locked) {
    if (locked) return toast(tr("该科技不满足升级条件"));
    // Hands over the shared entry, so its later ticks and level changes here apply to the same
    // object.
    showDialog(route::ThroneTechnologyTip{entry});
}

} // namespace ember::territory
