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
    other = 0,
    defence = 1,
    attack = 2,
    scout = 3,
    warning = 4,
    collect = 5,
    boss = 6,
    guild = 7,
    prison = 8,
    beScouted = 9,
    homeHit = 10,
    lost = 11,
    returned = 12,
    refused = 13,
    worship = 14,
    treasure = 15,
    treasureMap = 16,
    object = 17,
};

struct LogLook {
    LogKind kind = LogKind::other;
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
