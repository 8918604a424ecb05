#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/fonts.h"
#include "engine/graphics/texture.h"
#include "engine/io/files.h"
#include "engine/io/texture_cipher.h"

namespace ember {

/// Letters cut from one picture.
struct BitmapFont {
    struct Letter {
        Rect rect;
        Vec2 offset; // right and down from the pen at the top of the line
        double advance = 0;
    };
    std::shared_ptr<Texture> texture;
    double lineHeight = 0;
    std::map<char32_t, Letter> letters;
};

struct SkeletonData;

/// Loads what is drawn from the resources, each file once.
class Assets {
public:
    explicit Assets(Resources& searched);

    /// Null for a picture that is not there, which `Resources::missing` is told.
    std::shared_ptr<Texture> texture(const std::string& path);

    /// Makes the frames of a sheet known by name; its picture is the ".png" beside the ".plist".
    void addSheet(const std::string& plist);
    const SpriteFrame* findFrame(const std::string& name) const;
    /// Throws for a name that no added sheet holds.
    const SpriteFrame& frame(const std::string& name) const;
    /// The frames of a sheet whose names are `pattern` ("idle/%d", "new_%02d.png") filled with 1, 2, 3 ...
    std::vector<SpriteFrame> frames(const std::string& plist, const std::string& pattern);

    std::shared_ptr<const BitmapFont> bitmapFont(const std::string& path);
    std::shared_ptr<const SkeletonData> skeleton(const std::string& path);

    void setTextureKey(std::optional<cipher::Key> key) { textureKey_ = key; }
    /// Forgets every file, as after the search path has changed.
    void purge();
    PictureCache& pictures() { return *pictures_; }

    Resources& resources;
    Fonts fonts;

private:
    std::string readPicture(const std::string& path) const;

    std::optional<cipher::Key> textureKey_;
    std::shared_ptr<PictureCache> pictures_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::set<std::string> sheets_;
    std::unordered_map<std::string, SpriteFrame> frames_;
    std::map<std::string, std::shared_ptr<const BitmapFont>> bitmapFonts_;
    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
};

/// `pattern` with its one field, "%d" or "%03d", filled with `number`.
std::string numbered(std::string_view pattern, long long number);

} // namespace ember
