/*
 * Offers device services by forwarding them to one host class, with local answers where the
 * desktop has no host to ask. Many methods call both `android` and `ios` in a row, which works
 * because the bridge ignores the call meant for the other system. Answers that come later arrive
 * through callbacks tied to `lifetime_`. The rating question also keeps its outcome in the
 * engine's store.
 */
#include "platform/app_utils.h"

#include <filesystem>

#include "core/config.h"
#include "engine/engine.h"

namespace ember {
namespace {

constexpr const char* hostClass = "AppUtils";
constexpr const char* ratedKey = "feed";

} // namespace

void AppUtils::openUrl(const std::string& url) {
    bridge_.android(hostClass, "openUrl", "(S)V", {url});
    bridge_.ios(hostClass, "openUrl", {{"url", url}});
}

void AppUtils::openUrlInApp(const std::string& url) {
    bridge_.android(hostClass, "openUrlInApp", "(S)V", {url});
    // iOS gets the same "openUrl" call as from `openUrl`; only Android has a separate method here.
    bridge_.ios(hostClass, "openUrl", {{"url", url}});
}

void AppUtils::openUrlPost(const std::string& url, const std::string& data) {
    bridge_.android(hostClass, "openUrlPost", "(SS)V", {url, data});
    bridge_.ios(hostClass, "openUrlPost", {{"url", url}});
}

std::string AppUtils::getClipText() {
    // On the desktop `either` takes the iOS path, which returns an empty value there.
    return bridge_.either(hostClass, "getClipText", "()S").text();
}

std::string AppUtils::getAppVersion() {
    return bridge_.android(hostClass, "getAppVersionName", "()S").text();
}

std::string AppUtils::describeDevice() {
    if (bridge_.system() == DeviceSystem::Desktop) return "win32";
    return bridge_.either(hostClass, "getDeviceInfo", "()S").text();
}

int AppUtils::getNetState() {
    if (bridge_.system() == DeviceSystem::Desktop) return 1;
    return bridge_.either(hostClass, "getNetState", "()I").integer();
}

Amount AppUtils::getRemoteFileSize(const std::string& url) {
    if (bridge_.system() == DeviceSystem::Ios)
        return bridge_.ios(hostClass, "getRemoteFileSize", {{"url", url}}).whole();
    return bridge_.android(hostClass, "getRemoteFileSize", "(S)I", {url}).whole();
}

void AppUtils::deleteDownloadDir() {
    if (bridge_.system() == DeviceSystem::Ios) {
        bridge_.ios(hostClass, "deleteTmpDir");
    } else {
        // Removes the directory itself with its contents; a directory that does not exist is no
        // error.
        std::filesystem::remove_all(config_.downloadDir);
    }
}

void AppUtils::startNewVersionUpdate(const std::string& url, bool force, const Callback& onDone) {
    // No host will call back on the desktop, so `onDone` must run here or the game would never go
    // on.
    if (bridge_.system() == DeviceSystem::Desktop) {
        engine_.log("getServerInfo: doUpdate-callback");
        return onDone();
    }
    // Captures `onDone` by copy, since the host may call long after the reference has ended.
    const HostCallback goOn = bridge_.callback(lifetime_, [onDone](const Value&) { onDone(); });
    bridge_.android(hostClass, "callUpdate", "(SISI)V", {url, int{force}, "", goOn});
    bridge_.ios(hostClass, "callUpdate", {{"url", url}, {"force", int{force}}, {"callback", goOn}});
}

void AppUtils::appUpdate(const std::string& url, const std::string& text) {
    // Here the callback only writes to the log; nothing waits for it, and the update is not
    // forced.
    const HostCallback onCancel =
        bridge_.callback(lifetime_, [this](const Value&) { engine_.log("user cancel update"); });
    bridge_.android(hostClass, "callUpdate", "(SISI)V", {url, 0, text, onCancel});
}

void AppUtils::rateApp() {
    // Only a stored 1 stops the question; "0" lets it come again.
    if (Value(engine_.store.get(ratedKey)).number() == 1) return;
    const std::string title = tr_("你真厉害");
    const std::string content = tr_("如果玩地开心，请给我们一点鼓励，如果不开心，请告诉我们为什么，谢谢您。");
    const std::string later = tr_("以后再说");
    const std::string review = tr_("去评论");
    const HostCallback onAnswer =
        bridge_.callback(lifetime_, [this](const Value& result) { feedbackCallback(result); });
    bridge_.android(hostClass, "rateApp", "(ISSSSS)V", {onAnswer, title, content, later, review, ""});
    bridge_.ios(hostClass, "rateApp",
                {{"title", title},
                 {"content", content},
                 {"postive_btn", later},
                 {"nagative_btn", review},
                 {"neutral_btn", ""}});
}

void AppUtils::feedbackCallback(const Value& result) {
    // A result of 0 keeps the question open for the next `rateApp`; otherwise "1" is stored and
    // ends it.
    engine_.store.set(ratedKey, result.strictNumber() == 0 ? "0" : "1");
}

} // namespace ember
