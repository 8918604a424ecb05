/*
 * Leads the player from a task to the screen where it is done. A typical way tests a gate, queries
 * the server through requestAlert and, in the reply's callback, switches screen or shows a dialog
 * with the data received. The caller given at construction decides the differences:
 * closeActiveness and syncGuild do nothing for the growth tasks. Several guild ways pass through
 * withGuild, the territory ways through territoryThen. Replies also fill shared player state,
 * which lets later calls skip a query.
 */
#include "features/activities/destinations.h"

#include "features/activities/commands.h"

#include "contracts/activities.h"
#include "contracts/campaign.h"
#include "contracts/challenges.h"
#include "contracts/chat.h"
#include "contracts/equipment.h"
#include "contracts/furnace.h"
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "contracts/home.h"
#include "contracts/partners.h"
#include "contracts/shell.h"
#include "contracts/territory.h"
#include "contracts/throne_home.h"
#include "model/commands.h"
#include "model/config_data.h"
#include "model/gates.h"
#include "model/guild.h"
#include "model/guild_works.h"
#include "model/mail.h"
#include "model/mine.h"
#include "model/partners.h"
#include "model/user.h"

namespace ember {

Destinations::Destinations(GameParts& game, Caller caller, Callback close)
    : Component(game.kit), game_(game), caller_(caller), close_(std::move(close)) {}

void Destinations::closeActiveness() {
    // An empty callback is tolerated, and for the growth tasks a callback given is left uncalled,
    // so the methods below may call this without asking who leads.
    if (caller_ == Caller::Activeness && close_) close_();
}

void Destinations::shop() {
    if (!game_.passes(gate::shop)) return;
    const auto enter = [this](const ShopStock& stock) {
        closeActiveness();
        switchTo(route::ShopUI{stock});
        game_.services.get<HomeService>().removeGuideIcon("shop");
    };
    // The shop's screen tells of a refusal itself, but the activeness stays with its toast.
    if (caller_ == Caller::Tasks)
        return requestAlert<ShopOffers>(
            {}, [enter](const ShopOffers& offers) { enter(offers.stock); },
            [enter](const Reply& refusal) { enter(ShopStock::from(refusal)); });
    requestAlert<ShopOffers>({}, [enter](const ShopOffers& offers) { enter(offers.stock); });
}

// The guild

void Destinations::syncGuild(const MyClub& club) {
    if (caller_ != Caller::Activeness) return;
    // Not being a member counts as guild 0, so leaving a guild is a change too: with clubid 12
    // stored and a reply without membership, 12 becomes 0 and the chat is told 0. An unchanged id
    // stops at the next line, which spares the chat needless updates.
    const Amount cid = club.isMember ? club.record.cid : 0;
    if (cid == game_.user.clubid) return;
    game_.user.clubid = cid;
    game_.services.get<ChatService>().updateClub(cid);
}

void Destinations::showGuildList() {
    switchTo(route::ClubUI{});
}

void Destinations::guildHome() {
    kit.screens.initUI(route::ClubUI::name);
    kit.screens.initUI(route::ClubMember::name);
    requestAlert<MyClub>({game_.user.zhanli}, [this](const MyClub& club) {
        game_.guild.take(club);
        syncGuild(club);
        closeActiveness();
        if (!club.isMember) return showGuildList();
        switchTo(route::ClubMember{.openMembers = caller_ == Caller::Activeness});
    });
}

// Runs `then` at once when the guild is already known, otherwise after the reply, and drops it
// when the player is no member. For a member the activeness stays open here, because `then` has a
// query of its own and closes it once that is answered.
void Destinations::withGuild(Callback then) {
    if (game_.guild.sysclub && game_.user.clubid != 0) return then();
    kit.screens.initUI(route::ClubUI::name);
    requestAlert<MyClub>({game_.user.zhanli}, [this, then = std::move(then)](const MyClub& club) {
        game_.guild.take(club);
        syncGuild(club);
        if (club.isMember) return then();
        showGuildList();
        closeActiveness();
    });
}

void Destinations::guildHelp() {
    withGuild([this] {
        requestAlert<ClubHelpInfo>({}, [this](const ClubHelpInfo& help) {
            closeActiveness();
            showDialog(route::ClubHelp{.help = help});
        });
    });
}

void Destinations::guildWorship() {
    withGuild([this] {
        requestAlert<WorshipInfo>({}, [this](const WorshipInfo& worship) {
            closeActiveness();
            showDialog(route::ClubWorship{worship.info});
        });
    });
}

void Destinations::guildBuildings() {
    withGuild([this] {
        requestAlert<StatueInfo>({}, [this](const StatueInfo& statues) {
            closeActiveness();
            showDialog(route::ClubStatues{statues});
        });
    });
}

void Destinations::caravan() {
    withGuild([this] {
        requestAlert<CaravanInfo>({}, [this](const CaravanInfo& caravan) {
            closeActiveness();
            showDialog(route::ClubEscort{caravan.info});
        });
    });
}

// The challenges

void Destinations::mining() {
    if (!game_.passes(gate::mining)) return;
    requestAlert<GemInfo>({}, [this](const GemInfo& mine) {
        closeActiveness();
        // Cells already held skip the second query. Otherwise they are stored in the user's data,
        // where the next visit finds them.
        if (!game_.user.mineInfo.isAbsent()) return switchTo(route::MineMap{mine});
        requestAlert<MineCells>({}, [this, mine](const MineCells& cells) {
            game_.user.mineInfo = cells.cells;
            switchTo(route::MineMap{mine});
        });
    });
}

// The opening is asked for before the gate is tested, unlike in the other gated ways here, and is
// copied into the second callback because the route needs both replies.
void Destinations::skyTower() {
    requestAlert<TowerOpening>({}, [this](const TowerOpening& opening) {
        if (!game_.passes(gate::sky)) return;
        requestAlert<TowerProgress>({}, [this, opening](const TowerProgress& progress) {
            closeActiveness();
            switchTo(route::SkyTower{opening, progress.info});
        });
    });
}

void Destinations::darkTower() {
    if (!game_.passes(gate::darktower)) return;
    requestAlert<DarkTowerInfo>({}, [this](const DarkTowerInfo& info) {
        // On the first visit the activeness stays open.
        if (info.tower) closeActiveness();
        switchTo(route::DarkTower{info.tower});
    });
}

void Destinations::arena() {
    if (!game_.passes(gate::pvp)) return;
    requestAlert<Arena>({}, [this](const Arena& arena) {
        closeActiveness();
        switchTo(route::PvpUI{arena});
    });
}

// The growth tasks alone

void Destinations::mount() {
    // The horse may be missing, so its presence is tested before its key is read. A horse without
    // a row in cfgHorse is refused with the same words as none.
    const auto& horse = game_.user.userHorse;
    if (!horse || !game_.tables.cfgHorse.has(horse->key()))
        return toast(tr(gate::horse.refusal, gate::horse.value));
    showDialog(route::PetUpgrade{});
}

void Destinations::medals() {
    if (!game_.roster.curPartner) return toast(tr("请退出该界面,重新进入"));
    if (!game_.passes(gate::soul)) return;
    requestAlert<MedalHunt>(
        {}, [this](const MedalHunt& hunt) { showDialog(route::PartnerGetPet{hunt.secondsLeft}); });
}

void Destinations::partners() {
    if (!game_.passes(gate::partner)) return;
    constexpr int lentOut = 2;
    game_.services.get<PartnerService>().openScreen({lentOut});
}

// The territory

void Destinations::territory(bool guideFlag, bool technology) {
    // Both callers test the same gate and differ in the words of its refusal. The activeness also
    // clears the new throne flag first, whether or not the gate then lets the player pass.
    if (caller_ == Caller::Activeness) {
        game_.services.get<ShellService>().setNewThrone(false);
        if (!game_.passes(gate::manor.saying("通关第{1}个BOSS开启世界"))) return;
    } else if (!game_.passes(gate::manor.saying("击杀第{1}个BOSS开启家园"))) {
        return;
    }
    territoryThen(guideFlag, technology, false);
}

// Asks for the home, then for the player's own marches, since the map's route needs both. A home
// not yet built leads to its own screen, and the three flags then have no effect. `toCastles` is
// set by castleMap alone.
void Destinations::territoryThen(bool guideFlag, bool technology, bool toCastles) {
    requestAlert<MyManor>({}, [this, guideFlag, technology, toCastles](const MyManor& reply) {
        if (!reply.home.isBuilt()) return switchTo(route::ThroneMy{reply.home});
        const ManorInfo manor = reply.home.manor;
        // The last field marks the resources as known, which lets wishPool skip its own query for
        // the home.
        game_.user.throneRes = ThroneRes{manor.food, manor.wood, manor.iron, true};
        requestAlert<OwnMarches>({}, [this, manor, guideFlag, technology, toCastles](const OwnMarches& own) {
            switchTo(route::ThroneMap{.marches = own.marches, .manor = manor, .guideFlag = guideFlag});
            if (technology) {
                requestAlert<MyScience>({}, [this](const MyScience& science) { showDialog(science.shown); });
            }
            if (toCastles) {
                closeActiveness();
                game_.services.get<TerritoryService>().goToSmallMap();
            }
        });
    });
}

void Destinations::castleMap() {
    // For the activeness, syncGuild below writes the clubid tested here, which is how a guild just
    // learnt lets the next call through.
    if (game_.user.clubid != 0) {
        game_.services.get<ShellService>().setNewThrone(false);
        if (!game_.passes(gate::manor.saying("通关第{1}个BOSS开启世界"))) return;
        return territoryThen(false, false, true);
    }
    // A guild that the client did not know of is only learnt; the next tap opens the map.
    kit.screens.initUI(route::ClubUI::name);
    requestAlert<MyClub>({game_.user.zhanli}, [this](const MyClub& club) {
        game_.guild.take(club);
        syncGuild(club);
        if (club.isMember) return;
        showGuildList();
        closeActiveness();
    });
}

void Destinations::wishPool() {
    if (!game_.passes(gate::partner.saying("击杀第{1}个BOSS开启许愿池"))) return;
    if (game_.user.throneRes.isKnown) return wishes();
    // Takes a reply it does not read, so that one handler serves both a refused query and a home
    // that is not built.
    const auto onRefused = [this](const Reply&) { toast(tr("请先建造家园才能购买碎片")); };
    requestAlert<MyManor>(
        {},
        [this, onRefused](const MyManor& reply) {
            if (!reply.home.isBuilt()) return onRefused(Reply{});
            const ManorInfo& manor = reply.home.manor;
            game_.user.throneRes = ThroneRes{manor.food, manor.wood, manor.iron, true};
            wishes();
        },
        onRefused);
}

void Destinations::wishes() {
    requestAlert<Wishes>({}, [this](const Wishes& wishes) {
        closeActiveness();
        showDialog(route::ThroneVow{wishes.counts});
    });
}

// The campaign, the furnace and the rest

void Destinations::furnace(bool forging) {
    if (!game_.passes(gate::ronglian)) return;
    // Forging from the activeness needs a second gate. The order of the operands keeps that gate
    // from being tested, and from refusing, in the other cases.
    if (caller_ == Caller::Activeness && forging && !game_.passes(gate::ordinary)) return;
    switchTo(route::EquipRonglian{.openForging = forging});
    game_.services.get<HomeService>().removeGuideIcon("delequipnew");
    closeActiveness();
}

void Destinations::quickBattle() {
    if (!game_.passes(gate::pvequick)) return;
    game_.services.get<CampaignService>().removeGuideIcon("quickbattle");
    showDialog(route::QuickBattle{});
    closeActiveness();
}

void Destinations::sweepBoss() {
    if (!game_.passes(gate::saodang)) return;
    // The number of bosses killed doubles as the map to sweep: after 12 kills it is map 12, and
    // with none there is nothing to sweep.
    const int killed = game_.user.bossesKilled();
    if (killed < 1) return toast(tr("没有BOSS可以扫荡"));
    showDialog(route::SweepBoss{.mapid = killed});
    closeActiveness();
}

void Destinations::buyCoins() {
    if (!game_.passes(gate::shop.saying("击杀第{1}个BOSS开启购买金币"))) return;
    closeActiveness();
    showDialog(route::ShopBuyCoin{});
}

void Destinations::mail() {
    requestAlert<MailList>({}, [this](const MailList& mail) {
        closeActiveness();
        // The mark goes once the list has arrived, so a refused query leaves it in place.
        game_.services.get<HomeService>().hideMailMark();
        showDialog(route::Mail{mail.mails});
    });
}

} // namespace ember
