#pragma once

#include <map>
#include <string_view>

namespace ember {

/// The ids of the attributes. Rates are in hundredths of a percent.
namespace prop {
constexpr int magicDef = 6, dodgeLevel = 8, minPhysicDmg = 10, maxPhysicDmg = 11, ccLevel = 12;
constexpr int extraCcDmgRate = 13, dmgIncRate = 14, drainHpRate = 17, calmRate = 21, refDmgRate = 24;
constexpr int hpRegenRate = 25, maxHp = 26, maxMp = 27, expIncRate = 28, goldIncRate = 29, magicFindRate = 30;
constexpr int physicDef = 31, physicDefIncRate = 33, magicDefIncRate = 34, dodgeIncRate = 36, ccIncRate = 38;
constexpr int hpIncRate = 39, mpIncRate = 40, physicDefReduce = 46, magicDefReduce = 47;
constexpr int minMagicDmg = 50, maxMagicDmg = 51, drainHp = 52, refDamage = 53, calm = 54, manaBurn = 55;
constexpr int stun = 56, weak = 57, physicDmg = 58, magicDmg = 59, physicDmgRate = 60, magicDmgRate = 61;
constexpr int ccDmgRate = 62, setLuckyRate = 501;
// Derived by the panel.
constexpr int ccRate = 1001, dodgeRate = 1002, physicDmgReduceRate = 1003, magicDmgReduceRate = 1004;
constexpr int physicDefReduceRate = 1005, magicDefReduceRate = 1006, manaBurnRate = 1007, stunRate = 1008;
constexpr int weakRate = 1009;
} // namespace prop

enum class PropsType { Error = 0, Value = 1, Rate = 2 };

/// Attribute values by id; one that is not held counts as 0.
class Props {
public:
    Props() = default;
    Props(std::initializer_list<std::pair<const int, double>> values) : values_(values) {}

    /// Reads "26|120,31|40". The values of one id are summed.
    static Props parse(std::string_view text);

    double operator[](int id) const;
    bool has(int id) const { return values_.contains(id); }
    void set(int id, double value) { values_[id] = value; }
    Props& operator+=(const Props& other);
    bool operator==(const Props&) const = default;

    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    std::map<int, double> values_;
};

} // namespace ember
