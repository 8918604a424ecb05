#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ember {

class KeyValueStore;

/// What differs from one build or installation to the next. None of it is built in.
struct Settings {
    /// The host of the server-configuration endpoints: "example.com:8080", or with "https://" before it.
    std::string host;
    /// Four hexadecimal words joined by commas; empty when the pictures are not encrypted.
    std::string textureKey;
    /// Opens the hidden switch to the test servers; when it is empty, nothing does.
    std::string testPassword;
    /// What the adapters without a social-network login hand to the account binding.
    std::string bindingTestToken;
    /// The number with which the client logs in to the chat server; the chat server's own setting.
    std::int32_t chatKey = 0;
    /// The voice service's key for this app, as it issued it; only read while voice chat is on.
    std::string voiceAppKey;

    /// The longest reply to a command or a request of the update screen, in bytes; a longer one is a network
    /// failure. The longest that the game sends, a full bag, is below 100 kB; a reply near the bound still
    /// takes a moment to read, so the bound leaves a margin of ten and no more.
    std::size_t replyBytes = std::size_t{1} << 20;
    /// The largest resource package, and the seconds that its download may take.
    std::size_t packageBytes = std::size_t{128} << 20;
    double packageSeconds = 900;
    /// What a package may unpack to, in all and in any one file; all of the game's resources are below
    /// 80 MB, and none of its files reaches 1 MB.
    std::size_t unpackedBytes = std::size_t{256} << 20;
    std::size_t unpackedFileBytes = std::size_t{32} << 20;
};

/// Keys of the key-value store that more than one place reads.
namespace stored {
constexpr const char* installedVersion = "installedVersion";
constexpr const char* downloadedVersion = "downloadedVersion";
constexpr const char* language = "language";
/// The resource updater's own: the version installed, and that of a package fetched but not yet installed.
constexpr const char* currentPackage = "current-version-code";
constexpr const char* downloadedPackage = "downloaded-version-code";
} // namespace stored

class Config {
public:
    static constexpr const char* gameVersion = "1.0.1";
    static constexpr const char* font = "微软雅黑";
    static constexpr double gameWidth = 640;

    Config(Settings given, KeyValueStore& store, const std::string& dataFolder);

    /// The server-configuration endpoint of the test or the release configuration.
    std::string getServerUrl() const;
    /// The version of the resources, which every request carries.
    std::string getCurVersion() const;
    void setDownloadedVersion(const std::string& version);

    /// After an app update, drops the resources that were downloaded for the older client.
    void checkInstalledVersion();

    const Settings settings;
    const std::string downloadDir;
    /// The test configuration: the test servers, and a crash screen for every error.
    bool isTest = false;

private:
    KeyValueStore& store_;
};

} // namespace ember
