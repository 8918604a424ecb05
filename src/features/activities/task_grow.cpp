/*
 * Shows the login reward, the main task and up to two daily tasks, and lets the player claim a
 * reward or go where the task is done. refreshView splits a gift list between staticTask and
 * dynamicTask, and both fill their slots through setTask. A slot's button runs buttonReflect,
 * which either claims or goes on by the task's type. A claim brings a new list, so it leads back
 * into refreshView; the two stored daily ids tell which daily task to have replaced, and have to
 * be read before that redraw.
 */
#include "features/activities/task_grow.h"

#include <algorithm>
#include <array>

#include "features/activities/commands.h"

#include "contracts/bag.h"
#include "contracts/campaign.h"
#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "contracts/territory.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {
namespace {

// A slot has four reward pictures, numbered from 1; rewards after the fourth are not shown.
constexpr int rewardIcons = 4;
// The type that chooseDaily brings forward, and for which go opens the guild's home.
constexpr int guildTask = 4;
// The three numbers have to stay next to each other in this order, as isTerritoryResource tests
// the range from food to iron.
constexpr int food = 71, wood = 72, iron = 73;

/// The widgets of a task slot are named by its letter.
std::string_view letterOf(TaskGrow::Slot slot) {
    switch (slot) {
    case TaskGrow::Slot::Main: return "m";
    case TaskGrow::Slot::X: return "x";
    case TaskGrow::Slot::Y: return "y";
    }
    // Reached only with a value outside the enumeration.
    return "m";
}

// Main with the prefix "btn_get" and the suffix "r" gives "btn_getmr"; X with "img_" and "2" gives
// "img_x2".
std::string named(std::string_view prefix, TaskGrow::Slot slot, std::string_view suffix = {}) {
    return std::string(prefix) + std::string(letterOf(slot)) + std::string(suffix);
}

bool isTerritoryResource(int itemid) {
    return itemid >= food && itemid <= iron;
}

/// A server position from 1 made a position from 0, or none when the list has no such place.
std::optional<std::size_t> placeOf(int position, std::size_t count) {
    // For a list of 2, positions 1 and 2 become 0 and 1, while 0, 3 and negative ones give none.
    if (position < 1 || static_cast<std::size_t>(position) > count) return std::nullopt;
    return static_cast<std::size_t>(position - 1);
}

} // namespace

// Picks the daily tasks for the slots X and Y. Claimable tasks come first, then the server's two
// positions, and a guild task is always among the two. The list needs at least two entries, since
// both choices are used as indexes without a check; refreshView calls it only then.
DailyChoice chooseDaily(const GiftList& list) {
    const std::vector<GiftEntry>& daily = list.daily;
    const auto n = static_cast<int>(daily.size());
    // Positions beyond the list are read as the first two.
    int t1 = placeOf(list.task1, daily.size()) ? list.task1 : 1;
    // The replacement for a bad second position avoids the first: 1 and 9 become 1 and 2, while 3
    // and 9 become 3 and 1.
    int t2 = placeOf(list.task2, daily.size()) ? list.task2 : (t1 == 1 ? 2 : 1);
    // Two equal positions would show one task twice, so the second moves to a neighbour: 3 and 3
    // become 3 and 2, and 1 and 1 become 1 and 2.
    if (t1 == t2) t2 = t1 > 1 ? t1 - 1 : (t1 + 1 <= n ? t1 + 1 : t2);
    const std::size_t p1 = static_cast<std::size_t>(t1 - 1), p2 = static_cast<std::size_t>(t2 - 1);

    const auto claimable = std::ranges::count(daily, int{GiftEntry::Claimable}, &GiftEntry::stat);
    std::optional<std::size_t> guild;
    // With several guild tasks the last one counts.
    for (std::size_t at = 0; at < daily.size(); ++at)
        if (daily[at].type() == guildTask) guild = at;

    std::vector<std::size_t> sorted(daily.size());
    for (std::size_t at = 0; at < sorted.size(); ++at) sorted[at] = at;
    // Highest stat first, and among equals the highest gid. The branches below take the head of
    // this order as the claimable tasks, so Claimable has to sort ahead of the other states.
    std::ranges::stable_sort(sorted, [&daily](std::size_t a, std::size_t b) {
        return std::tuple(daily[a].stat, daily[a].gid) > std::tuple(daily[b].stat, daily[b].gid);
    });

    DailyChoice choice;
    if (claimable >= 2) {
        choice.x = sorted[0];
        choice.y = sorted[1];
    } else if (claimable == 1) {
        choice.x = sorted[0];
        // X already holds the one claimable task, so Y takes the first position unless that is the
        // same task. With positions 1 and 2 and the second claimable, X shows the second and Y the
        // first.
        choice.y = daily[sorted[0]].gid == daily[p1].gid ? p2 : p1;
    } else {
        choice.x = p1;
        choice.y = p2;
    }
    choice.gid1 = daily[*choice.x].gid;
    choice.gid2 = daily[*choice.y].gid;
    // The guild task pushes out Y but leaves gid2 as it was. Its own gid then matches neither id
    // in claim, so claiming it asks for no replacement.
    if (guild && daily[*guild].gid != choice.gid1 && daily[*guild].gid != choice.gid2) choice.y = guild;
    return choice;
}

// Makes the toast's text for a piece. A level of 12 with 2 sockets and star 3 reads "获得15级带2孔紫色",
// followed by the kind.
std::string rewardPieceText(const Lang& tr, const EquipRecord& piece) {
    constexpr int highestBand = 70;
    // Rounds the level up to a multiple of 5 and holds it between 1 and 70: 12 gives 15, 15 stays
    // 15, 0 gives 1 and 73 gives 70.
    const int band = std::clamp((piece.lv + 4) / 5 * 5, 1, highestBand);
    const std::string sockets = piece.sock > 0 ? tr("带{1}孔", piece.sock) : std::string();
    static constexpr std::array<const char*, 5> qualities = {"白色", "绿色", "蓝色", "紫色", "橙色"};
    std::string quality;
    // An artifact is named as such whatever its star. A star outside 0 to 4 leaves the quality
    // out.
    if (piece.advp > 0) {
        quality = tr("神器");
    } else if (piece.star >= 0 && piece.star < static_cast<int>(qualities.size())) {
        quality = tr(qualities[static_cast<std::size_t>(piece.star)]);
    }
    // Kinds count from 1 and the table from 0; a kind outside the table adds no text.
    const bool knownKind = piece.etype >= 1 && piece.etype <= static_cast<int>(std::size(cfgEquipEtype));
    const std::string kind = knownKind ? std::string(cfgEquipEtype[piece.etype - 1]) : std::string();
    return tr("获得") + toText(band) + tr("级") + sockets + quality + kind;
}

TaskGrow::TaskGrow(GameParts& game)
    : Dialog(game.kit, "res/ui/task_grow_new.json"),
      game_(game),
      destinations_(game, Destinations::Caller::Tasks, [this] { close(); }) {}

// This is the button that setTask fills for the main slot, whether it is visible at the moment or
// not.
Weak<Node> TaskGrow::claimButton() {
    return weakOf(ui.node("btn_getmr"));
}

void TaskGrow::onShow(const route::TaskGrow& args) {
    // The sections are turned on first; refreshView then hides those for which the list has
    // nothing.
    for (const char* section : {"pnl_login", "pnl_m", "pnl_x", "pnl_y"}) ui.node(section).setVisible(true);
    game_.services.get<CampaignService>().refreshtask();
    refreshView(args.gifts);
}

// Draws the dialog from a list, on showing and again after a claim. The number of daily tasks
// decides the way: from two on chooseDaily picks, a single one goes to X with Y emptied, and with
// none both panels are hidden without being filled.
void TaskGrow::refreshView(const GiftList& list) {
    const std::size_t n = list.daily.size();
    if (n >= 2) {
        rtasknum_ = static_cast<int>(n);
        dynamicTask(list);
    } else if (n == 1) {
        rtasknum_ = 1;
        rtaskgid1_ = list.daily[0].gid;
        setTask(&list.daily[0], Slot::X);
        setTask(nullptr, Slot::Y);
    }
    ui.node("pnl_x").setVisible(n >= 1);
    ui.node("pnl_y").setVisible(n >= 2);

    staticTask(list.entries);
    const auto holds = [&list](bool loginDay) {
        return std::ranges::any_of(list.entries, [loginDay](const GiftEntry& entry) {
            return entry.isTask() && entry.isLoginDay() == loginDay;
        });
    };
    ui.node("pnl_login").setVisible(holds(true));
    ui.node("pnl_m").setVisible(holds(false));
}

// Fills the parts that are not chosen from the daily list. A login day has widgets of its own,
// while other tasks go to the main slot, where a gid of 0 means that there is no task and empties
// it.
void TaskGrow::staticTask(const std::vector<GiftEntry>& entries) {
    for (const GiftEntry& entry : entries) {
        if (!entry.isTask()) continue;
        if (entry.isLoginDay()) {
            ui.label("lbl_days").setText(tr("{1}/30天", entry.name));
            for (const GiftReward& reward : entry.gift)
                ui.label("lbl_login_reward")
                    .setText(game_.tables.getItemName(reward.itemid) + "*" + toText(reward.count));
            // The button and the label for an unfinished day share this condition, so exactly one
            // of them is visible.
            const bool claimable = entry.stat == GiftEntry::Claimable;
            Button& button = ui.button("btn_getlogin");
            button.setVisible(claimable);
            ui.node("lbl_login_undone").setVisible(!claimable);
            if (claimable) {
                button.setTitle(tr("领取"));
                button.setPicture("res/ui/button/btn_215.png");
                // Having no slot marks the claim as the login reward: its rewards are booked as
                // items, and no daily task is replaced.
                onClick(button, [this, entry] { claim(entry, std::nullopt); });
            }
        } else if (entry.gid == 0) {
            setTask(nullptr, Slot::Main);
        } else {
            setTask(&entry, Slot::Main);
        }
    }
}

void TaskGrow::dynamicTask(const GiftList& list) {
    const DailyChoice choice = chooseDaily(list);
    // Kept for claim, which compares the claimed task with them.
    rtaskgid1_ = choice.gid1;
    rtaskgid2_ = choice.gid2;
    setTask(&list.daily[*choice.x], Slot::X);
    setTask(&list.daily[*choice.y], Slot::Y);
}

// Fills one slot, or empties it when the entry is null. The widgets come from the slot's letter,
// so the three slots share this code.
void TaskGrow::setTask(const GiftEntry* entry, Slot slot) {
    Label& text = ui.label(named("lbl_task_", slot));
    Button& button = ui.button(named("btn_get", slot, slot == Slot::Main ? "r" : ""));
    Node& undone = ui.node(named("lbl_undone_", slot));
    text.setVisible(entry != nullptr);
    // The loop runs over all four pictures and not over the rewards, so that pictures left from an
    // earlier task are hidden.
    for (int k = 0; k < rewardIcons; ++k) {
        Panel& icon = ui.panel(named("img_", slot, toText(k + 1)));
        const GiftReward* reward =
            entry && k < static_cast<int>(entry->gift.size()) ? &entry->gift[k] : nullptr;
        icon.setVisible(reward != nullptr);
        if (!reward || reward->itemid <= 0) continue;
        if (reward->itemid == item::equipment) {
            // A piece among the rewards is only described, with its star in pcount. The level and
            // the kind come from the table and keep their defaults when it has no such row.
            const auto piece = std::make_shared<EquipRecord>(EquipRecord{
                .ceid = reward->eid, .star = reward->pcount, .advp = reward->advp, .sock = reward->sock});
            if (const Value* row = game_.tables.cfgEquip.find(reward->eid)) {
                piece->lv = (*row)["lv"].integer();
                piece->etype = (*row)["etype"].integer();
            }
            game_.slots.setEquipImg(icon, piece, {.mode = SlotMode::TaskGrow});
        } else {
            game_.slots.setItemImg(icon, reward->itemid, reward->count, {.mode = SlotMode::TaskGrow});
        }
    }
    if (!entry) {
        button.setVisible(false);
        undone.setVisible(false);
        return;
    }
    text.setText(entry->name);
    // Either the button or the mark for an unreached task is visible. A claimable task's button
    // claims; in the other states it carries the title for going there.
    button.setVisible(entry->stat != GiftEntry::Unreached);
    undone.setVisible(entry->stat == GiftEntry::Unreached);
    const bool claimable = entry->stat == GiftEntry::Claimable;
    button.setTitle(claimable ? tr("领取") : tr("前往"));
    button.setPicture(claimable ? "res/ui/button/btn_215.png" : "res/ui/button/btn_151.png");
    // The list may be drawn anew from this very button's handler: it keeps its own copy.
    onClick(button, [this, task = *entry, slot] { buttonReflect(task, slot); });
}

// Acts on the state that the entry had when its slot was drawn. States other than these two do
// nothing.
void TaskGrow::buttonReflect(const GiftEntry& entry, Slot slot) {
    if (entry.stat == GiftEntry::Claimable) return claim(entry, slot);
    if (entry.stat == GiftEntry::Reachable) go(entry.type());
}

// Claims a reward, then redraws from the list in the reply. For a daily task it first asks the
// server for another in its place, and draws when that answer comes. The rewards are booked at
// once, without waiting for it.
void TaskGrow::claim(const GiftEntry& entry, std::optional<Slot> slot) {
    requestAlert<activities::GiftClaim>(
        {entry.gid}, [this, gid = entry.gid, slot](const activities::GiftClaim& claim) {
            toast(tr("领取成功"));
            game_.services.get<CampaignService>().refreshtask();
            // Captured by value further on, because the second request answers after this handler
            // has ended. With a result other than 1 only the message appears and the old view
            // stays.
            const auto redraw = [this](int result, const std::string& message, const GiftList& list) {
                if (result != 1) return toast(message);
                refreshView(list);
            };
            // Worked out before any redraw, which may store new ids. The number 1 or 2 says which
            // of the two daily tasks was claimed, and 0 that it was neither.
            const int replaced = gid == rtaskgid1_ ? 1 : gid == rtaskgid2_ ? 2 : 0;
            // A replacement needs a slot, one that is not the main slot, and a gid that matches a
            // stored id.
            if (slot && *slot != Slot::Main && replaced != 0) {
                // A refused replacement still shows the claim: the new list is drawn with its own positions.
                request<activities::TaskRefresh>({replaced},
                                                 [redraw, claim](const activities::TaskRefresh& refreshed) {
                                                     // The new positions go into a copy of the claim's
                                                     // list; chooseDaily reads them from there.
                                                     GiftList list = claim.list;
                                                     list.task1 = refreshed.task1;
                                                     list.task2 = refreshed.task2;
                                                     redraw(claim.listResult, claim.listMessage, list);
                                                 },
                                                 {Loading::AtOnce, [redraw, claim](const Reply&) {
                                                      redraw(claim.listResult, claim.listMessage, claim.list);
                                                  }});
            } else {
                redraw(claim.listResult, claim.listMessage, claim.list);
            }
            bookRewards(claim.rewards, !slot);
            game_.ledger.loadUinfo();
        });
}

// Announces each reward and books it. With `asItems` pieces go the way of items too, through
// addItem; otherwise they go to the bag as equipment, with a toast in the colour of their star.
void TaskGrow::bookRewards(const std::vector<RewardItem>& rewards, bool asItems) {
    for (const RewardItem& reward : rewards) {
        if (reward.itemid <= 0) continue;
        // A piece that the tables do not know is left out of the bag.
        if (reward.piece && !game_.tables.cfgEquip.lookup(reward.piece->ceid)) continue;
        if (reward.piece && !asItems) {
            const EquipRecord& piece = *reward.piece;
            toast(rewardPieceText(tr, piece), starToColor(piece.isAdvEquip() ? star::artifact : piece.star));
            game_.items.addEquipToBag(reward.piece, true);
            continue;
        }
        toast(tr("获得") + game_.tables.getItemName(reward.itemid) + "*" + toText(reward.count));
        // Food, wood and iron are not booked as items unless `asItems` is set. An itemid of 72
        // with a count of 500 then only raises the wood in the stores, and that only while the
        // world map is open.
        if (asItems || !isTerritoryResource(reward.itemid)) game_.items.addItem(reward);
        addThroneRes(reward.itemid, reward.count);
    }
}

void TaskGrow::addThroneRes(int itemid, Amount count) {
    // On other screens the stores are left alone; Activity4::go, for one, sets them from the
    // server's reply before it opens the map.
    if (!isTerritoryResource(itemid) || kit.screens.getCurUIName() != route::ThroneMap::name) return;
    // After the check above only the three resources are left, so the last branch below can only
    // be iron.
    ThroneRes& stores = game_.user.throneRes;
    (itemid == food ? stores.food : itemid == wood ? stores.wood : stores.iron) += count;
    game_.services.get<TerritoryService>().refreshHeadInfo();
}

// Takes the player to where a task of this type is done. The guide flag is set before the target
// opens. Types that share a target can differ in it: 11 and 30 both lead to mining, but only 11
// sets the flag.
void TaskGrow::go(int type) {
    ShellService& shell = game_.services.get<ShellService>();
    const auto guide = [this] { game_.user.isGuiding2 = true; };
    const auto toCharacter = [this](route::EquipUI::Page page, bool guiding) {
        switchTo(route::EquipUI{page, guiding});
    };
    using Page = route::EquipUI::Page;
    switch (type) {
    case 2:
        close();
        // The battle screen is switched to first, so that the boss dialog opens after it.
        switchTo(route::BattleUI{});
        showDialog(route::ChallengeBOSS{});
        return shell.removeGuideIcon("battle");
    case 29:
        close();
        game_.services.get<CampaignService>().setGuideIcon("quickbattle");
        switchTo(route::BattleUI{});
        return shell.removeGuideIcon("battle");
    case 3:
    case 28: close(); return destinations_.shop();
    case 4:
        close();
        guide();
        return destinations_.guildHome();
    case 5:
    // Here the task dialog is not closed, and the charge dialog is shown in addition to it.
    case 6: guide(); return showDialog(route::Charge{});
    case 9: close(); return destinations_.mount();
    // No close here either; destinations_ was given a callback in the constructor with which it
    // can close this dialog.
    case 10: guide(); return destinations_.medals();
    case 11:
        close();
        guide();
        return destinations_.mining();
    case 30: close(); return destinations_.mining();
    case 14: close(); return toCharacter(Page::Mount, true);
    case 15: close(); return destinations_.territory(true);
    case 16:
        close();
        guide();
        return destinations_.partners();
    case 17:
        close();
        guide();
        return showDialog(route::ChallengeBOSS{});
    case 18:
    case 33:
        close();
        guide();
        return destinations_.arena();
    case 19:
        close();
        guide();
        return destinations_.darkTower();
    case 20:
        close();
        guide();
        return destinations_.skyTower();
    case 21:
        close();
        guide();
        return toCharacter(Page::Skills, true);
    case 22:
    case 23:
    case 25:
    case 32:
        close();
        guide();
        return destinations_.territory();
    case 24: close(); return destinations_.territory(false, true);
    case 26:
        close();
        guide();
        return toCharacter(Page::Skills, false);
    case 27: close(); return toCharacter(Page::Equipment, true);
    case 31:
        // The bag has to be the screen before doOpenNormal is called on its service; this dialog
        // closes last.
        switchTo(route::BagUI{});
        game_.services.get<BagService>().doOpenNormal();
        return close();
    case 34: close(); return destinations_.furnace(false);
    case 35: close(); return destinations_.furnace(true);
    // An unknown type does nothing, and the dialog stays open.
    default: return;
    }
}

} // namespace ember
