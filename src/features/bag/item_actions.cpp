/*
 * Maps an item id to the buttons its card offers, and carries out what those buttons do. The table
 * in `of` yields member pointers, which the card binds to its own instance and the item id.
 * Actions that use an item up send a request first and change the local bag only in the reply;
 * those that leave the card open then emit `used`, so that it can recount. The others close the
 * card and lead to another dialog, screen or service, in several cases only once a gate is passed.
 */
#include "features/bag/item_actions.h"

#include "contracts/bag.h"
#include "contracts/campaign.h"
#include "contracts/challenges.h"
#include "contracts/equipment.h"
#include "contracts/furnace.h"
#include "contracts/shell.h"
#include "contracts/skills.h"
#include "contracts/territory.h"
#include "features/bag/bag_screen.h"
#include "features/bag/commands.h"
#include "model/config_data.h"
#include "model/gates.h"
#include "model/ledger.h"
#include "model/skill_rows.h"
#include "model/use_item.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr int smallGemBag = 12, largeGemBag = 13, arenaBox = 31, treasureMap = 33, medalToken = 54;
constexpr int ore = 56, ironSand = 57, firstMaterial = 61, secondMaterial = 62, thirdMaterial = 63;
constexpr int staminaPotion = 75, moveOrder = 77, homeShield = 78;

// Taken off the local bag by `buildArtifact`. The request sends only the item id, so this number
// has to agree with what the server charges.
constexpr int fragmentsPerArtifact = 10;
constexpr Gate homeGate = gate::manor.saying("击杀第{1}个BOSS开启家园");

// Reads the id as class times 100 plus level, with classes 1 to 6 and levels 1 to 8: 308 is class
// 3, level 8 and passes, while 309 and 708 fail. Ids below 100 have class 0 and are never taken
// for gems.
bool isGem(int itemid) {
    const int gemClass = itemid / 100, level = itemid % 100;
    return gemClass >= 1 && gemClass <= 6 && level >= 1 && level <= 8;
}

bool hasBeatenEliteBoss(const PvtInfo& pvtInfo) {
    // Only the last three digits of a frontier count: 2004 gives 4.
    const auto floorOf = [&pvtInfo](int difficulty) { return pvtInfo.frontier(difficulty) % 1000; };
    return floorOf(3) > 1 || floorOf(2) > 1 || floorOf(1) != 1;
}

} // namespace

// Gems cover a range of ids and are tested before the switch, which holds single ids. An id known
// to neither gets a lone close button, so the list is never empty.
std::vector<ItemActions::Action> ItemActions::of(int itemid) {
    using Self = ItemActions;
    if (isGem(itemid)) return {{"btn_gem", &Self::upgradeGem}};
    switch (itemid) {
    case item::stones: return {{"btn_gofor", &Self::sweepBoss}};
    case item::artifactFragment: return {{"btn_build", &Self::buildArtifact, "consolidate"}};
    case item::sweepTicket: return {{"btn_use", &Self::sweepBoss}};
    case smallGemBag:
    case largeGemBag:
        return {{"btn_one", &Self::openOneGemBag, "coin"},
                {"btn_ten", &Self::openAllGemBags, "coin", "全部开启"}};
    case item::mountStone: return {{"btn_use", &Self::advanceMount}};
    case item::skillBook: return {{"btn_use", &Self::showSkills}};
    case item::blessingOil: return {{"btn_use", &Self::showCharacter}};
    case arenaBox:
        // The default sound is spelled out for the second button only because the caption comes
        // after it in the aggregate.
        return {{"btn_one", &Self::openOneArenaBox},
                {"btn_ten", &Self::openTenArenaBoxes, sound::button, "开启十个"}};
    case item::gift: return {{"btn_use", &Self::openGift}};
    case treasureMap: return {{"btn_use", &Self::digTreasure}};
    case item::redFragment:
    case item::yellowFragment:
    case item::blueFragment: return {{"btn_gofor", &Self::enterDungeon}};
    case medalToken: return {{"btn_use", &Self::refuse}};
    case item::partnerFragment: return {{"btn_gofor", &Self::wishForFragments}};
    case ore: return {{"btn_build", &Self::mergeOre}, {"btn_gofor", &Self::goMining}};
    case ironSand: return {{"btn_use", &Self::upgradeTool}, {"btn_gofor", &Self::goMining}};
    case firstMaterial:
    case secondMaterial:
    case thirdMaterial: return {{"btn_use", &Self::forge}};
    case staminaPotion: return {{"btn_use", &Self::buyStamina}};
    case item::eliteSweepTicket: return {{"btn_use", &Self::sweepDungeon}};
    case moveOrder: return {{"btn_use", &Self::moveHome}};
    case homeShield: return {{"btn_use", &Self::protectHome}};
    case item::supplies: return {{"btn_use", &Self::openSupplies}};
    default: return {{"btn_close1", &Self::dismiss}};
    }
}

void ItemActions::closeCard() {
    kit.dialogs.closeDialog(route::ItemDetail::name);
}

// On the server

void ItemActions::buildArtifact(int itemid) {
    requestAlert<UseItem>({itemid}, [this, itemid](const UseItem& reply) {
        const Equip& artifact = reply.piece;
        toast(tr("获得新装备：") + getEquipName(game_.tables, *artifact), color::red);
        game_.items.reduceItem(itemid, fragmentsPerArtifact);
        game_.items.addEquipToBag(artifact);
        showDialog(route::EquipDetail{artifact});
        // Comes after `reduceItem`, because the card answers by reading the count from the bag
        // again and closes when none is left.
        used(itemid);
    });
}

void ItemActions::openGemBags(int itemid, Amount count) {
    requestAlert<bag::GemsFound>({itemid, count}, [this, itemid](const bag::GemsFound& reply) {
        std::vector<Toast> toasts;
        for (const int gem : reply.gems) {
            game_.items.addItem(gem, 1);
            toasts.push_back({tr("获得") + game_.tables.getItemName(gem) + tr("一个"), color::green});
        }
        kit.messages.showMessageDelay(toasts, 0.1);
        // The gems in the reply decide how many bags go, not the count asked for: if 5 bags were
        // requested and 3 gems came back, 3 bags are taken off.
        game_.items.reduceItem(itemid, std::ssize(toasts));
        used(itemid);
    });
}

// Sends the count without the item id, which serves only the bookkeeping. Each entry in the reply
// stands for one box, so a request for ten that brings four rewards uses up four.
void ItemActions::openArenaBoxes(int itemid, int count) {
    requestAlert<bag::ArenaBoxesOpened>({count}, [this, itemid](const bag::ArenaBoxesOpened& reply) {
        takeContents(itemid, std::ssize(reply.contents), reply.contents);
    });
}

void ItemActions::openGift(int itemid) {
    requestAlert<UseItem>({itemid},
                          [this, itemid](const UseItem& reply) { takeContents(itemid, 1, reply.contents); });
}

void ItemActions::digTreasure(int itemid) {
    requestAlert<bag::TreasureDug>(
        {}, [this, itemid](const bag::TreasureDug& reply) { takeContents(itemid, 1, reply.contents); });
}

// Shared by arena boxes, gifts and treasure maps. The number of boxes is passed apart from the
// contents because one gift may hold several rewards: three rewards from a gift still take off one
// item.
void ItemActions::takeContents(int itemid, Amount boxes, const std::vector<RewardItem>& contents) {
    toast(tr("使用成功"));
    game_.items.reduceItem(itemid, boxes);
    game_.ledger.addItemArr(contents);
    used(itemid);
}

void ItemActions::openSupplies(int itemid) {
    // With the card closed before the request, there is no count left to refresh, so the reply
    // does not emit `used`.
    closeCard();
    requestAlert<UseItem>({itemid}, [this, itemid](const UseItem& reply) {
        game_.ledger.addItemArr(reply.contents);
        game_.items.reduceItem(itemid, 1);
    });
}

// To other features

void ItemActions::upgradeGem(int itemid) {
    closeCard();
    showDialog(route::GemUp{itemid});
}

void ItemActions::sweepBoss(int) {
    closeCard();
    if (game_.passes(gate::saodang))
        showDialog(route::SweepBoss{.mapid = game_.user.bossesKilled(), .fromBag = true});
}

void ItemActions::advanceMount(int) {
    const auto& mount = game_.user.userHorse;
    // Without a mount, or with one whose key has no row in the table, the player gets only the
    // toast and the card stays open.
    if (!mount || !game_.tables.cfgHorse.has(mount->key())) return toast(tr("人物等级5级开启坐骑"));
    closeCard();
    showDialog(route::PetUpgrade{});
}

void ItemActions::showSkills(int) {
    // The card stays up while the request runs and closes only when the rows for the next dialog
    // are ready.
    requestAlert<SkillsLearned>({}, [this](const SkillsLearned& reply) {
        LearnedSkills rows = learnedSkills(game_.tables, reply.rows);
        closeCard();
        showDialog(route::SkillNew{std::move(rows)});
    });
}

void ItemActions::showCharacter(int) {
    closeCard();
    switchTo(route::EquipUI{});
    game_.services.get<ShellService>().removeGuideIcon("role");
}

void ItemActions::forge(int) {
    // Tested before the card closes, so a player held back by the gate keeps the card.
    // `sweepBoss`, `upgradeTool`, `moveHome` and `protectHome` do it the other way round and close
    // the card first.
    if (!game_.passes(gate::ronglian)) return;
    closeCard();
    switchTo(route::EquipRonglian{.openForging = true});
    noteFurnaceFound(game_);
}

void ItemActions::enterDungeon(int) {
    closeCard();
    fetchDungeon([this](const TowerOpening& opening, const PvtInfo& progress) {
        switchTo(route::SkyTower{opening, progress});
    });
}

void ItemActions::sweepDungeon(int) {
    closeCard();
    fetchDungeon([this](const TowerOpening&, const PvtInfo& progress) {
        // This test needs the progress from the second reply, so it can only come after the card
        // has closed.
        if (!hasBeatenEliteBoss(progress)) return toast(tr("击败至少一个BOSS后才可扫荡"));
        showDialog(route::QuickBattle{route::QuickBattle::Mode::Elite, progress});
    });
}

// Runs two requests in a row: the opening, then the gate, then the progress. If the gate refuses,
// the chain ends there and `onFetched` is not called.
void ItemActions::fetchDungeon(std::function<void(const TowerOpening&, const PvtInfo&)> onFetched) {
    requestAlert<TowerOpening>({}, [this, onFetched = std::move(onFetched)](const TowerOpening& opening) {
        if (!game_.passes(gate::sky)) return;
        // The opening is captured by value, since it is only a reference parameter of the outer
        // handler, which may have returned by the time the progress arrives.
        requestAlert<TowerProgress>(
            {}, [onFetched, opening](const TowerProgress& progress) { onFetched(opening, progress.info); });
    });
}

void ItemActions::buyStamina(int) {
    if (!game_.passes(gate::darktower)) return;
    closeCard();
    const auto onTower = [this](const DarkTowerInfo& reply) {
        switchTo(route::DarkTower{.tower = reply.tower, .buyStamina = true});
    };
    requestAlert<DarkTowerInfo>({}, onTower);
}

void ItemActions::mergeOre(int) {
    closeCard();
    showDialog(route::MiningMerge{});
}

void ItemActions::upgradeTool(int) {
    closeCard();
    if (!game_.passes(gate::mining)) return;
    // The dialog needs the tool's present level, which is taken from this reply, so it cannot open
    // before the reply is in.
    requestAlert<GemInfo>({}, [this](const GemInfo& mine) {
        showDialog(route::MiningToolUpgrade{.level = mine.state.autolv, .fromBag = true});
    });
}

void ItemActions::goMining(int) {
    closeCard();
    game_.services.get<MiningService>().openDigMap();
}

void ItemActions::wishForFragments(int) {
    if (!game_.passes(gate::partner)) return;
    closeCard();
    game_.services.get<TerritoryService>().openWishPool();
}

void ItemActions::moveHome(int) {
    closeCard();
    if (game_.passes(homeGate)) game_.services.get<TerritoryService>().openWorldMap();
}

void ItemActions::protectHome(int) {
    closeCard();
    if (game_.passes(homeGate)) game_.services.get<TerritoryService>().openHomeState();
}

} // namespace ember
