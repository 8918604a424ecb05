/*
 * Turns one line of text into a call on the driver and its outcome into one line of JSON.
 * execute() splits off the command's name and tries query(), whose result is put under that name;
 * a name that query() does not know goes to act(), which returns nothing. Both throw on failure,
 * and execute() alone turns that into an answer with "ok" false.
 */
#include "drive/commands.h"

#include <fmt/format.h>
#include <ctime>
#include <nlohmann/json.hpp>

#include "drive/chat_tap.h"
#include "drive/driver.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

/// The arguments of a command, taken from the front.
class Words {
public:
    // Only a view is kept, so the line must outlive this object.
    explicit Words(std::string_view line) : rest_(line) {}

    std::string word() {
        skipBlanks();
        if (rest_.empty()) throw ember::Error("an argument is missing");
        // With no blank left, find gives npos and substr takes all that remains.
        const std::string_view taken = rest_.substr(0, rest_.find(' '));
        rest_.remove_prefix(taken.size());
        return std::string(taken);
    }

    double number() {
        const std::string text = word();
        if (const auto read = ember::Value(text).strictNumber()) return *read;
        throw ember::Error(text + " is no number");
    }

    // Braces evaluate from left to right, so x is read before y; call parentheses would not
    // promise that.
    ember::Vec2 point() { return ember::Vec2{number(), number()}; }

    std::string rest() {
        skipBlanks();
        return std::string(rest_);
    }

private:
    // A rest of nothing but blanks gives npos, which min cuts to the size, as remove_prefix must
    // not go past the end.
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    std::string_view rest_;
};

/// "#rrggbb", with the opacity after it when it is not whole.
std::string hex(ember::Color color) {
    return color.a == 255 ? fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b)
                          : fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

/// One colour for text in one colour, else each styled run with its own.
void describeColors(const std::vector<ColoredText>& colors, Json& into) {
    // On an empty list the lambda never runs, so colors[0] is not touched before the check below.
    const bool uniform =
        std::ranges::all_of(colors, [&](const auto& each) { return each.color == colors[0].color; });
    if (colors.empty()) return;
    if (uniform) {
        into["color"] = hex(colors[0].color);
        return;
    }
    for (const auto& each : colors) into["runs"].push_back({{"text", each.text}, {"color", hex(each.color)}});
}

Json describe(const Widget& widget) {
    const auto rounded = [](double points) { return std::round(points * 10) / 10; };
    const ember::Rect& box = widget.box;
    Json described = {{"name", widget.name},
                      {"text", widget.text},
                      {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
                      {"touchable", widget.touchable}};
    if (widget.tag != 0) described["tag"] = widget.tag;
    if (!widget.picture.empty()) described["picture"] = widget.picture;
    describeColors(widget.colors, described);
    // These two are optionals: a bar at 0 or a box without its tick is still listed, while
    // "selected" and "disabled" appear only when true.
    if (widget.percent) described["percent"] = *widget.percent;
    if (widget.ticked) described["ticked"] = *widget.ticked;
    if (widget.selected) described["selected"] = true;
    if (widget.disabled) described["disabled"] = true;
    return described;
}

Json describe(const SentRequest& request) {
    return {{"func", request.func}, {"param", request.param}, {"form", request.form}, {"url", request.url}};
}

Json describe(const ember::AnalyticsReport& report) {
    Json arguments = Json::array();
    for (const ember::Value& each : report.arguments) arguments.push_back(Json::parse(each.dump()));
    return {{"service", report.service}, {"method", report.method}, {"arguments", arguments}};
}

} // namespace

double readMoment(const std::string& text) {
    std::tm fields{};
    char separator = 0;
    int read = 0;
    // %n is not counted in the result. "2026-01-05 05:59" gives taken 6 and read 16; with ":30"
    // after it, taken is 7 and the second %n moves read on to 19. The zone starts at read either
    // way.
    const int taken = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d%n:%2d%n", &fields.tm_year,
                                  &fields.tm_mon, &fields.tm_mday, &separator, &fields.tm_hour,
                                  &fields.tm_min, &read, &fields.tm_sec, &read);
    if (taken < 6 || (separator != ' ' && separator != 'T')) throw ember::Error(text + " is no moment");
    // A tm counts years from 1900 and months from 0, so 2026-01 becomes 126 and 0.
    fields.tm_year -= 1900;
    fields.tm_mon -= 1;
    std::string_view zone(text.c_str() + read);
    zone.remove_prefix(std::min(zone.find_first_not_of(' '), zone.size()));
    if (zone.empty()) {
        // A negative value leaves it to mktime to find out whether daylight saving time holds at
        // that moment.
        fields.tm_isdst = -1;
        return static_cast<double>(std::mktime(&fields));
    }
    int hours = 0, minutes = 0;
    if (zone != "Z" && std::sscanf(std::string(zone).c_str(), "%3d:%2d", &hours, &minutes) < 1)
        throw ember::Error(std::string(zone) + " is no time zone");
    // The sign is taken from the text as well, since "-00:30" reads as hours 0 and would lose it.
    // "+08:00" gives 28800 seconds east, which are subtracted to reach UTC: 05:59:30 there is
    // 21:59:30 of the day before.
    const int east = (hours < 0 || zone.starts_with('-') ? -1 : 1) * (std::abs(hours) * 3600 + minutes * 60);
    return static_cast<double>(timegm(&fields) - east);
}

namespace {

Json describeAll(const auto& things) {
    Json list = Json::array();
    for (const auto& each : things) list.push_back(describe(each));
    return list;
}

/// The commands that give a list under their own name.
std::optional<Json> query(Driver& driver, const std::string& name) {
    // "requests", "analytics" and "frames" empty their records as they are read, so a second call
    // gives only what is new. "widgets" and "routes" describe the present state.
    if (name == "widgets") return describeAll(driver.widgets());
    if (name == "requests") return describeAll(driver.requests());
    if (name == "analytics") return describeAll(driver.analytics());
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
    // Targets and texts that come last are taken with rest() and may contain blanks; anything
    // before them is a single word.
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
        // Read in a statement of its own, because the order in which call arguments are evaluated
        // is unspecified and rest() must come after the number.
        const int kind = static_cast<int>(words.number());
        return chat::send(driver, kind, words.rest());
    }
    if (name == "clock") return driver.setWallClock(readMoment(words.rest()));
    if (name == "drag") {
        const ember::Vec2 from = words.point();
        return driver.drag(from, words.point());
    }
    // Checked before the next word is read, so that an unknown command without arguments is
    // reported as unknown and not as lacking an argument.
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
        // Inside the try, as an empty line already throws when its first word is taken.
        Words words(line);
        const std::string name = words.word();
        if (auto list = query(driver, name)) {
            answer[name] = std::move(*list);
        } else {
            act(driver, name, words);
        }
    } catch (const std::exception& error) {
        // Replaces the whole answer, so no part of a result stands beside an error.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // This runs outside the try: with the replace handler, invalid UTF-8 in a text becomes a
    // replacement character where dump would otherwise throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace drive
