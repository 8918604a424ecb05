/*
 * Finds the sheet for a picture index through two tables, one of figures drawn by their own sheet
 * and one of bosses that borrow one. hasPicture and getAniIndex share this lookup, so an index
 * that passes the first does not throw in the second.
 */
#include "battle/role_pictures.h"

#include <algorithm>
#include <optional>

#include "engine/base/error.h"

namespace ember::battle {
namespace {

// Both ends belong to the range; a single key is written twice.
struct KeyRange {
    int first, last;
};

/// The figures that have a sheet of their own: monsters, heroes, partners.
constexpr KeyRange ownSheets[] = {{1, 3},   {11, 11}, {19, 22}, {24, 25},  {28, 31},     {33, 35},
                                  {40, 40}, {42, 44}, {49, 49}, {51, 51},  {55, 59},     {62, 83},
                                  {87, 87}, {90, 91}, {93, 94}, {96, 106}, {3001, 3006}, {4001, 4003}};

// The key lacks pictureBase while the animation includes it. Several keys may share an animation,
// as 515 and 520 do.
struct BossSheet {
    int key, animation;
};

constexpr BossSheet bossSheets[] = {
    {501, 10105}, {502, 10021}, {504, 10025}, {510, 10051}, {511, 10057}, {512, 10058}, {513, 10059},
    {515, 10082}, {517, 10078}, {519, 10080}, {520, 10082}, {525, 10091}, {527, 10093}, {528, 10094},
    {530, 10096}, {531, 10097}, {532, 10098}, {533, 10099}, {534, 10100}, {535, 10101}, {536, 10102},
    {537, 10103}, {538, 10104}, {539, 10105}, {540, 10106}, {541, 10067}, {542, 10020}, {543, 10024}};

// 10011 has key 11 and gives itself, 10501 has key 501 and gives 10105, and 10004 falls into a gap
// and gives nothing.
std::optional<int> animationOf(int picIndex) {
    const int key = picIndex - pictureBase;
    const auto holdsKey = [key](const KeyRange& range) { return key >= range.first && key <= range.last; };
    if (std::ranges::any_of(ownSheets, holdsKey)) return picIndex;
    const auto* boss = std::ranges::find(bossSheets, key, &BossSheet::key);
    return boss == std::end(bossSheets) ? std::nullopt : std::optional(boss->animation);
}

} // namespace

bool hasPicture(int picIndex) {
    return animationOf(picIndex).has_value();
}

// On 10501, mount 0 gives "10105", mount 3 "10105_q" and the winged mount 9 "10105_f".
std::string getAniIndex(int picIndex, int horse) {
    const auto animation = animationOf(picIndex);
    if (!animation) throw Error("wrong role picIndex: " + std::to_string(picIndex));
    return std::to_string(*animation) + (horse <= 0 ? "" : hasWings(horse) ? "_f" : "_q");
}

// Two sexes for each of three jobs: job 2 and sex 1 give 13003.
int getHeroAniIndex(int job, int sex) {
    if (job <= 0) return 0;
    if (job > 3 || (sex != 1 && sex != 2))
        throw Error("no hero of job " + std::to_string(job) + " and sex " + std::to_string(sex));
    return 13000 + (job - 1) * 2 + sex;
}

} // namespace ember::battle
