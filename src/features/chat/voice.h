#pragma once

#include "features/chat/log_list.h"
#include "platform/bridge.h"

namespace ember {

class Kit;

/// The host's voice service: it records a clip while the voice button is held, stores it, and fetches and
/// plays the clips of others. Its events come back through the callbacks registered at `init`.
class Gotye {
public:
    static constexpr const char* hostClass = "GotyeApi";
    static constexpr const char* packageName = "com.tovringames.kavu.ny";
    /// Codes with which the service ends a recording.
    static constexpr int tooShort = 809;
    static constexpr int noMicrophone = 1000;

    struct Events {
        /// A clip is stored: where, and its length in milliseconds.
        Owned<void(const std::string& url, Amount duration)> onSent;
        Owned<void()> onPlayStopped;
    };

    Gotye(Kit& kit, Bridge& bridge, std::string appKey, Events events);

    /// Once per run.
    void init();
    void login(Amount uid);
    void logout() { call("gotye_logout", {}, "()V"); }
    void startTalk();
    void stopTalk();
    void playMessage(const std::string& path) { call("gotye_play_message", {path}, "(Ljava/lang/String;)V"); }
    void stopPlay() { call("gotye_stop_play_message", {}, "()V"); }
    void downLoadMedia(const std::string& url) {
        call("gotye_download_media", {url}, "(Ljava/lang/String;)V");
    }
    /// The music that a recording or a clip stopped, back as the settings have it.
    void startMusic();

    bool isInited() const { return isInited_; }
    bool isPlaying() const { return playStart_; }
    int loginCode() const { return login_; }

private:
    void call(const std::string& method, HostList arguments, const std::string& typeText);
    void on(const std::string& event, HostCallback handler);
    void stopMusicIfOn();

    Kit& kit_;
    Bridge& bridge_;
    const std::string appKey_;
    Events events_;
    int login_ = 10;
    bool isInited_ = false;
    bool doSend_ = true;
    bool playStart_ = false;
    int stopCode_ = 0;
    /// The host keeps the handlers of its events: they do nothing once this is gone.
    Lifetime lifetime_;
};

/// The clips' part of the logs: their icon always; fetching and playing only while voice is on.
class VoiceRows final : public chat::VoiceRows {
public:
    VoiceRows(Stage& stage, Gotye* gotye) : stage_(stage), gotye_(gotye) {}

    bool isOn() const override { return gotye_ != nullptr; }
    Ptr<Node> sayIcon(double seconds, bool isSayed, int frame) override;
    bool isPlaying() const override { return gotye_ && gotye_->isPlaying(); }
    void stop(Owned<void()> then) override;
    void play(const chat::LineData& line) override;
    /// The clip has stopped: a row tapped while it played is handled now.
    void returnPlay();

private:
    Stage& stage_;
    Gotye* gotye_;
    Owned<void()> afterStop_;
};

} // namespace ember
