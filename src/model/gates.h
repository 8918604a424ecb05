#pragma once

#include "model/user.h"

namespace ember {

/// What the player must have reached before a feature opens.
struct Gate {
    enum class Measure { BossesKilled, Level };

    Measure measure;
    int value;
    /// The usual toast at the closed gate; {1} is the value.
    const char* refusal;

    bool isOpen(const User& user) const {
        return (measure == Measure::Level ? user.ulv : user.bossesKilled()) >= value;
    }
    /// The same gate with another toast.
    constexpr Gate saying(const char* text) const { return {measure, value, text}; }
};

namespace gate {
using enum Gate::Measure;

constexpr Gate activity{Level, 1, "人物等级{1}级开启活动"};
constexpr Gate country{Level, 20, "人物等级{1}级开启国家"};
constexpr Gate darktower{BossesKilled, 35, "击杀第{1}个BOSS开启黑暗之塔"};
constexpr Gate horse{BossesKilled, 7, "击杀第{1}个BOSS开启坐骑"};
constexpr Gate manor{BossesKilled, 20, "击杀第{1}个BOSS开启世界"};
constexpr Gate mining{Level, 35, "人物达到{1}级时开启挖矿"};
constexpr Gate ordinary{Level, 30, "人物等级{1}级开启普通打造"};
constexpr Gate partner{BossesKilled, 20, "击杀第{1}个BOSS开启佣兵"};
constexpr Gate partnertrain{Level, 23, "人物等级{1}级开启佣兵试练"};
constexpr Gate petvpet{Level, 40, "人物等级{1}级开启佣兵大战"};
constexpr Gate pvequick{BossesKilled, 14, "击杀第{1}个BOSS开启快速战斗"};
constexpr Gate pvp{BossesKilled, 25, "击杀第{1}个BOSS开启竞技场"};
constexpr Gate rank{BossesKilled, 30, "击杀第{1}个BOSS开启排行榜"};
constexpr Gate ronglian{BossesKilled, 16, "击杀第{1}个BOSS开启熔炉"};
constexpr Gate saodang{BossesKilled, 18, "击杀第{1}个BOSS开启BOSS扫荡"};
constexpr Gate shop{BossesKilled, 11, "击杀第{1}个BOSS开启商城"};
constexpr Gate sky{BossesKilled, 40, "击杀第{1}个BOSS开启精英副本"};
constexpr Gate soul{Level, 15, "人物等级{1}级开启勋章"};
constexpr Gate suit{BossesKilled, 40, "击杀第{1}个BOSS开启套装打造"};

/// For advancing a mount from `grade`.
constexpr Gate horseup(int grade) {
    return {Level, grade >= 2 && grade <= 9 ? 10 * grade : 0, "人物达到{1}级时才可进阶到下一阶"};
}

} // namespace gate
} // namespace ember
