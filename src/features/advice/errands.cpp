#include "features/advice/errands.h"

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
#include "kit/sweep_purchase.h"

namespace ember {
namespace {

constexpr int caravanGuildLevel = 2;
constexpr Color smallPrint{152, 84, 162};

// Nothing answers to these two routes.
struct PartnerGetPet {
    static constexpr std::string_view name = "PartnerGetPet";
    Reply prayers;
};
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

void Errands::withGuild(ReplyHandler onMember) {
    constexpr int noGuild = 2;
    kit.screens.initUI(route::ClubUI::name);
    kit.screens.initUI(route::ClubMember::name);
    sendCommandAlert("getMyClub", {game_.user.zhanli},
                     [this, onMember = std::move(onMember)](const Reply& reply) {
                         if (!reply.ok() && reply.result() != noGuild) return toast(reply.message());
                         const auto membership = ClubMembership::from(reply);
                         game_.user.clubid = membership.clubid;
                         game_.user.postid = membership.postid;
                         if (reply.ok()) return onMember(reply);
                         switchTo(route::ClubUI{reply});
                         toast(tr("请先加入公会"));
                     });
}

void Errands::escortCaravan() {
    withGuild([this](const Reply& guild) {
        if (guild[2]["clv"].integer() < caravanGuildLevel) return toast(tr("公会等级2级开放商队"));
        requestAlert("getCarInfo", {}, [this](const Reply& reply) { showDialog(route::ClubEscort{reply}); });
    });
}

void Errands::raidCaravan() {
    withGuild([this](const Reply&) {
        requestAlert("getRobcarList", {},
                     [this](const Reply& reply) { showDialog(route::ClubAttack{reply}); });
    });
}

void Errands::climbTower() {
    requestAlert("getSysPvtOpen", {}, [this](const Reply& opening) {
        if (!game_.passes(gate::sky)) return;
        requestAlert("getMyPvtInfo", {}, [this, opening](const Reply& progress) {
            switchTo(route::SkyTower{opening, progress});
        });
    });
}

void Errands::buySweep() {
    alertYesNo(sweepPurchaseQuestion(game_.tables, game_.user, smallPrint, [this] {
        requestAlert("buyPvb", {}, [this](const Reply& reply) {
            game_.services.get<ShellService>().onLoadUinfo(reply[1]);
        });
    }));
}

void Errands::visitShop() {
    if (game_.passes(gate::shop)) browseShop();
}

void Errands::browseShop() {
    sendCommandAlert("getShopZK", {}, [this](const Reply& reply) {
        reply.ok() ? switchTo(route::ShopUI{reply}) : toast(reply.message());
        game_.services.get<HomeService>().removeGuideIcon("shop");
    });
}

void Errands::onWorldMap(std::string command, ReplyHandler onSuccess) {
    if (!game_.passes(gate::manor.saying("击杀第{1}个BOSS开启家园"))) return;
    game_.services.get<TerritoryService>().openWorldMap(
        {lifetime, [this, command = std::move(command), onSuccess = std::move(onSuccess)] {
             game_.services.get<TerritoryService>().closeCellMenu();
             requestAlert(command, {}, onSuccess);
         }});
}

void Errands::research() {
    onWorldMap("getMyScience", [this](const Reply& reply) { showDialog(route::ThroneTechnology{reply}); });
}

void Errands::makeWish() {
    onWorldMap("getWishInfo", [this](const Reply& reply) { showDialog(route::ThroneVow{reply[1]}); });
}

void Errands::openItems() {
    switchTo(route::BagUI{});
    game_.services.get<BagService>().showItemTab();
}

void Errands::openFurnace(bool forging) {
    switchTo(route::EquipRonglian{.openForging = forging});
    game_.services.get<HomeService>().removeGuideIcon("delequipnew");
}

void Errands::prayForMedals() {
    if (!game_.passes(gate::soul)) return;
    if (!game_.roster.curPartner) return toast(tr("先查看佣兵是否已经开启"));
    requestAlert("getpetHtime", {}, [this](const Reply& reply) { showDialog(PartnerGetPet{reply}); });
}

void Errands::openCharacter() {
    game_.services.get<ShellService>().setNewEquip(false);
    switchTo(route::EquipUI{});
    game_.services.get<ShellService>().removeGuideIcon("role");
}

void Errands::advanceMount() {
    const auto& horse = game_.user.userHorse;
    if (!horse || !game_.tables.cfgHorse.has(horse->key())) return toast(tr("人物等级5级开启坐骑"));
    showDialog(route::PetUpgrade{});
}

void Errands::combineAura() {
    if (game_.items.getItemCount(item::partnerFragment) < fragmentsForAura)
        return toast(tr("勋章碎片不足20，无法合成"));
    showDialog(PetHecheng{});
}

void Errands::openPartners() {
    constexpr Gate level{Gate::Measure::Level, gate::partner.value, "人物等级{1}级开启佣兵"};
    if (!game_.passes(level) || !game_.passes(gate::partner)) return;
    game_.services.get<PartnerService>().openScreen({2});
    game_.services.get<ShellService>().removeGuideIcon("partner");
}

void Errands::findGems() {
    if (game_.items.getItemCount(item::ore) < oreForGem) return openCharacter();
    if (!game_.passes(gate::mining.saying("人物等级{1}级开启挖矿"))) return;
    requestAlert("getMineInfo", {}, [this](const Reply& reply) { switchTo(route::MiningUI{reply}); });
}

void Errands::mergeGems() {
    showDialog(route::GemUp{});
}

void Errands::forgeSuit() {
    if (game_.passes(suitLevel)) showDialog(route::EquipSuitSelect{});
}

} // namespace ember
