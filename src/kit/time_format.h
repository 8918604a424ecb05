#pragma once

#include "core/text.h"

/// Durations in seconds as they are shown. A negative one gets a "-" in front.
namespace ember {

/// 01:02:05; the hours have no upper limit.
std::string timeFormatNumber(double seconds);
/// Hours and minutes from one hour up, else minutes and seconds.
std::string timeFormatNumber2(double seconds);
/// 1天2小时3分钟4秒, without the parts that are 0, but always with the seconds.
std::string timeFormat(const Lang& tr, double seconds);
/// The same without the seconds; 0分钟 below a minute.
std::string timeFormatMin(const Lang& tr, double seconds);
std::string timeFormatNoDay(const Lang& tr, double seconds);
std::string timeFormatHour(const Lang& tr, double seconds);

/// Never more than 30分钟前.
std::string timeAgoStr(const Lang& tr, double seconds);
std::string timeAgoStr2(const Lang& tr, double seconds);

/// The seconds from one time of day ("23:00:00") to the next moment at which it is the other.
Amount timeCompareNum(std::string_view from, std::string_view to);

} // namespace ember
