#pragma once

#include <optional>

#include "engine/io/texture_cipher.h"
#include "pack/files.h"

namespace pack {

struct Order {
    fs::path content;
    fs::path resources;
    /// With a key, pictures are encrypted.
    std::optional<ember::cipher::Key> textureKey;
    /// Differs when the tool does, so that a new tool makes everything anew.
    std::string toolVersion;
};

struct Tally {
    std::size_t made = 0;
    std::size_t kept = 0;
};

/// Brings the resources up to date with the content. Throws, naming the recipe, when one is broken.
Tally packContent(const Order& order);

} // namespace pack
