/*
 * Picks the configuration endpoint and keeps the resource version in the key-value store. The
 * download folder and the stored package versions belong to one app version, so they are dropped
 * together when it changes.
 */
#include "core/config.h"

#include <filesystem>

#include "engine/io/key_value_store.h"

namespace ember {

Config::Config(Settings given, KeyValueStore& store, const std::string& dataFolder)
    : settings(std::move(given)), downloadDir(dataFolder + "/download"), store_(store) {}

std::string Config::getServerUrl() const {
    return settings.host + (isTest ? "/k47/serverconfig_dev.php" : "/k47/serverconfig.php");
}

std::string Config::getCurVersion() const {
    // An empty entry counts as no download, and the built-in version stands in.
    const std::string downloaded = store_.get(stored::downloadedVersion);
    return downloaded.empty() ? gameVersion : downloaded;
}

void Config::setDownloadedVersion(const std::string& version) {
    store_.set(stored::downloadedVersion, version);
}

void Config::checkInstalledVersion() {
    if (store_.get(stored::installedVersion) != gameVersion) {
        std::filesystem::remove_all(downloadDir);
        store_.remove(stored::currentPackage);
        store_.remove(stored::downloadedPackage);
        setDownloadedVersion(gameVersion);
        store_.set(stored::installedVersion, gameVersion); // last, so that an interrupted reset runs again
    }
    // Runs on every call, because the reset above removes the folder itself.
    std::filesystem::create_directories(downloadDir);
}

} // namespace ember
