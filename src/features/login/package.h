#pragma once

#include <filesystem>
#include <stdexcept>

namespace ember {

/// A resource package is damaged, or holds what no package may.
struct BadPackage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Unpacks a zip archive over `folder`, which changes only once all of the archive has proved sound.
/// `staging` is a folder of its own on the same disk. Throws `BadPackage`, or whatever the disk gives cause
/// to.
void installPackage(const std::filesystem::path& archive, const std::filesystem::path& staging,
                    const std::filesystem::path& folder);

} // namespace ember
