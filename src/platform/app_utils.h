#pragma once

#include "core/text.h"
#include "platform/bridge.h"

namespace ember {

class Config;
class Engine;

/// The device's services, which the host offers whatever the channel is.
class AppUtils {
public:
    AppUtils(Bridge& bridge, Engine& engine, const Config& config, const Lang& lang)
        : bridge_(bridge), engine_(engine), config_(config), tr_(lang) {}

    void openUrl(const std::string& url);
    void openUrlInApp(const std::string& url);
    void openUrlPost(const std::string& url, const std::string& data);
    /// Empty on the desktop.
    std::string getClipText();
    std::string getAppVersion();
    std::string describeDevice();
    int getNetState();
    Amount getRemoteFileSize(const std::string& url);
    void deleteDownloadDir();

    /// The host offers a newer app, and calls `onDone` when the game may go on with the present one.
    void startNewVersionUpdate(const std::string& url, bool force, const Callback& onDone);
    void appUpdate(const std::string& url, const std::string& text);

    /// Asks for a rating, until the player has once agreed to give one.
    void rateApp();
    void feedbackCallback(const Value& result);

private:
    Bridge& bridge_;
    Engine& engine_;
    const Config& config_;
    const Lang& tr_;
    Lifetime lifetime_;
};

} // namespace ember
