/*
 * Loads textures, sprite sheets, bitmap fonts and skeletons by path and keeps each for later calls
 * until `purge`. Sheets and fonts take their picture from the file of the same name ending in
 * .png, through `texture`, so all users of a path share one texture. A sheet's frames go into one
 * map by name, where `findFrame`, `frame` and `frames` look them up; only the last loads the sheet
 * itself.
 */
#include "engine/graphics/assets.h"

#include <cstdlib>
#include <sstream>

#include "engine/base/error.h"
#include "engine/graphics/plist.h"
#include "engine/graphics/skeleton_data.h"

namespace ember {
namespace {

// Cuts at the last dot, so "a/b.plist" with ".png" gives "a/b.png"; a path without a dot is just
// extended.
std::string withExtension(const std::string& path, const char* extension) {
    return path.substr(0, path.rfind('.')) + extension;
}

/// A field such as "width=12" of a line of a bitmap font's description.
double field(const std::string& line, const std::string& name) {
    // The space before and the sign after match the name whole, not as the end of a longer one. A
    // field that is not there counts as 0, and a fraction is dropped.
    const std::size_t at = line.find(" " + name + "=");
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + name.size() + 2);
}

/// What decoded pictures and the canvases of stretched panels may take together. The home screen draws 10 MB
/// of pictures, the world map 4 MB more; the rest is room for the canvases of what is on the scene, so that a
/// frame of either decodes and stretches nothing again.
constexpr std::size_t pictureBudget = 32'000'000;

} // namespace

// Fills the number into a field such as %d or %02d: "walk_%02d.png" with 7 gives "walk_07.png".
// Numbers longer than the width stay whole.
std::string numbered(std::string_view pattern, long long number) {
    const std::size_t start = pattern.find('%');
    const std::size_t end = pattern.find('d', start);
    if (end == pattern.npos) throw Error("no number field in " + std::string(pattern));
    const std::size_t width = end > start + 1 ? pattern[end - 1] - '0' : 0;
    std::string digits = std::to_string(number);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return std::string(pattern.substr(0, start)).append(digits).append(pattern.substr(end + 1));
}

Assets::Assets(Resources& searched)
    : resources(searched), pictures_(std::make_shared<PictureCache>(pictureBudget)) {}

std::string Assets::readPicture(const std::string& path) const {
    std::string file = resources.read(path);
    // Only a file marked as encrypted is decrypted, and only once a key is set; otherwise the
    // bytes pass as they are.
    return textureKey_ && cipher::isEncrypted(file) ? cipher::decrypt(file, *textureKey_) : file;
}

std::shared_ptr<Texture> Assets::texture(const std::string& path) {
    if (const auto known = textures_.find(path); known != textures_.end()) return known->second;
    if (!resources.exists(path)) {
        // Nothing is kept for a missing file, so every request announces it again and finds it
        // once it exists.
        resources.missing(path);
        return nullptr;
    }
    // The reader holds its own copy of the path but refers to this object, so it must not be
    // called after the object is gone.
    auto loaded = std::make_shared<Texture>(
        path, [this, path] { return readPicture(path); }, pictures_);
    return textures_[path] = std::move(loaded);
}

void Assets::addSheet(const std::string& plist) {
    if (sheets_.contains(plist)) return;
    const auto sheet = Plist::parse(plist, resources.read(plist));
    const auto picture = texture(withExtension(plist, ".png"));
    for (const auto& [name, entry] : sheet["frames"].entries()) {
        const auto rect = entry["frame"].numbers(4);
        const auto offset = entry["offset"].numbers(2);
        const auto source = entry["sourceSize"].numbers(2);
        // A name that an earlier sheet also used now means this sheet's frame.
        frames_[name] = {
            picture, {rect[0], rect[1], rect[2], rect[3]}, {offset[0], offset[1]}, {source[0], source[1]}};
    }
    // Noted last, so that a sheet whose reading threw is tried again at the next call.
    sheets_.insert(plist);
}

// The pointer leads into the map, so it must not be kept across `purge`.
const SpriteFrame* Assets::findFrame(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : &found->second;
}

const SpriteFrame& Assets::frame(const std::string& name) const {
    if (const auto* found = findFrame(name)) return *found;
    throw Error("no sprite frame " + name);
}

// Counts from 1 to the first gap: with frames 1, 2 and 4 it returns two. Names are sought among
// all loaded sheets, not in `plist` alone.
std::vector<SpriteFrame> Assets::frames(const std::string& plist, const std::string& pattern) {
    addSheet(plist);
    std::vector<SpriteFrame> found;
    while (const auto* next = findFrame(numbered(pattern, std::ssize(found) + 1))) found.push_back(*next);
    return found;
}

std::shared_ptr<const BitmapFont> Assets::bitmapFont(const std::string& path) {
    if (const auto known = bitmapFonts_.find(path); known != bitmapFonts_.end()) return known->second;
    auto font = std::make_shared<BitmapFont>();
    std::istringstream description(resources.read(path));
    for (std::string line; std::getline(description, line);) {
        if (line.starts_with("common ")) font->lineHeight = field(line, "lineHeight");
        // The space after the word keeps out lines that begin with "chars".
        if (!line.starts_with("char ")) continue;
        // A negative id is stored under its absolute value, -1 as 1.
        font->letters[static_cast<char32_t>(std::abs(field(line, "id")))] = {
            {field(line, "x"), field(line, "y"), field(line, "width"), field(line, "height")},
            {field(line, "xoffset"), field(line, "yoffset")},
            field(line, "xadvance")};
    }
    // Thrown before the font is stored, so a later call reads the file afresh.
    if (font->letters.empty()) throw Error(path + ": a font without letters");
    font->texture = texture(withExtension(path, ".png"));
    return bitmapFonts_[path] = font;
}

std::shared_ptr<const SkeletonData> Assets::skeleton(const std::string& path) {
    if (const auto known = skeletons_.find(path); known != skeletons_.end()) return known->second;
    auto loaded = std::make_shared<SkeletonData>(SkeletonData::load(*this, path));
    return skeletons_[path] = std::move(loaded);
}

// Whoever still holds a shared pointer keeps the old object. Sheets and frames must be cleared
// together: a sheet still noted as loaded would be skipped by `addSheet`, and its frames would
// stay missing.
void Assets::purge() {
    textures_.clear();
    sheets_.clear();
    frames_.clear();
    bitmapFonts_.clear();
    skeletons_.clear();
}

} // namespace ember
