/*
 * Builds the coloured text of one VIP page from that level's table row. A heading gives the
 * payment needed, then the privileges table is walked in order, each entry naming its column, its
 * wording and a function that picks the colouring for the level. A closing line on battle speed
 * depends on the level alone.
 */
#include "features/activities/vip/vip_pages.h"

#include <algorithm>
#include <array>

#include "model/colors.h"
#include "model/config_data.h"

namespace ember {
namespace {

constexpr double textSize = 20;
constexpr int highestPage = 15;

Run run(std::string text, Color color) {
    return {std::move(text), {textSize, color}};
}

/// Whole in one colour, or the label white and the value green.
enum class Way { White, Green, Split };

struct Privilege {
    const char* column;
    /// Taken off the column's value: the worships that every player has.
    int less;
    const char* text;
    /// The text before the value, where the line is split.
    const char* label;
    // Gets the level of the row, not the privilege's value.
    Way (*way)(int level);
};

bool among(int level, std::initializer_list<int> levels) {
    return std::ranges::find(levels, level) != levels.end();
}

// The order here is the order on the page. For "buypvb", level 2 is all green, 3 all white, and 4
// has a white label with a green value. The last entry can leave its label empty because its
// function does not return Split.
const std::array<Privilege, 8> privileges{{
    {"quickpve", 0, "每天可以快速战斗次数 {1} ", "每天可以快速战斗次数 ",
     [](int v) {
         return among(v, {1, 2, 3, 4, 5, 7, 10, 13}) ? Way::Split : Way::White;
     }},
    {"tzfree", 0, "每天可免费激活套装次数 {1} ", "每天可免费激活套装次数 ",
     [](int v) {
         return among(v, {4, 6, 9, 12}) ? Way::Split : Way::White;
     }},
    {"buycoin", 0, "每天可以购买金币次数 {1} ", "每天可以购买金币次数 ",
     [](int v) { return v == 1 ? Way::Green : Way::Split; }},
    {"buypvb", 0, "每天额外购买BOSS扫荡次数  {1} ", "每天额外购买BOSS扫荡次数 ",
     [](int v) {
         return v == 2 ? Way::Green : among(v, {4, 7, 10, 12, 13, 14, 15}) ? Way::Split : Way::White;
     }},
    {"pvt", 0, "每天可以重置精英副本次数 {1} ", "每天可以重置精英副本次数 ",
     [](int v) {
         return v == 2 ? Way::Green : among(v, {4, 6, 9, 12, 13, 14, 15}) ? Way::Split : Way::White;
     }},
    {"tzbuy", 0, "每日可购买套装激活次数 {1} ", "每日可购买套装激活次数 ",
     [](int v) {
         return v == 2 ? Way::Green : among(v, {4, 6, 9}) ? Way::White : Way::Split;
     }},
    {"pray", 2, "每日可额外公会膜拜次数 {1} ", "每日可额外公会膜拜次数 ",
     [](int v) { return v == 2   ? Way::Green
                        : v == 5 ? Way::Split
                                 : Way::White; }},
    {"buyrob", 0, "每日可额外公会商队拦截次数 {1} ", "",
     [](int v) { return v == 5 ? Way::Green : Way::White; }},
}};

// Appends to the last run, so runs must not be empty.
void endLine(Runs& runs) {
    runs.back().text += "\n";
}

} // namespace

int lastVipPage(const ConfigData& tables) {
    // Keeps the last page between 0 and 15, whatever the table says.
    return std::clamp(tables.cfgVipMax, 0, highestPage);
}

Runs vipPage(const Lang& tr, const ConfigData& tables, int level) {
    const Value* row = tables.cfgVip.find(ServerKey(level));
    // A level without a row gives an empty page.
    if (!row) return {};
    const int v = (*row)["vip"].integer();
    Runs runs{run(tr("累计充值"), color::white), run(toText((*row)["pay"].whole()) + tr("钻石"), color::gold),
              run(tr("即可成享受该特权"), color::white)};
    endLine(runs);
    for (const Privilege& privilege : privileges) {
        // With 2 taken off, a "pray" of 5 shows as 3, and one of 2 comes to 0, which drops the
        // line.
        const Amount value = (*row)[privilege.column].whole() - privilege.less;
        if (value <= 0) continue;
        switch (privilege.way(v)) {
        case Way::White: runs.push_back(run(tr(privilege.text, value), color::white)); break;
        case Way::Green: runs.push_back(run(tr(privilege.text, value), color::green)); break;
        case Way::Split:
            runs.push_back(run(tr(privilege.label), color::white));
            runs.push_back(run(toText(value), color::green));
            break;
        }
        endLine(runs);
    }
    // Level 1 gets double speed in green, level 2 triple speed with just the 3 in green, and
    // higher levels the same in plain white.
    if (v == 1) {
        runs.push_back(run(tr("BOSS战，竞技战中可使用2倍速播放"), color::green));
    } else if (v == 2) {
        runs.push_back(run(tr("BOSS战，竞技战中可使用"), color::white));
        runs.push_back(run("3", color::green));
        runs.push_back(run(tr("倍速播放"), color::white));
    } else if (v > 2) {
        runs.push_back(run(tr("BOSS战，竞技战中可使用3倍速播放"), color::white));
    }
    // Level 0 adds no speed line, so ending one here would put a second line break after the
    // previous line.
    if (v > 0) endLine(runs);
    return runs;
}

} // namespace ember
