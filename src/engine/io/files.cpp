/*
 * Reads and replaces whole files, and finds resources by name in an ordered list of folders.
 * `Resources::locate` filters each name through `staysInside` before it touches the disk, and
 * `exists` and `read` both go through it.
 */
#include "engine/io/files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/error.h"

namespace ember {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    std::string content;
    char chunk[16384];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get()))
        content.append(chunk, count);
    // `fread` gives 0 at the end and on an error alike; only this tells a cut-off read from a
    // complete one.
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

void writeFileAtomically(const std::string& path, std::string_view content) {
    std::error_code ignored; // opening the file tells
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const std::string draft = path + ".tmp";
    const File file(std::fopen(draft.c_str(), "wb"), std::fclose);
    // The order matters: the draft's bytes reach the disk before the rename puts it in place, so
    // the name never points to half-written content.
    const bool written = file &&
                         std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!written || std::rename(draft.c_str(), path.c_str()) != 0) throw Error("cannot write " + path);
}

bool staysInside(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != path.npos || path.find('\0') != path.npos) return false;
    // The added slashes let one search find ".." at the start, middle or end: "a/.." becomes
    // "/a/../" and is refused, while "a..b" becomes "/a..b/" and passes.
    return ("/" + std::string(path) + "/").find("/../") == std::string::npos;
}

void Resources::searchFirst(const std::string& folder) {
    // The packaged folder must stay last, since `packagedFolder` reads the back of the list. Other
    // folders move rather than repeat: with P packaged, adding A, B and A again gives A, B, P.
    if (folder != packagedFolder()) std::erase(folders_, folder);
    folders_.insert(folders_.begin(), folder);
}

std::optional<std::string> Resources::locate(std::string_view name) const {
    if (!staysInside(name)) return std::nullopt; // picture numbers come from the server
    for (const auto& folder : folders_) {
        std::string path = folder + "/" + std::string(name);
        if (access(path.c_str(), R_OK) == 0) return path;
    }
    return std::nullopt;
}

std::string Resources::read(std::string_view name) const {
    const auto path = locate(name);
    auto content = path ? readFile(*path) : std::nullopt;
    if (!content) throw Error("missing resource " + std::string(name));
    return std::move(*content);
}

} // namespace ember
