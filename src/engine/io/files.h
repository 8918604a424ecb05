#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime.h"

namespace ember {

std::optional<std::string> readFile(const std::string& path);

/// Replaces the file in one step, so that a crash leaves the old content or the new. Throws on failure.
void writeFileAtomically(const std::string& path, std::string_view content);

/// Whether `path` is relative and stays below the folder that it is joined to.
bool staysInside(std::string_view path);

/// The folders in which resources are looked for, the first match winning.
class Resources {
public:
    explicit Resources(std::string packagedFolder) : folders_{std::move(packagedFolder)} {}

    const std::string& packagedFolder() const { return folders_.back(); }
    void searchFirst(const std::string& folder);
    /// Goes back to the packaged folder alone.
    void resetSearchPath() { folders_ = {packagedFolder()}; }

    std::optional<std::string> locate(std::string_view name) const;
    bool exists(std::string_view name) const { return locate(name).has_value(); }
    /// Throws when there is no such resource.
    std::string read(std::string_view name) const;

    /// A picture or sound was asked for that is not there; the game goes on without it.
    Signal<const std::string&> missing;

private:
    std::vector<std::string> folders_;
};

} // namespace ember
