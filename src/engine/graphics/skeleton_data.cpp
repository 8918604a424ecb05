/*
 * Builds bones and keyframed clips from a JSON file. Loading reads the text, takes its parsed form
 * from a cache shared by the whole process, and walks that with a reader that serves one load.
 * Bones are read before clips, because clips refer to them by index. Errors thrown on the walk are
 * wrapped with the path and the last bone or clip reached.
 */
#include "engine/graphics/skeleton_data.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/graphics/assets.h"

namespace ember {
namespace {

using Json = nlohmann::json;

/// Reads a skeleton file, remembering the place that it has reached for the error message.
class SkeletonReader {
public:
    explicit SkeletonReader(Assets& assets) : assets_(assets) {}

    SkeletonData read(const Json& file) {
        assets_.addSheet(file.at("sheet"));
        for (const auto& bone : file.at("bones")) data_.bones.push_back(readBone(bone));
        for (const auto& clip : file.at("animations")) data_.clips.push_back(readClip(clip));
        return std::move(data_);
    }

    std::string place;

private:
    static SkeletonData::Pose readPose(const Json& from, SkeletonData::Pose pose) {
        pose.position = {from.value("x", pose.position.x), from.value("y", pose.position.y)};
        // A scale for one axis wins over "scale", and that over the pose handed in: "scale" 2 with
        // "scaleX" 3 gives (3, 2).
        pose.scale = {from.value("scaleX", from.value("scale", pose.scale.x)),
                      from.value("scaleY", from.value("scale", pose.scale.y))};
        pose.rotation = from.value("rotation", pose.rotation);
        pose.opacity = from.value("opacity", pose.opacity);
        return pose;
    }

    std::optional<SpriteFrame> readFrame(const Json& from) const {
        if (!from.contains("frame")) return std::nullopt;
        return assets_.frame(from["frame"]);
    }

    std::size_t indexOf(const std::string& bone) const {
        const auto found = std::ranges::find(data_.bones, bone, &SkeletonData::Bone::name);
        if (found == data_.bones.end()) throw Error("no bone " + bone);
        return found - data_.bones.begin();
    }

    SkeletonData::Bone readBone(const Json& from) {
        SkeletonData::Bone bone{.name = from.at("name")};
        place = " > " + bone.name;
        // The search covers only bones already read, so a parent must stand before its children in
        // the file and has the lower index.
        if (from.contains("parent")) bone.parent = indexOf(from["parent"]);
        if (from.contains("anchor"))
            bone.anchor = {from["anchor"].at(0).get<double>(), from["anchor"].at(1).get<double>()};
        bone.frame = readFrame(from);
        bone.additive = from.value("additive", false);
        bone.rest = readPose(from, {});
        return bone;
    }

    SkeletonData::Clip readClip(const Json& from) {
        SkeletonData::Clip clip{.name = from.at("name")};
        place = " > " + clip.name;
        clip.duration = from.at("duration");
        if (clip.duration <= 0) throw Error("the duration must be above 0");
        clip.loops = from.value("loop", false);
        clip.smooth = from.value("smooth", true);
        clip.pace = from.value("pace", 0.0);
        if (clip.pace < 0) throw Error("the pace must not be below 0");
        clip.tracks.resize(data_.bones.size());
        for (const auto& track : from.at("tracks")) {
            const std::size_t bone = indexOf(track.at("bone"));
            // Keys state only what changes: from a rest at x 10, a key with y 5 and then one with
            // only a rotation both stay at x 10, and the second keeps y 5. The frame is not
            // carried on this way.
            SkeletonData::Pose pose = data_.bones[bone].rest;
            for (const auto& key : track.at("keys")) {
                pose = readPose(key, pose);
                clip.tracks[bone].push_back({key.at("time"), pose, readFrame(key)});
            }
        }
        return clip;
    }

    Assets& assets_;
    SkeletonData data_;
};

/// The file of that path parsed from that text. A process that starts many engines, as the tests do, parses
/// each file once for as long as its text stays the same; the parsed file never changes.
std::shared_ptr<const Json> parsedOnce(const std::string& path, std::string text) {
    static std::mutex guard;
    static std::map<std::string, std::pair<std::string, std::shared_ptr<const Json>>> known;
    const std::lock_guard held(guard);
    auto& [lastText, parsed] = known[path];
    // An empty text would equal the initial lastText, so the null pointer is what marks a path as
    // new.
    if (!parsed || text != lastText) {
        // Parsing comes before the text is stored, so a text that fails to parse is tried again
        // next time.
        parsed = std::make_shared<const Json>(Json::parse(text));
        lastText = std::move(text);
    }
    return parsed;
}

} // namespace

SkeletonData SkeletonData::load(Assets& assets, const std::string& path) {
    SkeletonReader reader(assets);
    std::string file = assets.resources.read(path);
    try {
        // The returned pointer lives until the read ends, so the parsed file stays valid even if
        // another thread replaces the cached one.
        return reader.read(*parsedOnce(path, std::move(file)));
    } catch (const std::exception& error) {
        throw Error(path + reader.place + ": " + error.what(), error);
    }
}

} // namespace ember
