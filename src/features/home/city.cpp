/*
 * Runs the ground of the home screen: it places the ground, plays its decorations, turns taps into
 * visits and shows the locks. One table, in the order of `Building`, ties each building to its
 * widget, gate and lock picture, and both the tap index and the enum value lead into it. A visit
 * passes the gate first and then switches screen, either directly, through another service or from
 * a server reply.
 */
#include "features/home/city.h"

#include "contracts/activities.h"
#include "contracts/challenges.h"
#include "contracts/furnace.h"
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "engine/scene/skeleton.h"
#include "kit/animation.h"
#include "kit/gestures.h"
#include "model/commands.h"
#include "model/gates.h"
#include "model/item_store.h"
#include "model/stacks.h"
#include "model/user.h"

namespace ember {
namespace {

// A site without a gate can always be visited. One with a `lock` must also have a gate, because
// `redrawLocks` reads the gate without testing it; a gate without a lock picture is fine.
struct Site {
    const char* widget;
    std::optional<Gate> gate;
    const char* lock = nullptr;
};

/// In the order of `Building`.
constexpr Site sites[] = {
    {"img_shop", gate::shop, "img_shoplock"},
    {"img_ronglian", gate::ronglian, "img_smeltlock"},
    {"img_activity", gate::activity},
    {"img_pvm", gate::rank, "img_ranklock"},
    {"img_cvc"},
    {"img_sky", gate::darktower, "img_darklock"},
    {"img_pk", gate::pvp, "img_arenalock"},
    {"img_union", gate::mining, "img_minelock"},
};

constexpr const char* decorations[] = {"background_yun", "background_Shoot_the_light",
                                       "background_the_seagulls", "water_animation", "sdj111"};

/// Where the ground stands at first, and when a guide points at the shop or the furnace.
constexpr double startX = -200, shopX = -170, furnaceX = -520;

// The enum value is the index, so a new building needs its entry at the same place in `sites`.
const Site& siteOf(Building building) {
    return sites[static_cast<std::size_t>(building)];
}

} // namespace

City::City(GameParts& game, const Ui& screen)
    : Component(game.kit), game_(game), ui_(screen.in("img_mainGround")) {
    ui_.root().setPans({true, true});
    // Comes before `listen`, which adds the ground's height on screen to the tap areas.
    moveTo(startX);
    addDecorations();
    listen();
    redrawLocks();
}

Node& City::widgetOf(Building building) const {
    return ui_.node(siteOf(building).widget);
}

void City::moveTo(double x) {
    // A tall screen has the city at its middle; a short one loses mostly sky, so that the name plates stay
    // clear.
    const double spare = kit.stage.sceneArea().height - ui_.root().size().height;
    // A scene 1136 high with a ground of 960 spares 176 and puts it at 88. A scene 900 high spares
    // -60 and puts it at -10, so only a sixth of the loss falls on this edge.
    ui_.root().setPosition({x, std::round(spare / (spare > 0 ? 2 : 6))});
}

void City::addDecorations() {
    Node& layer = ui_.node("pnl_decorations");
    for (const std::string name : decorations) {
        auto& decoration = layer.add<Skeleton>("res/effects/" + name + ".skeleton.json");
        decoration.setPosition(layer.size().center());
        decoration.play(0);
    }
}

void City::listen() {
    constexpr double tappableShare = 0.8;
    std::vector<StripItem> items;
    for (const Site& site : sites) {
        Node& building = ui_.node(site.widget);
        // The tap area is the middle 80% of the picture: a building of 200 by 100 answers within
        // 160 by 80.
        const Size size{building.size().width * tappableShare, building.size().height * tappableShare};
        // The position is taken as the building's centre, so half the reduced size leads to the
        // corner. Only the ground's y is added; x stays in the ground's own coordinates.
        const Vec2 corner = building.position() - size.center() + Vec2(0, ui_.root().position().y);
        items.push_back({{corner.x, corner.y, size.width, size.height}, share(building)});
    }
    // Items were added in the order of `sites`, so the index that comes back is the `Building`
    // value itself.
    listenToStrip(ui_.root(), std::move(items),
                  [this](std::size_t index) { visit(static_cast<Building>(index)); });
}

void City::redrawLocks() {
    for (const Site& site : sites) {
        if (site.lock) ui_.node(site.lock).setVisible(!site.gate->isOpen(game_.user));
    }
}

// Any building but the furnace gets the shop's position. The empty handler makes the widget
// clickable without starting a visit.
Node& City::lendToGuide(Building building) {
    moveTo(building == Building::Furnace ? furnaceX : shopX);
    onClick(widgetOf(building), [] {});
    return widgetOf(building);
}

void City::visit(Building building) {
    // A closed gate ends the visit here, before any request or change of screen.
    if (const auto& gate = siteOf(building).gate; gate && !game_.passes(*gate)) return;
    switch (building) {
    case Building::Shop: return enterShop();
    case Building::Furnace: switchTo(route::EquipRonglian{}); return badge::remove(widgetOf(building));
    case Building::ActivityHall:
        switchTo(route::ActivityList{});
        return game_.services.get<HomeService>().hideActivityMark();
    case Building::Rankings:
        return requestAlert<TopRankings>(
            {}, [this](const TopRankings& ranks) { switchTo(route::RankingUI{ranks}); });
    case Building::Guild: return enterGuild();
    case Building::DarkTower: return enterDarkTower();
    case Building::Arena: return enterArena();
    case Building::Mine: return enterMine();
    }
}

void City::enterShop() {
    // A refusal also removes the shop's mark, after showing the server's message.
    const auto onRefused = [this](const Reply& reply) {
        toast(reply.message());
        badge::remove(widgetOf(Building::Shop));
    };
    requestAlert<ShopOffers>(
        {},
        [this](const ShopOffers& offers) {
            switchTo(route::ShopUI{offers.stock});
            badge::remove(widgetOf(Building::Shop));
        },
        onRefused);
}

void City::enterGuild() {
    game_.services.get<GuildService>().openGuild();
}

void City::enterDarkTower() {
    requestAlert<DarkTowerInfo>(
        {}, [this](const DarkTowerInfo& reply) { switchTo(route::DarkTower{reply.tower}); });
}

void City::enterArena() {
    requestAlert<Arena>({}, [this](const Arena& arena) {
        // The arena is captured by value, because the first reply is gone by the time the second
        // arrives. The counts go into the item store before the switch, so the arena screen opens
        // on current numbers.
        requestAlert<ItemCounts>({}, [this, arena](const ItemCounts& stacks) {
            takeItemCounts(game_.items, stacks);
            switchTo(route::PvpUI{arena});
        });
    });
}

void City::enterMine() {
    game_.services.get<MiningService>().openDigMap();
}

} // namespace ember
