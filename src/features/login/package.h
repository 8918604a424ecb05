#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace ember {

/// A resource package is damaged, or holds what no package may.
struct BadPackage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The most bytes that a package may unpack to.
struct UnpackBounds {
    std::uintmax_t total = 0;
    std::uintmax_t perFile = 0;
};

/// Unpacks a zip archive over `folder`, which changes only once all of the archive has proved sound.
/// `staging` is a folder of its own on the same disk, left empty. Throws `BadPackage`, also for an archive
/// that unpacks to more than its bounds, or whatever the disk gives cause to.
void installPackage(const std::filesystem::path& archive, const std::filesystem::path& staging,
                    const std::filesystem::path& folder, UnpackBounds bounds);

} // namespace ember
