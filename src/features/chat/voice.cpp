/*
 * Drives the host's voice service and draws the icons of voice clips for the chat logs. Requests
 * go out by method name, and the answers come back later through the handlers that init registers,
 * so init has to run before login for the login code to be heard. The game music stops for a
 * recording or a clip and is put back afterwards. A clip is not played directly: the row asks for
 * a download, and the report of that download starts the playing.
 */
#include "features/chat/voice.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "kit/kit.h"

namespace ember {
namespace {

/// The longest clip that the icon grows for, in seconds.
constexpr double longestShown = 20;
constexpr Color heardGrey{104, 104, 104};

// Event results come as a list or as a single value: a single value is taken whole, whatever the
// position.
std::string text(const Value& result, std::size_t position) {
    return result.isList() ? result[position].text() : result.text();
}

} // namespace

Gotye::Gotye(Kit& kit, Bridge& bridge, std::string appKey, Events events)
    : kit_(kit), bridge_(bridge), appKey_(std::move(appKey)), events_(std::move(events)) {}

// Android takes the arguments in order with their JNI signature in typeText, so the two must
// agree. iOS takes a map keyed by position from "1": two arguments become {"1": first, "2":
// second}.
void Gotye::call(const std::string& method, HostList arguments, const std::string& typeText) {
    bridge_.android(hostClass, method, typeText, arguments);
    HostMap byPosition;
    for (const auto& each : arguments) byPosition.emplace(std::to_string(byPosition.size() + 1), each);
    bridge_.ios(hostClass, method, std::move(byPosition));
}

// The handler is bound to lifetime_, since the host may still fire the event after this object is
// gone.
void Gotye::on(const std::string& event, HostCallback handler) {
    const HostCallback kept = bridge_.callback(lifetime_, std::move(handler));
    bridge_.android(hostClass, "gotye_register_delegate", "(Ljava/lang/String;I)V", {event, kept});
    bridge_.ios(hostClass, "gotye_register_delegate", {{"event", event}, {event, kept}});
}

void Gotye::init() {
    if (isInited_) return;
    isInited_ = true;
    call("gotye_init", {appKey_, packageName}, "(Ljava/lang/String;Ljava/lang/String;)V");
    on("onLogin", [this](const Value& code) { login_ = code.integer(); });
    on("onLogout", [this](const Value& code) { kit_.engine.log("语音登出: " + code.text()); });
    on("onStartTalk", [this](const Value& code) { kit_.engine.log("开始录音: " + code.text()); });
    on("onStopTalk", [this](const Value& code) {
        // The music comes back whatever the code, so a refused recording does not leave the game
        // silent.
        stopCode_ = code.integer();
        if (stopCode_ == tooShort) kit_.messages.show(kit_.tr("语音过短"));
        if (stopCode_ == noMicrophone) kit_.messages.show(kit_.tr("请开启麦克风"));
        startMusic();
    });
    on("onPlayStart", [this](const Value&) {
        stopMusicIfOn();
        playStart_ = true;
    });
    on("onPlayStop", [this](const Value&) {
        startMusic();
        // Cleared before onPlayStopped runs, so that a row handled from there finds isPlaying
        // false.
        playStart_ = false;
        events_.onPlayStopped();
    });
    on("onSendMessage", [this](const Value& sent) {
        if (!doSend_) return kit_.messages.show(kit_.tr("取消发送"));
        // A result that is no list carries no length, and 0 is passed on.
        events_.onSent(text(sent, 0), sent.isList() ? sent[2].whole() : 0);
    });
    on("onDownloadMediaInMessage", [this](const Value& fetched) { playMessage(text(fetched, 1)); });
}

void Gotye::login(Amount uid) {
    call("gotye_login", {std::to_string(uid)}, "(Ljava/lang/String;)V");
    call("gotye_clear_audios", {}, "()V");
    playStart_ = false;
    doSend_ = true;
}

void Gotye::startTalk() {
    stopMusicIfOn();
    doSend_ = true;
    call("gotye_start_talk", {}, "()V");
}

void Gotye::stopTalk() {
    startMusic();
    call("gotye_stop_talk", {false}, "(Z)V");
}

void Gotye::startMusic() {
    // With music switched off in the settings nothing may resume, so everything is stopped
    // instead.
    if (kit_.sounds.isMusicOn()) return kit_.sounds.playGameMusic("bg2");
    kit_.sounds.stopAllGameMusic();
}

void Gotye::stopMusicIfOn() {
    if (kit_.sounds.isMusicOn()) kit_.sounds.stopAllGameMusic();
}

Ptr<Node> VoiceRows::sayIcon(double seconds, bool isSayed, int frame) {
    // A clip of 3.2 seconds counts as 4 and gets a bubble 115 wide; from 20 seconds on the width
    // stays 195 and the label reads 20'.
    const double s = std::min(std::ceil(seconds), longestShown);
    const double width = 95 + 5 * s;
    auto icon = std::make_shared<Node>(stage_);
    icon->setSize({width, 50});
    auto& bubble = icon->add<Panel>();
    bubble.setPicture(isSayed ? "res/ui/images/img_326_01.png" : "res/ui/images/img_325_01.png");
    bubble.setSlice(Insets{17, 1, 1, 40});
    bubble.setSize({width, 38});
    auto& label = icon->add<Label>(toText(s) + "'", TextStyle{25, isSayed ? heardGrey : color::white});
    // The icon stands inside its row's text, on a line of its own: the seconds lie on the icon's bubble.
    label.setOverlay(true);
    label.setAnchor({1, 0});
    label.setPosition({75 + 5 * s, 5});
    // Frames count from 0 and pictures from 1: frame 0 of an unheard clip is img_325_01.png.
    auto& wave = icon->add<Image>((isSayed ? "res/ui/images/img_326_0" : "res/ui/images/img_325_0") +
                                  std::to_string(frame + 1) + ".png");
    wave.setAnchor({0, 0});
    wave.setPosition({5, 0});
    return icon;
}

void VoiceRows::stop(Owned<void()> then) {
    // Stored before the stop is requested, so that it is in place when the stop event arrives.
    afterStop_ = std::move(then);
    if (gotye_) gotye_->stopPlay();
}

void VoiceRows::play(const chat::LineData& line) {
    if (gotye_ && line.voice) gotye_->downLoadMedia(line.voice->url);
}

void VoiceRows::returnPlay() {
    // Taken out of the member before it runs, so it runs once and may itself store a new follow-up
    // through stop.
    std::exchange(afterStop_, {})();
}

} // namespace ember
