#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pack {

namespace fs = std::filesystem;

/// Empty when there is no such file.
inline std::string readText(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

inline void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << text).flush())
        throw std::runtime_error("cannot write " + path.string());
}

/// The same on every machine, and well mixed.
inline std::uint64_t fingerprint(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    hash = (hash ^ (hash >> 32)) * 0xd6e8feb86659fd93;
    return (hash ^ (hash >> 32)) * 0xd6e8feb86659fd93;
}

} // namespace pack
