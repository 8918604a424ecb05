#pragma once

#include "core/value.h"
#include "engine/base/lifetime.h"

namespace ember {

class Config;
class Engine;
struct HttpRequest;

/// The numbers are the error codes that the player sees.
enum class UpdateResult { Installed = -1, UpToDate = 0, NetworkError = 1, StorageError = 2, BadPackage = 3 };

/// Fetches the version file and, when that names another version, installs the package into the download
/// directory.
class ResourceUpdater {
public:
    ResourceUpdater(Engine& engine, Config& config) : engine_(engine), config_(config) {}

    void update(const std::string& versionUrl, std::string packageUrl);
    /// What it has done, one line a step.
    Value log() const { return Value::list(log_); }

    Signal<int> progressed;
    Signal<UpdateResult> ended;

private:
    void fetch(HttpRequest request, std::function<void(const std::string& body)> onBody,
               std::function<void(int percent)> onProgress = {});
    void onVersion(const std::string& file);
    /// Writes the package, then installs it.
    void keep(const std::string& version, std::string bytes);
    /// Installs the package that has been written, also by an interrupted run.
    void install(const std::string& version);
    /// Runs `work` beside the loop, as it may take long, and then `then`; or ends with what `work` throws.
    void besideTheLoop(std::function<void()> work, Callback then);
    void end(UpdateResult result, const std::string& why = "");
    std::string workFolder() const;
    std::string packageFile() const { return workFolder() + "/package.zip"; }

    Engine& engine_;
    Config& config_;
    std::string packageUrl_;
    Value::List log_;
    Lifetime lifetime_;
};

} // namespace ember
