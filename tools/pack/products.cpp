/*
 * Turns one job into the files it stands for, as bytes by name. The key found in the job selects
 * the maker from a table, and the value under that key is the resource's name. Nothing is written
 * to disk here; the caller does that.
 */
#include "pack/products.h"

#include "pack/drawing.h"

namespace pack {
namespace {

Files makePicture(const Json& job) {
    const std::string name = job["picture"];
    const Bitmap picture = paintPicture(job.at("size"), job.at("draw"));
    return {{name, name.ends_with(".jpg") ? picture.toJpeg() : picture.toPng()}};
}

// The name's ending comes first: a ".plist" is written as a property list whatever the data is.
// Otherwise a string is written as it stands, without quotes, and other data as JSON.
Files makeData(const Json& job) {
    const std::string name = job["file"];
    const Json& data = job.at("data");
    return {{name, name.ends_with(".plist") ? toPlist(data)
                   : data.is_string()       ? data.get<std::string>()
                                            : data.dump()}};
}

using Kind = std::pair<const char*, Files (*)(const Json&)>;
// The order matters: a job that holds two of these keys is taken for the earlier kind.
constexpr Kind kinds[] = {{"picture", makePicture},
                          {"sheet", makeSheet},
                          {"font", makeFont},
                          {"sound", makeSound},
                          {"file", makeData}};

const Kind& kindOf(const Json& job) {
    for (const auto& kind : kinds) {
        if (job.contains(kind.first)) return kind;
    }
    throw std::runtime_error("a job of no known kind: " + job.dump().substr(0, 80));
}

// Calls itself for nested objects. What is neither number nor object, an array or a boolean
// included, becomes a string.
std::string plistValue(const Json& value) {
    if (value.is_number()) return "<real>" + toText(value) + "</real>";
    if (!value.is_object()) return "<string>" + toText(value) + "</string>";
    std::string xml = "<dict>";
    for (const auto& [key, each] : value.items()) xml += "<key>" + key + "</key>" + plistValue(each);
    return xml + "</dict>\n";
}

} // namespace

std::string jobName(const Json& job) {
    return job[kindOf(job).first];
}

Files runJob(const Json& job) {
    return kindOf(job).second(job);
}

std::string toPlist(const Json& dictionary) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + plistValue(dictionary) +
           "</plist>\n";
}

} // namespace pack
