/*
 * Leads from a piece of advice to the feature it speaks of. An errand tests what it can locally,
 * requests what the target needs, and opens the screen or dialog from the reply. withGuild and
 * onWorldMap hold the steps that several errands share and take the rest as a callback. The daily
 * helper and the suggestions call these methods through Errand pointers, so each public errand
 * used there takes no arguments.
 */
#include "features/advice/errands.h"

#include "contracts/activities.h"
#include "contracts/bag.h"
#include "contracts/campaign.h"
#include "contracts/challenges.h"
#include "contracts/equipment.h"
#include "contracts/furnace.h"
#include "contracts/guild.h"
#include "contracts/home.h"
#include "contracts/partners.h"
#include "contracts/shell.h"
#include "contracts/suits.h"
#include "contracts/territory.h"
#include "contracts/throne_home.h"
#include "features/advice/commands.h"
#include "kit/sweep_purchase.h"
#include "model/commands.h"
#include "model/config_data.h"
#include "model/guild.h"
#include "model/item_store.h"
#include "model/partners.h"
#include "model/user.h"

namespace ember {
namespace {

// The toast in escortCaravan spells out this 2, so the two must change together.
constexpr int caravanGuildLevel = 2;
constexpr Color smallPrint{152, 84, 162};

// Nothing answers to this route.
struct PetHecheng {
    static constexpr std::string_view name = "PetHecheng";
};

} // namespace

void Errands::watchBattle() {
    switchTo(route::BattleUI{});
}

void Errands::sweepBoss() {
    watchBattle();
    game_.services.get<ShellService>().removeGuideIcon("battle");
}

void Errands::buyCoins() {
    showDialog(route::ShopBuyCoin{});
}

// Runs onMember with a fresh MyClub if the player belongs to a guild; otherwise the guild screen
// opens with a toast, and onMember is dropped.
void Errands::withGuild(std::function<void(const MyClub&)> onMember) {
    kit.screens.initUI(route::ClubUI::name);
    kit.screens.initUI(route::ClubMember::name);
    requestAlert<MyClub>({game_.user.zhanli}, [this, onMember = std::move(onMember)](const MyClub& club) {
        // Taken before the branch, so game_.guild holds the new answer for members and for others
        // alike.
        game_.guild.take(club);
        if (club.isMember) return onMember(club);
        switchTo(route::ClubUI{});
        toast(tr("请先加入公会"));
    });
}

void Errands::escortCaravan() {
    withGuild([this](const MyClub& club) {
        // The level comes from the reply just received, so a guild at clv 1 stops here without a
        // second request.
        if (club.record.clv < caravanGuildLevel) return toast(tr("公会等级2级开放商队"));
        requestAlert<CaravanInfo>({}, [this](const auto& info) { showDialog(route::ClubEscort{info.info}); });
    });
}

void Errands::raidCaravan() {
    withGuild([this](const MyClub&) {
        requestAlert<CaravanTargets>({},
                                     [this](const auto& targets) { showDialog(route::ClubAttack{targets}); });
    });
}

void Errands::climbTower() {
    requestAlert<TowerOpening>({}, [this](const TowerOpening& opening) {
        // Tested between the two requests: a player who does not pass causes no request for
        // TowerProgress.
        if (!game_.passes(gate::sky)) return;
        requestAlert<TowerProgress>({}, [this, opening](const TowerProgress& progress) {
            switchTo(route::SkyTower{opening, progress.info});
        });
    });
}

void Errands::buySweep() {
    // The purchase is requested from the question's callback, not from the tap that led here; the
    // reply's uinfo then goes to the shell.
    alertYesNo(sweepPurchaseQuestion(game_.tables, game_.user, smallPrint, [this] {
        requestAlert<BuySweep>({}, [this](const BuySweep& bought) {
            game_.services.get<ShellService>().onLoadUinfo(bought.uinfo);
        });
    }));
}

// The gate stands apart from browseShop, which the suggestion to buy equipment calls directly.
void Errands::visitShop() {
    if (game_.passes(gate::shop)) browseShop();
}

void Errands::browseShop() {
    // The guide icon goes on a refusal as well as on success; here the reply's message takes the
    // place of the shop screen.
    const auto onRefused = [this](const Reply& reply) {
        toast(reply.message());
        game_.services.get<HomeService>().removeGuideIcon("shop");
    };
    requestAlert<ShopOffers>(
        {},
        [this](const auto& offers) {
            switchTo(route::ShopUI{offers.stock});
            game_.services.get<HomeService>().removeGuideIcon("shop");
        },
        onRefused);
}

// Takes the player to the world map and runs then once it is open; a player who does not pass the
// gate stays where they are, and then is dropped.
void Errands::onWorldMap(Callback then) {
    if (!game_.passes(gate::manor.saying("击杀第{1}个BOSS开启家园"))) return;
    game_.services.get<TerritoryService>().openWorldMap(
        {lifetime, [this, then = std::move(then)] {
             // The cell menu goes first, so that what then opens does not share the map with it.
             game_.services.get<TerritoryService>().closeCellMenu();
             then();
         }});
}

void Errands::research() {
    onWorldMap([this] {
        requestAlert<advice::Research>(
            {}, [this](const auto& science) { showDialog(route::ThroneTechnology{science.reply}); });
    });
}

void Errands::makeWish() {
    onWorldMap([this] {
        requestAlert<Wishes>({}, [this](const auto& wishes) { showDialog(route::ThroneVow{wishes.wishes}); });
    });
}

void Errands::openItems() {
    switchTo(route::BagUI{});
    game_.services.get<BagService>().showItemTab();
}

// Serves both forge and smelt; openForging is all that tells them apart.
void Errands::openFurnace(bool forging) {
    switchTo(route::EquipRonglian{.openForging = forging});
    game_.services.get<HomeService>().removeGuideIcon("delequipnew");
}

void Errands::prayForMedals() {
    if (!game_.passes(gate::soul)) return;
    // Both tests come before the request, so MedalHunt goes out only for a player with a current
    // partner.
    if (!game_.roster.curPartner) return toast(tr("先查看佣兵是否已经开启"));
    requestAlert<MedalHunt>(
        {}, [this](const MedalHunt& hunt) { showDialog(route::PartnerGetPet{hunt.secondsLeft}); });
}

void Errands::openCharacter() {
    game_.services.get<ShellService>().setNewEquip(false);
    switchTo(route::EquipUI{});
    game_.services.get<ShellService>().removeGuideIcon("role");
}

void Errands::advanceMount() {
    const auto& horse = game_.user.userHorse;
    // The test for an empty userHorse must stand first, since the second half reads the key
    // through it.
    if (!horse || !game_.tables.cfgHorse.has(horse->key())) return toast(tr("人物等级5级开启坐骑"));
    showDialog(route::PetUpgrade{});
}

void Errands::combineAura() {
    if (game_.items.getItemCount(item::partnerFragment) < fragmentsForAura)
        return toast(tr("勋章碎片不足20，无法合成"));
    showDialog(PetHecheng{});
}

void Errands::openPartners() {
    // Two gates in turn: the value of gate::partner read as a level, with a text of its own, and
    // then gate::partner by its own measure. Both must pass.
    constexpr Gate level{Gate::Measure::Level, gate::partner.value, "人物等级{1}级开启佣兵"};
    if (!game_.passes(level) || !game_.passes(gate::partner)) return;
    game_.services.get<PartnerService>().openScreen({2});
    game_.services.get<ShellService>().removeGuideIcon("partner");
}

void Errands::findGems() {
    // Prospects also offers this errand to players who hold gems but little ore. With 59 ore they
    // go to their equipment, with 60 to the mine.
    if (game_.items.getItemCount(item::ore) < oreForGem) return openCharacter();
    if (!game_.passes(gate::mining.saying("人物等级{1}级开启挖矿"))) return;
    requestAlert<SmallMine>({}, [this](const SmallMine& mine) { switchTo(route::MiningUI{mine}); });
}

void Errands::mergeGems() {
    showDialog(route::GemUp{});
}

void Errands::forgeSuit() {
    // The same gate as in Prospects::of, so the suggestion and its errand agree on the level.
    if (game_.passes(suitLevel)) showDialog(route::EquipSuitSelect{});
}

} // namespace ember
