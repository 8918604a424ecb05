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
    return S_ISLNK(attributes >> modeShift);
}

/// The file is written anew, so it takes no permission from the archive: a package is data.
void extract(zip_t* archive, zip_uint64_t index, const fs::path& target) {
    const Entry entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry) throw BadPackage(zip_strerror(archive));
    fs::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary);
    char chunk[16384];
    while (const zip_int64_t count = zip_fread(entry.get(), chunk, sizeof chunk)) {
        if (count < 0) throw BadPackage(zip_file_strerror(entry.get()));
        file.write(chunk, count);
    }
    if (!file.flush()) throw Error("cannot write " + target.string());
}

void unpack(const fs::path& file, const fs::path& staging) {
    int code = 0;
    const Archive archive(zip_open(file.c_str(), ZIP_RDONLY, &code), zip_discard);
    if (!archive) throw BadPackage("not a zip archive (" + std::to_string(code) + ")");
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* given = zip_get_name(archive.get(), index, 0);
        const std::string name = given ? given : "";
        if (!staysInside(name) || isLink(archive.get(), index)) throw BadPackage("refused entry " + name);
        if (!name.ends_with('/')) extract(archive.get(), index, staging / name);
    }
}

} // namespace

void installPackage(const fs::path& archive, const fs::path& staging, const fs::path& folder) {
    fs::remove_all(staging);
    fs::create_directories(staging);
    unpack(archive, staging);

    std::vector<fs::path> files;
    for (const auto& each : fs::recursive_directory_iterator(staging)) {
        const fs::path name = each.path().lexically_relative(staging);
        if (fs::exists(folder / name) && fs::is_directory(folder / name) != each.is_directory())
            throw BadPackage("both a file and a folder: " + name.string());
        if (!each.is_directory()) files.push_back(name);
    }
    for (const auto& name : files) {
        fs::create_directories((folder / name).parent_path());
        fs::rename(staging / name, folder / name);
    }
}

} // namespace ember
