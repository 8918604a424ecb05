#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "model/throne_war.h"

/// What the war log and its reports show of an entry, by its kind, and the tables that they share.
namespace ember::territory {

/// The rows of the log: each kind has its title, picture and button.
enum class LogKind {
    Other = 0,
    Defence = 1,
    Attack = 2,
    Scout = 3,
    Warning = 4,
    Collect = 5,
    Boss = 6,
    Guild = 7,
    Prison = 8,
    BeScouted = 9,
    HomeHit = 10,
    Lost = 11,
    Returned = 12,
    Refused = 13,
    Worship = 14,
    Treasure = 15,
    TreasureMap = 16,
    Object = 17,
};

struct LogLook {
    LogKind kind = LogKind::Other;
    /// The title as it is written; empty for an unknown kind.
    std::string_view title;
    std::string picture;
};

/// By `reavealType`, and within a kind by the entry's fields. An unknown type is kind 0 with picture 301.
LogLook logLookOf(const ThroneLogEntry& entry);

/// "res/ui/images2/img_N.png".
std::string logPicture(int number);

constexpr Color lineGrey{180, 160, 150};
constexpr Color lineSand{200, 180, 160};
constexpr Color successGreen{130, 215, 75};
constexpr Color survivorGreen{124, 252, 0};

/// The icon of an item of the table shared by the log and the reports; none for others.
std::optional<std::string> itemIcon(ServerKey itemid);
/// "res/ui/icon/icon_NN.png", at least two digits.
std::string iconPicture(int number);
/// Food, wood and iron for 1 to 3; below 1 counts as 1, above 3 has none.
std::optional<std::string> resourceIcon(int kind);

struct Quality {
    std::string_view name;
    Color color;
};
/// 1 to 6.
std::optional<Quality> qualityOf(ServerKey quality);

/// "触发事件:..." for 1 to 12.
std::optional<std::string_view> treasureEventName(ServerKey eventid);

/// The pictures of the map's objects as the garrison dialogs and reports show them.
std::string castlePicture(int level);
std::string objectPicture(int number);

} // namespace ember::territory
