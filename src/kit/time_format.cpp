/*
 * Turns seconds into clock texts or worded durations by splitting off the largest unit first. The
 * worded forms share `inUnits` and differ in the units they pass; the sign is taken off before the
 * division and put in front.
 */
#include "kit/time_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace ember {
namespace {

constexpr Amount minute = 60;
constexpr Amount hour = 60 * minute;
constexpr Amount day = 24 * hour;

struct Unit {
    Amount seconds;
    const char* text;
};
// The first argument is the text so far and the second the number of this unit, so each unit wraps
// what the larger ones made.
constexpr Unit days{day, "{1}{2}天"};
constexpr Unit hours{hour, "{1}{2}小时"};
constexpr Unit minutes{minute, "{1}{2}分钟"};

std::string signOf(double seconds) {
    return seconds < 0 ? "-" : "";
}

std::string inUnits(const Lang& tr, double seconds, std::initializer_list<Unit> units) {
    std::string text = signOf(seconds);
    // For 93784 the text grows from 1天 to 1天2小时 to 1天2小时3分钟, and the last 4 seconds are dropped.
    // Units must come from large to small.
    Amount left = floorWhole(std::abs(seconds));
    for (const Unit& unit : units) {
        if (left >= unit.seconds) text = tr(unit.text, text, left / unit.seconds);
        left %= unit.seconds;
    }
    return text;
}

Amount secondOfDay(std::string_view time) {
    const Value parts = Value::list(split(time, ':'));
    return parts[0].integer() * hour + parts[1].integer() * minute + parts[2].integer();
}

} // namespace

std::string timeFormatNumber(double seconds) {
    const Amount whole = floorWhole(std::abs(seconds));
    return fmt::format("{}{:02}:{:02}:{:02}", signOf(seconds), whole / hour, whole % hour / minute,
                       whole % minute);
}

std::string timeFormatNumber2(double seconds) {
    const Amount whole = floorWhole(std::abs(seconds));
    // Both cases then divide by 60: 3725 seconds count as 62 minutes and give 01:02, while 65
    // seconds give 01:05.
    const Amount counted = whole >= hour ? whole / minute : whole;
    return fmt::format("{}{:02}:{:02}", signOf(seconds), counted / 60, counted % 60);
}

std::string timeFormat(const Lang& tr, double seconds) {
    return tr("{1}{2}秒", inUnits(tr, seconds, {days, hours, minutes}), std::fmod(std::abs(seconds), minute));
}

std::string timeFormatMin(const Lang& tr, double seconds) {
    // Below a minute no unit would add anything, which would leave an empty text or a lone "-".
    return std::abs(seconds) < minute ? tr("0分钟") : inUnits(tr, seconds, {days, hours, minutes});
}

std::string timeFormatNoDay(const Lang& tr, double seconds) {
    return std::abs(seconds) < minute ? tr("0分钟") : inUnits(tr, seconds, {hours, minutes});
}

std::string timeFormatHour(const Lang& tr, double seconds) {
    return inUnits(tr, seconds, {days, hours});
}

std::string timeAgoStr(const Lang& tr, double seconds) {
    return seconds < 30 * minute ? timeAgoStr2(tr, seconds) : tr("30分钟前");
}

std::string timeAgoStr2(const Lang& tr, double seconds) {
    // A moment that is just now, or slightly ahead, reads as one second ago.
    const Amount whole = std::max<Amount>(1, floorWhole(seconds));
    if (whole < minute) return tr("{1}秒前", whole);
    if (whole < hour) return tr("{1}分钟前", whole / minute);
    return whole < day ? tr("{1}小时前", whole / hour) : tr("{1}天前", whole / day);
}

Amount timeCompareNum(std::string_view from, std::string_view to) {
    const Amount span = secondOfDay(to) - secondOfDay(from);
    // A negative span crosses midnight: from 23:00:00 to 01:00:00 it is 3600 - 82800 + 86400 =
    // 7200. Equal times give 0.
    return span < 0 ? span + day : span;
}

} // namespace ember
