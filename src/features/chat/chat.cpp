#include "features/chat/chat.h"

#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "contracts/territory.h"
#include "engine/engine.h"
#include "kit/kit.h"
#include "kit/runs.h"
#include "kit/z_order.h"
#include "model/gates.h"
#include "model/user.h"

namespace ember {

Chat::Chat(GameParts& game, ChatRun& run) : game_(game), run_(run) {}

Chat::~Chat() {
    // The window goes before the connection that it sends on; the connection tells no sink of its end.
    window_.reset();
    connection_.reset();
    voiceRows_.reset();
    gotye_.reset();
    if (layer_) layer_->removeFromParent();
}

void Chat::create() {
    if (window_) return;
    Kit& kit = game_.kit;
    Node& scene = kit.stage.scene();
    layer_ = share(scene.add<Node>());
    layer_->setSize(scene.size());
    layer_->setZOrder(zorder::layerChat);
    connection_ = std::make_unique<ChatConnection>(kit, game_.user, run_.memory, sinks());
    window_ = std::make_unique<ChatWindow>(game_, *layer_, run_, *connection_, link_);
    window_->applySettings();
    useVoice(Platform::useGotye());
}

void Chat::useVoice(bool on) {
    if (!window_) return;
    if (on && !gotye_) {
        gotye_ = std::make_unique<Gotye>(
            game_.kit, game_.client.platform.bridge, game_.kit.config.settings.voiceAppKey,
            Gotye::Events{
                .onSent = [this](const std::string& url,
                                 Amount duration) { window_->sendVoiceMsg(url, duration); },
                .onPlayStopped =
                    [this] {
                        if (game_.kit.engine.store.get(stored::disableChat) == "1" && window_->isShown())
                            voiceRows_->returnPlay();
                    },
            });
        gotye_->init();
        gotye_->login(game_.user.uid);
    }
    if (!on) gotye_.reset();
    voiceRows_ = std::make_unique<VoiceRows>(game_.kit.stage, gotye_.get());
    window_->setVoice(gotye_.get(), *voiceRows_);
}

ChatSinks Chat::sinks() {
    return {
        .toWorldLog = [this](const std::string& text) { toLog(true, text); },
        .toCurrentLog = [this](const std::string& text) { toLog(false, text); },
        .onLine =
            [this](const chat::Message& line) {
                if (window_) window_->fileLine(line);
            },
        .onPrivate = [this](const chat::Message& line) { onPrivate(line); },
        .onBroadcast = [this](const Value& list) { onBroadcast(list); },
        .onThroneLog = [this] { onThroneLog(); },
        .isIgnored = [this](Amount uid) { return isIgnored(uid); },
        .isWindowShown = [this] { return window_ && window_->isShown(); },
    };
}

void Chat::toLog(bool world, const std::string& text) {
    if (!window_) return;
    if (world) return window_->toWorldLog({rte(text)});
    window_->toCurrentLog({rte(text)});
}

void Chat::onPrivate(const chat::Message& line) {
    game_.services.get<FriendsService>().getNewFriendMsg(line.record, line.uid, line.name, line.sex);
}

void Chat::onBroadcast(const Value& list) {
    const Runs runs = readRuns(list);
    if (window_) window_->toWorldLog(runs);
    game_.kit.broadcasts.showSystemBroadcast(runs);
}

void Chat::onThroneLog() {
    const bool open = gate::manor.isOpen(game_.user);
    if (game_.kit.screens.getCurUIName() == route::ThroneMap::name)
        return game_.services.get<TerritoryService>().setNewLog(open);
    game_.services.get<ShellService>().setNewThrone(open);
}

bool Chat::isIgnored(Amount uid) const {
    return uid != 0 && std::ranges::find(ignorelist_, uid) != ignorelist_.end();
}

void Chat::hide() {
    if (window_) window_->switchTo(false);
}

void Chat::toggle() {
    if (window_) window_->toggle();
}

void Chat::setLocalZOrder(int z) {
    if (layer_) layer_->setZOrder(z);
}

void Chat::shareEquip(Amount eid, const std::string& linkText, int star) {
    link_ = {eid, linkText, star};
    if (window_) window_->shareLink();
}

void Chat::updateClub(Amount clubid) {
    if (connection_) return connection_->updateClub(clubid);
    run_.memory.myClubId = clubid;
    run_.memory.clubRecentChatTs = 0;
}

void Chat::updateCvc(int countryId, int memberClass) {
    if (connection_) return connection_->updateCvc(countryId, memberClass);
    run_.memory.myCountryId = countryId;
    run_.memory.myCountryMemberClass = memberClass;
}

void Chat::chatSetup(int flag) {
    if (connection_) connection_->chatSetup(flag);
}

void Chat::chatSetupAddr(int flag) {
    if (window_) window_->chatSetupAddr(flag);
}

void Chat::chatVipSetup(int flag) {
    if (window_) window_->chatVipSetup(flag);
}

std::optional<ChatTickerLine> Chat::newestTickerLine() const {
    return window_ ? window_->ticker().newest() : std::nullopt;
}

void Chat::checkMyServer() {
    if (connection_) connection_->checkMyServer();
}

void Chat::sendText(const Value& record) {
    if (connection_) connection_->sendFrame(chat::textFrame(game_.user.uid, record));
}

} // namespace ember
