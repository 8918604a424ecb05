/*
 * Installs a zip archive in two stages. `unpack` first writes the entries into the staging folder,
 * refusing bad names, links and anything over the bounds. Only when that has succeeded, and no
 * path clashes in kind with what is installed, are the files renamed into the target folder. One
 * `Allowance` goes through all the entries, so the total bound covers the archive as a whole.
 */
#include "features/login/package.h"

#include <sys/stat.h>
#include <zip.h>

#include <fstream>

#include "engine/base/error.h"
#include "engine/io/files.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

bool isLink(zip_t* archive, zip_uint64_t index) {
    constexpr int modeShift = 16;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // The Unix mode sits in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, octal 0120777, which is a
    // link.
    return S_ISLNK(attributes >> modeShift);
}

/// What an archive has written against its bounds; the sizes that it declares are not taken on trust.
struct Allowance {
    UnpackBounds bounds;
    std::uintmax_t written = 0;

    /// Before `count` more bytes of an entry are written, of which `entryWritten` are written already.
    void check(const std::string& name, std::uintmax_t entryWritten, std::uintmax_t count) const {
        // Compares with what is left instead of adding, so a huge `count` cannot overflow. With a
        // bound of 100 and 90 written, 20 exceeds the remaining 10 and is refused. The
        // subtractions stay at zero or above because bytes are added to the counters only after
        // they pass this check.
        if (count > bounds.perFile - entryWritten || count > bounds.total - written)
            throw BadPackage("unpacks to too much: " + name);
    }
};

/// The file is written anew, so it takes no permission from the archive: a package is data.
void extract(zip_t* archive, zip_uint64_t index, const fs::path& target, Allowance& allowance) {
    const std::string name = target.filename().string();
    zip_stat_t declared;
    if (zip_stat_index(archive, index, 0, &declared) == 0 && (declared.valid & ZIP_STAT_SIZE) != 0)
        allowance.check(name, 0, declared.size); // refused before anything is written
    const Entry entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry) throw BadPackage(zip_strerror(archive));
    fs::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary);
    char chunk[16384];
    std::uintmax_t entryWritten = 0;
    // Zero ends the entry; a negative count is a read error, and it must be caught before the cast
    // to an unsigned type.
    while (const zip_int64_t count = zip_fread(entry.get(), chunk, sizeof chunk)) {
        if (count < 0) throw BadPackage(zip_file_strerror(entry.get()));
        const auto bytes = static_cast<std::uintmax_t>(count);
        allowance.check(name, entryWritten, bytes);
        entryWritten += bytes;
        allowance.written += bytes;
        file.write(chunk, count);
    }
    // A stream remembers a failed write, so this one test covers the whole loop. It throws `Error`
    // and not `BadPackage`, as the disk is at fault here.
    if (!file.flush()) throw Error("cannot write " + target.string());
}

void unpack(const fs::path& file, const fs::path& staging, UnpackBounds bounds) {
    int code = 0;
    const Archive archive(zip_open(file.c_str(), ZIP_RDONLY, &code), zip_discard);
    if (!archive) throw BadPackage("not a zip archive (" + std::to_string(code) + ")");
    Allowance allowance{bounds};
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* given = zip_get_name(archive.get(), index, 0);
        const std::string name = given ? given : "";
        // Checked before the name is joined to `staging`, so a refused entry creates nothing.
        if (!staysInside(name) || isLink(archive.get(), index)) throw BadPackage("refused entry " + name);
        // Folder entries are skipped, as `extract` makes the parents of each file; an empty folder
        // is therefore not installed.
        if (!name.ends_with('/')) extract(archive.get(), index, staging / name, allowance);
    }
}

} // namespace

void installPackage(const fs::path& archive, const fs::path& staging, const fs::path& folder,
                    UnpackBounds bounds) {
    // Clears what an interrupted run may have left, which would otherwise be installed along with
    // this package.
    fs::remove_all(staging);
    fs::create_directories(staging);
    try {
        unpack(archive, staging, bounds);
    } catch (...) {
        std::error_code ignored; // the refusal matters more
        fs::remove_all(staging, ignored);
        throw;
    }

    std::vector<fs::path> files;
    // The whole tree is checked before the first rename, so a clash leaves `folder` untouched. The
    // names are collected because moving files during the walk would change the tree being walked.
    for (const auto& each : fs::recursive_directory_iterator(staging)) {
        const fs::path name = each.path().lexically_relative(staging);
        if (fs::exists(folder / name) && fs::is_directory(folder / name) != each.is_directory())
            throw BadPackage("both a file and a folder: " + name.string());
        if (!each.is_directory()) files.push_back(name);
    }
    for (const auto& name : files) {
        fs::create_directories((folder / name).parent_path());
        // Replaces a file of the same name; files that the package does not hold stay as they are.
        // A rename works only within one file system, so `staging` must share it with `folder`.
        fs::rename(staging / name, folder / name);
    }
}

} // namespace ember
