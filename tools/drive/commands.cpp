#include "drive/commands.h"

#include <nlohmann/json.hpp>

#include "drive/chat_tap.h"
#include "drive/driver.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

/// The arguments of a command, taken from the front.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    std::string word() {
        skipBlanks();
        if (rest_.empty()) throw ember::Error("an argument is missing");
        const std::string_view taken = rest_.substr(0, rest_.find(' '));
        rest_.remove_prefix(taken.size());
        return std::string(taken);
    }

    double number() {
        const std::string text = word();
        if (const auto read = ember::Value(text).strictNumber()) return *read;
        throw ember::Error(text + " is no number");
    }

    ember::Vec2 point() { return ember::Vec2{number(), number()}; }

    std::string rest() {
        skipBlanks();
        return std::string(rest_);
    }

private:
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    std::string_view rest_;
};

Json describe(const Widget& widget) {
    const auto rounded = [](double points) { return std::round(points * 10) / 10; };
    const ember::Rect& box = widget.box;
    return {{"name", widget.name},
            {"text", widget.text},
            {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
            {"touchable", widget.touchable}};
}

Json describe(const SentRequest& request) {
    return {{"func", request.func}, {"param", request.param}, {"form", request.form}};
}

Json describeAll(const auto& things) {
    Json list = Json::array();
    for (const auto& each : things) list.push_back(describe(each));
    return list;
}

/// The commands that give a list under their own name.
std::optional<Json> query(Driver& driver, const std::string& name) {
    if (name == "widgets") return describeAll(driver.widgets());
    if (name == "requests") return describeAll(driver.requests());
    if (name == "routes") return Json(driver.routes());
    if (name == "problems") return Json(driver.problems());
    if (name == "frames") {
        Json list = Json::array();
        for (const auto& [uid, frame] : chat::frames(driver))
            list.push_back({{"from", uid}, {"kind", frame.kind}, {"fields", frame.fields}});
        return list;
    }
    return std::nullopt;
}

void act(Driver& driver, const std::string& name, Words& words) {
    if (name == "start") return driver.start(words.word());
    if (name == "tap") return driver.tap(words.rest());
    if (name == "touch") return driver.touch(words.point());
    if (name == "wait") return driver.wait(words.number());
    if (name == "open") return driver.open(words.word());
    if (name == "shot") return driver.shot(words.rest());
    if (name == "drop") return driver.wire().drop(words.word());
    if (name == "chat-close") return chat::close(driver);
    if (name == "chat-raw") return chat::sendRaw(driver, words.rest());
    if (name == "chat-send") {
        const int kind = static_cast<int>(words.number());
        return chat::send(driver, kind, words.rest());
    }
    if (name == "drag") {
        const ember::Vec2 from = words.point();
        return driver.drag(from, words.point());
    }
    if (name != "type" && name != "host" && name != "reply" && name != "delay")
        throw ember::Error("no command " + name);
    const std::string subject = words.word();
    if (name == "type") return driver.type(subject, words.rest());
    if (name == "host") return driver.host(subject, words.rest());
    name == "reply" ? driver.wire().reply(subject, words.rest())
                    : driver.wire().delay(subject, words.number());
}

} // namespace

std::string execute(Driver& driver, const std::string& line) {
    Json answer = {{"ok", true}};
    try {
        Words words(line);
        const std::string name = words.word();
        if (auto list = query(driver, name)) {
            answer[name] = std::move(*list);
        } else {
            act(driver, name, words);
        }
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace drive
