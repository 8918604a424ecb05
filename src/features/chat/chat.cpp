/*
 * Holds the parts of the chat together: the connection, the window on its layer and the voice
 * service. The connection object exists from the constructor on, while the layer and the window
 * come with create(); until then the calls meant for them do nothing. Voice can be switched while
 * the window stays, so each switch hands the window its new voice objects.
 */
#include "features/chat/chat.h"

#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "engine/engine.h"
#include "kit/kit.h"
#include "kit/z_order.h"
#include "model/user.h"

namespace ember {

Chat::Chat(GameParts& game, ChatRun& run)
    : game_(game),
      run_(run),
      stream_(game.services.get<ChatStream>()),
      connection_(game.kit, game.user, run.memory, stream_) {
    // Connected here and not in create(), so system broadcasts show even without a window.
    stream_.broadcasts.connect(lifetime_,
                               [this](const Runs& runs) { game_.kit.broadcasts.showSystemBroadcast(runs); });
}

Chat::~Chat() {
    // This comes first because the voice handlers use window_ and voiceRows_, which are reset
    // below.
    lifetime_.end();
    // The window goes before the connection that it sends on; the connection tells nobody of its end.
    window_.reset();
    voiceRows_.reset();
    gotye_.reset();
    if (layer_) layer_->removeFromParent();
}

void Chat::create() {
    // A second call keeps the window that is there.
    if (window_) return;
    Kit& kit = game_.kit;
    Node& scene = kit.stage.scene();
    layer_ = share(scene.add<Node>());
    layer_->setSize(scene.size());
    layer_->setZOrder(zorder::layerChat);
    window_ = std::make_unique<ChatWindow>(game_, *layer_, run_, connection_, link_);
    window_->applySettings();
    useVoice(Platform::useGotye());
}

void Chat::useVoice(bool on) {
    if (!window_) return;
    // Switching on twice keeps the running service and does not log in again.
    if (on && !gotye_) {
        gotye_ = std::make_unique<Gotye>(
            game_.kit, game_.client.platform.bridge, game_.kit.config.settings.voiceAppKey,
            Gotye::Events{
                .onSent = {lifetime_, [this](const std::string& url,
                                             Amount duration) { window_->sendVoiceMsg(url, duration); }},
                .onPlayStopped = {lifetime_,
                                  [this] {
                                      // "1" stands for a chat that is on, whatever the key's name
                                      // says: the settings dialog passes the same value to
                                      // chatSetup, where 1 connects.
                                      if (game_.kit.engine.store.get(stored::disableChat) == "1" &&
                                          window_->isShown())
                                          voiceRows_->returnPlay();
                                  }},
            });
        gotye_->init();
        gotye_->login(game_.user.uid);
    }
    if (!on) gotye_.reset();
    // The rows are built anew on each call, with a null service when voice is off. The old rows
    // are gone after this line, so the window must get the new ones right away.
    voiceRows_ = std::make_unique<VoiceRows>(game_.kit.stage, gotye_.get());
    window_->setVoice(gotye_.get(), *voiceRows_);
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
    // The link has to be in place before shareLink, which is told nothing about it. Without a
    // window it is merely remembered.
    link_ = {eid, linkText, star};
    if (window_) window_->shareLink();
}

void Chat::chatSetupAddr(int flag) {
    if (window_) window_->chatSetupAddr(flag);
}

void Chat::chatVipSetup(int flag) {
    if (window_) window_->chatVipSetup(flag);
}

void Chat::sendPrivate(const PrivateText& line) {
    const Value record = Value::map({{"channel", std::string(ChatLine::privateChannel)},
                                     {"touid", line.touid},
                                     {"myUid", line.myUid},
                                     {"content", Value::list({Value::map({{"msg", line.text}})})}});
    // The line is lost without a word to the caller when there is no connection, because sendFrame
    // drops it.
    connection_.sendFrame(chat::textFrame(game_.user.uid, record));
}

} // namespace ember
