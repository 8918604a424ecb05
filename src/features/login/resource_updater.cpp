#include "features/login/resource_updater.h"

#include "core/config.h"
#include "engine/engine.h"
#include "features/login/package.h"

namespace ember {
namespace {

constexpr double connectTimeout = 3;
constexpr int httpOk = 200;

/// The one word of a version file; empty for what is none, such as a hotspot's sign-in page.
std::string readVersion(const std::string& file) {
    constexpr const char* blanks = " \t\r\n";
    constexpr std::size_t longest = 64;
    const std::size_t first = file.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    const std::string word = file.substr(first, file.find_last_not_of(blanks) - first + 1);
    const auto belongs = [](unsigned char letter) { return letter > ' ' && letter <= '~' && letter != '<'; };
    return word.size() <= longest && std::ranges::all_of(word, belongs) ? word : "";
}

} // namespace

void ResourceUpdater::update(const std::string& versionUrl, std::string packageUrl) {
    packageUrl_ = std::move(packageUrl);
    if (engine_.store.get(stored::currentPackage).empty())
        engine_.store.set(stored::currentPackage, Config::gameVersion);
    config_.setDownloadedVersion(engine_.store.get(stored::currentPackage));
    if (versionUrl.empty()) return end(UpdateResult::UpToDate);
    fetch(versionUrl, [this](const std::string& file) { onVersion(file); });
}

void ResourceUpdater::fetch(const std::string& url, std::function<void(const std::string&)> onBody,
                            std::function<void(int)> onProgress) {
    log_.emplace_back("fetching " + url);
    const std::function onDone = [this, onBody = std::move(onBody)](const HttpResponse& response) {
        if (response.status != httpOk)
            return end(UpdateResult::NetworkError, "status " + std::to_string(response.status));
        onBody(response.body);
    };
    engine_.http.send({.url = url, .connectTimeout = connectTimeout, .timeout = 0},
                      {ownedBy(lifetime_, onDone), ownedBy(lifetime_, std::move(onProgress))});
}

void ResourceUpdater::onVersion(const std::string& file) {
    const std::string version = readVersion(file);
    if (version.empty()) return end(UpdateResult::NetworkError, "no version in the version file");
    if (version == engine_.store.get(stored::currentPackage)) return end(UpdateResult::UpToDate);
    log_.emplace_back("found version " + version);
    std::error_code unreadable;
    if (version == engine_.store.get(stored::downloadedPackage) &&
        std::filesystem::exists(packageFile(), unreadable))
        return install(version, std::nullopt);
    fetch(
        packageUrl_, [this, version](const std::string& bytes) { install(version, bytes); },
        [this](int percent) { progressed(percent); });
}

void ResourceUpdater::install(const std::string& version, std::optional<std::string_view> bytes) {
    try {
        if (bytes) writeFileAtomically(packageFile(), *bytes);
        engine_.store.set(stored::downloadedPackage, version);
        installPackage(packageFile(), workFolder() + "/unpacked", config_.downloadDir);
        engine_.store.set(stored::currentPackage, version);
        config_.setDownloadedVersion(version);
    } catch (const BadPackage& error) {
        return end(UpdateResult::BadPackage, error.what());
    } catch (const std::exception& error) {
        return end(UpdateResult::StorageError, error.what());
    }
    end(UpdateResult::Installed);
}

void ResourceUpdater::end(UpdateResult result, const std::string& why) {
    if (!why.empty()) {
        log_.emplace_back(why);
        engine_.log("resource update failed: " + why);
    }
    std::error_code ignored; // what stays behind is replaced by the next update
    std::filesystem::remove_all(workFolder(), ignored);
    if (result != UpdateResult::UpToDate) engine_.store.remove(stored::downloadedPackage);
    ended(result);
}

std::string ResourceUpdater::workFolder() const {
    return engine_.dataFolder + "/update";
}

} // namespace ember
