/*
 * Brings the downloaded resources to the version that the server names. `update` fetches the
 * version file, `onVersion` decides whether to stop, to install a package already on disk or to
 * fetch one, and `keep` and `install` do the disk work on a worker. Every path leads to `end`,
 * which clears the work folder and emits `ended`. Two stored keys carry the progress across runs:
 * `downloadedPackage` for an archive that is fully written, `currentPackage` for one that is
 * installed.
 */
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
    // For "  1.2.3\n" the first letter is at 2 and the last at 6, so 6 - 2 + 1 = 5 letters are
    // kept.
    const std::string word = file.substr(first, file.find_last_not_of(blanks) - first + 1);
    // Inner blanks, control characters, bytes beyond ASCII and `<` make the whole word invalid,
    // which rules out markup.
    const auto belongs = [](unsigned char letter) { return letter > ' ' && letter <= '~' && letter != '<'; };
    return word.size() <= longest && std::ranges::all_of(word, belongs) ? word : "";
}

} // namespace

void ResourceUpdater::update(const std::string& versionUrl, std::string packageUrl) {
    packageUrl_ = std::move(packageUrl);
    // With nothing recorded yet, the version of the game itself counts as installed.
    if (engine_.store.get(stored::currentPackage).empty())
        engine_.store.set(stored::currentPackage, Config::gameVersion);
    config_.setDownloadedVersion(engine_.store.get(stored::currentPackage));
    if (versionUrl.empty()) return end(UpdateResult::UpToDate);
    fetch({.url = versionUrl, .connectTimeout = connectTimeout, .maxBytes = config_.settings.replyBytes},
          [this](const std::string& file) { onVersion(file); });
}

void ResourceUpdater::fetch(HttpRequest request, std::function<void(const std::string&)> onBody,
                            std::function<void(int)> onProgress) {
    log_.emplace_back("fetching " + request.url);
    const std::function onDone = [this, onBody = std::move(onBody)](const HttpResponse& response) {
        if (response.status != httpOk)
            return end(UpdateResult::NetworkError, "status " + std::to_string(response.status));
        onBody(response.body);
    };
    // Both handlers are bound to `lifetime_`, as they use this updater.
    engine_.http.send(std::move(request),
                      {ownedBy(lifetime_, onDone), ownedBy(lifetime_, std::move(onProgress))});
}

void ResourceUpdater::onVersion(const std::string& file) {
    const std::string version = readVersion(file);
    if (version.empty()) return end(UpdateResult::NetworkError, "no version in the version file");
    // Versions are compared for equality only, so any other version is installed, even a lower
    // one.
    if (version == engine_.store.get(stored::currentPackage)) return end(UpdateResult::UpToDate);
    log_.emplace_back("found version " + version);
    std::error_code unreadable;
    // `keep` records the version only after the archive has been written, so a matching record
    // together with an existing file means a complete download that can be installed without
    // fetching it again.
    if (version == engine_.store.get(stored::downloadedPackage) &&
        std::filesystem::exists(packageFile(), unreadable))
        return install(version);
    const Settings& settings = config_.settings;
    fetch(
        {.url = packageUrl_,
         .connectTimeout = connectTimeout,
         .timeout = settings.packageSeconds,
         .maxBytes = settings.packageBytes},
        [this, version](const std::string& bytes) { keep(version, bytes); },
        [this](int percent) { progressed(percent); });
}

void ResourceUpdater::keep(const std::string& version, std::string bytes) {
    // The path and the bytes are captured by value, so the worker touches no member of the
    // updater.
    besideTheLoop([file = packageFile(), bytes = std::move(bytes)] { writeFileAtomically(file, bytes); },
                  [this, version] {
                      engine_.store.set(stored::downloadedPackage, version);
                      install(version);
                  });
}

void ResourceUpdater::install(const std::string& version) {
    const UnpackBounds bounds{config_.settings.unpackedBytes, config_.settings.unpackedFileBytes};
    besideTheLoop(
        [archive = packageFile(), staging = workFolder() + "/unpacked", folder = config_.downloadDir,
         bounds] { installPackage(archive, staging, folder, bounds); },
        [this, version] {
            // Recorded only after the installation has succeeded; after a failure the old version
            // stays on record and the next update tries again.
            engine_.store.set(stored::currentPackage, version);
            config_.setDownloadedVersion(version);
            end(UpdateResult::Installed);
        });
}

void ResourceUpdater::besideTheLoop(std::function<void()> work, Callback then) {
    // The job only makes the handlers that the loop's thread runs, while this updater lives.
    engine_.workers.run(lifetime_, [this, work = std::move(work), then = std::move(then)]() -> Callback {
        try {
            work();
        } catch (const BadPackage& error) {
            return [this, why = std::string(error.what())] { end(UpdateResult::BadPackage, why); };
        } catch (const std::exception& error) {
            return [this, why = std::string(error.what())] { end(UpdateResult::StorageError, why); };
        }
        return then;
    });
}

void ResourceUpdater::end(UpdateResult result, const std::string& why) {
    if (!why.empty()) {
        log_.emplace_back(why);
        engine_.log("resource update failed: " + why);
    }
    std::error_code ignored; // what stays behind is replaced by the next update
    std::filesystem::remove_all(workFolder(), ignored);
    // The archive went with the folder, so its record goes as well. A record left after `UpToDate`
    // does no harm, since `onVersion` also asks whether the file exists.
    if (result != UpdateResult::UpToDate) engine_.store.remove(stored::downloadedPackage);
    // Emitted last, so listeners find the folder and the record already cleared.
    ended(result);
}

std::string ResourceUpdater::workFolder() const {
    return engine_.dataFolder + "/update";
}

} // namespace ember
