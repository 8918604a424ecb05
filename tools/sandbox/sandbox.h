#pragma once

#include <memory>

#include "sandbox/realm.h"

namespace sandbox {

struct Handlers;

struct Response {
    int status = 200;
    std::string body;
};

/// Reads a query or a posted form.
std::map<std::string, std::string> parseForm(std::string_view encoded);

/// A stand-in for the game's servers, behind the plainest view of HTTP.
class Sandbox {
public:
    static constexpr const char* versionPath = "/update/version";
    static constexpr const char* packagePath = "/update/package.zip";

    Sandbox(const std::string& resourceFolder, std::uint64_t seed, std::function<double()> now);
    ~Sandbox();

    /// `target` is the path with its query.
    Response handle(std::string_view target, std::string_view body);

    Realm realm;
    /// What is served as it is, by path: the version file and the package of a resource update.
    std::map<std::string, std::string, std::less<>> files = {{versionPath, "1.0.1"}};
    /// Commands that nobody answers and handlers that broke, for whoever runs the sandbox to collect.
    std::vector<std::string> faults;

private:
    std::string configure(const std::map<std::string, std::string>& form);
    std::string command(std::map<std::string, std::string> form);

    std::unique_ptr<const Handlers> handlers_;
};

} // namespace sandbox
