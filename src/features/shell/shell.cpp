#include "features/shell/shell.h"

#include <utility>

#include "contracts/campaign.h"
#include "contracts/chat.h"
#include "contracts/client.h"
#include "contracts/home.h"
#include "contracts/login.h"
#include "contracts/territory.h"
#include "features/shell/commands.h"
#include "kit/kit.h"
#include "kit/z_order.h"
#include "model/commands.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {
namespace {

/// What follows once the game is gone.
void handOver(Client& client, const Leaving& leaving) {
    client.kit.session.binding.clear();
    client.kit.sounds.stopAllGameMusic();
    if (leaving.exitApp) return client.platform.doExitGame(true);
    client.platform.doLogout();
    client.services.get<LoginService>().doExitGame(leaving.reloginRoles);
}

} // namespace

Shell::Shell(GameParts& game) : Component(game.kit), game_(game), sync_(game), guides_(game), suits_(game) {
    // The header shows the new amounts only at its next refresh.
    game.ledger.currencyChanged.connect(lifetime, [this](int itemid) {
        if (itemid != item::experience) game_.services.get<HomeService>().refreshUinfoDisplay();
    });
    game.ledger.outdated.connect(lifetime, [this] { sync_.loadUinfo(); });
    kit.screens.switched.connect(lifetime, [this] {
        game_.services.get<ChatService>().hide();
        setMainHeaderVisible(false);
    });
    // On the world map the map's own badge tells of a new entry of the war log.
    game.services.get<ChatStream>().warLog.connect(lifetime, [this](bool open) {
        if (kit.screens.getCurUIName() != route::ThroneMap::name) setNewThrone(open);
    });
}

void Shell::doEnterGame() {
    if (entry_) return;
    kit.messages.purgeMessages();
    kit.sounds.readSwitches();

    Node& scene = kit.stage.pushScene();
    auto& holder = scene.add<Node>();
    holder.setSize(scene.size());
    holder.setZOrder(zorder::screens);
    kit.screens.setHolder(holder);
    scene.attach(share(bar_.emplace(game_).root()), zorder::mainBtn);
    scene.attach(share(header_.emplace(game_).root()), zorder::mainHeader);
    entry_.emplace(game_, guides_, suits_);
}

void Shell::doExitGame(const Leaving& leaving) {
    // The callers have stopped every timer already, so a game that stayed after a lost or unreadable reply
    // would stand still for good: the player leaves whatever the reply does, and the server forgets the old
    // session at the next login anyway.
    const auto leave = [this, leaving] {
        if (std::exchange(leaving_, true)) return; // a second confirmation sent a second logout
        kit.scheduler.unscheduleAllGlobal();
        Client& client = game_.client; // which outlives the game, and this
        client.endGame({client.lifetime, [&client, leaving] { handOver(client, leaving); }});
    };
    request<Logout>({}, [leave](const Logout&) { leave(); }, {.onUnanswered = leave});
}

void Shell::onActive() {
    if (game_.user.uid != 0) sync_.loadUinfo();
    if (isInGame()) game_.services.get<CampaignService>().onDeviceActive();
}

void Shell::setMainHeaderVisible(bool visible) {
    if (header_) setUsable(header_->root(), visible);
}

void Shell::refreshHeader() {
    if (header_) header_->refreshUinfoDisplay();
}

void Shell::setBottomBarVisible(bool visible) {
    if (bar_) bar_->root().setVisible(visible);
}

void Shell::tryActiveSuit(Owner owner, std::function<void(bool)> onResult) {
    suits_.tryActiveSuit(ownedBy(std::move(owner), std::move(onResult)));
}

void Shell::discount(Owner owner, Callback onDone) {
    static constexpr double fullPrice = 100;
    const auto onPrice = [this,
                          onDone = ownedBy(std::move(owner), onDone)](const shell::PartnerDiscount& reply) {
        game_.user.partnerDiscount = floorWhole(reply.percent.value_or(fullPrice) / 10);
        if (onDone) onDone();
    };
    request<shell::PartnerDiscount>({}, onPrice, {.onRefused = unmentioned});
}

} // namespace ember
