#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

/// Encrypted pictures: a mark, a word that differs from file to file, then the picture's file under
/// XTEA in counter mode. It keeps art from casual copying and no more, as the key ships with the app.
namespace ember::cipher {

using Key = std::array<std::uint32_t, 4>;

constexpr std::string_view mark = "EWTX";
constexpr std::size_t headerSize = mark.size() + 4;

/// Reads four hexadecimal words joined by commas.
inline std::optional<Key> parseKey(const std::string& text) {
    Key key{};
    if (std::sscanf(text.c_str(), "%x,%x,%x,%x", &key[0], &key[1], &key[2], &key[3]) != 4)
        return std::nullopt;
    return key;
}

inline void applyKeystream(std::string& bytes, const Key& key, std::uint32_t nonce) {
    for (std::size_t at = 0; at < bytes.size(); at += 8) {
        std::uint32_t low = nonce;
        auto high = static_cast<std::uint32_t>(at / 8);
        for (std::uint32_t round = 0, sum = 0; round < 32; ++round) {
            low += (((high << 4) ^ (high >> 5)) + high) ^ (sum + key[sum & 3]);
            sum += 0x9E3779B9;
            high += (((low << 4) ^ (low >> 5)) + low) ^ (sum + key[sum >> 11 & 3]);
        }
        const std::uint64_t stream = std::uint64_t{high} << 32 | low;
        for (std::size_t i = 0; i < 8 && at + i < bytes.size(); ++i)
            bytes[at + i] ^= static_cast<char>(stream >> 8 * i);
    }
}

inline bool isEncrypted(std::string_view file) {
    return file.size() >= headerSize && file.starts_with(mark);
}

inline std::string encrypt(std::string picture, const Key& key, std::uint32_t nonce) {
    applyKeystream(picture, key, nonce);
    std::string header(mark);
    for (int i = 0; i < 4; ++i) header += static_cast<char>(nonce >> 8 * i);
    return header + picture;
}

inline std::string decrypt(std::string_view file, const Key& key) {
    std::uint32_t nonce = 0;
    for (int i = 0; i < 4; ++i)
        nonce |= std::uint32_t{static_cast<unsigned char>(file[mark.size() + i])} << 8 * i;
    std::string picture(file.substr(headerSize));
    applyKeystream(picture, key, nonce);
    return picture;
}

} // namespace ember::cipher
