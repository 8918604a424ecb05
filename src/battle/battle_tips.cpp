/*
 * Turns the events of a fight into short-lived labels above the roles. Each call chooses text,
 * font or colour, takes a point from the role's position and height, shifts it sideways into view,
 * and adds nodes to the shared layer that remove themselves at the end of their action or
 * animation. Damage becomes a row of separate glyphs, HP, MP and buff messages go through
 * showText, and a skill name is a skeleton animation. Only the skill name replaces its
 * predecessor; the other labels may overlap.
 */
#include "battle/battle_tips.h"

#include "battle/role_state.h"
#include "engine/scene/skeleton.h"
#include "engine/scene/stage.h"
#include "engine/widgets/bitmap_label.h"
#include "model/colors.h"

namespace ember::battle {
namespace {

constexpr int digitZOrder = 200;
constexpr int skillNameTag = 4564564;
constexpr int plainAttacks[] = {1, 11, 12, 13, 14};
constexpr Color pureBlue{0, 0, 255};

constexpr const char* redFont = "res/ui/bmtfont.proj/battlered.fnt";
constexpr const char* greenFont = "res/ui/bmtfont.proj/battlegreen.fnt";
constexpr const char* blueFont = "res/ui/bmtfont.proj/battleblue.fnt";
constexpr const char* yellowFont = "res/ui/bmtfont.proj/battleyellow.fnt";

// The defaults serve the rows that name only their glyphs: red, 24 apart.
struct DigitRow {
    std::string glyphs;
    const char* font = redFont;
    double step = 24;
};

// A critical hit of 1681 gives "-1681" in yellow, 30 apart. A value of zero or less yields no
// digits; in the default case not even the sign is left, so nothing is shown.
DigitRow digitRowOf(Amount value, DamageType kind) {
    const std::string digits = value > 0 ? std::to_string(value) : "";
    switch (kind) {
    case DamageType::Miss: return {"MISS"};
    case DamageType::HealHp: return {"+" + digits, greenFont};
    case DamageType::HealMp: return {"+" + digits, blueFont};
    case DamageType::CriticalHit:
    case DamageType::LuckyAndCriticalHit: return {"-" + digits, yellowFont, 30};
    case DamageType::LuckyHit:
    case DamageType::MagicShield: return {"-" + digits};
    default: return {digits.empty() ? "" : "-" + digits};
    }
}

/// The glyphs hop from left to right, and all vanish together.
Action hop(double before, double after) {
    // Before and after add up to the same number for all glyphs of a row, so their sequences are
    // equally long. Of four glyphs, the first hops at once and then waits 0.45 seconds; the last
    // hops after 0.15 and then waits 0.3.
    constexpr double stagger = 0.05;
    return act::sequence({act::delay(before * stagger), act::moveBy(0.2, {0, 20}),
                          act::moveBy(7.0 / 30, {0, -20}, ease::bounceOut), act::delay(after * stagger + 0.3),
                          act::fadeOut(0.3), act::removeSelf()});
}

/// Below the level and the bars, which the digits would hide.
Vec2 tipPoint(const Role& role) {
    return role.position() + Vec2(0, role.getStaticHeight() - 45);
}

/// Just above them, where the screens leave room.
Vec2 headPoint(const Role& role) {
    return role.position() + Vec2(0, role.getStaticHeight() + barsTop + 13);
}

/// Pure blue cannot be read against a dark edge.
Run tipRun(std::string text, double size, Color color) {
    return color == pureBlue ? outlinedRte(std::move(text), size, color, 2, color::white)
                             : outlinedRte(std::move(text), size, color);
}

} // namespace

// With a room of 640, a text 200 wide keeps its middle between 100 and 540. If the text is wider
// than the room, the outer max wins: the left edge stays at 0 and the right end runs out of view.
Vec2 BattleTips::keptInView(Vec2 middle, double width) const {
    const double room = layer_.stage().sceneArea().width;
    return {std::max(width / 2, std::min(middle.x, room - width / 2)), middle.y};
}

void BattleTips::showDamageTips(const Role& role, Amount value, DamageType kind) {
    const auto [glyphs, font, step] = digitRowOf(value, kind);
    const int count = static_cast<int>(glyphs.size());
    // Two steps more than the glyphs need, as a margin: "-1681" at 24 apart reserves 168.
    const Vec2 middle = keptInView(tipPoint(role), (count + 2) * step);
    for (int i = 0; i < count; ++i) {
        // Takes one byte per glyph, which works because the rows hold nothing but ASCII: signs,
        // digits and "MISS".
        auto& glyph = layer_.add<BitmapLabel>(font, glyphs.substr(i, 1));
        glyph.setName("damage_digit");
        glyph.setOverlay(true);
        glyph.setZOrder(digitZOrder);
        glyph.setScale(0.8);
        glyph.setPosition(middle + Vec2(step * (i - count / 2.0), 0));
        glyph.run(hop(i, count - 1 - i));
    }
}

// `stay` runs first and so decides how long the text can be read before it fades. The position is
// set after the text is made, as its width is needed to keep it in view.
void BattleTips::showText(Runs runs, Vec2 point, const Action& stay) {
    auto& text = layer_.add<RichText>(std::move(runs));
    text.setName("battle_tip");
    text.setOverlay(true);
    text.setAnchor({0.5, 0.5});
    text.setPosition(keptInView(point, text.textSize().width));
    text.run(act::sequence({stay, act::fadeOut(0.5), act::removeSelf()}));
}

void BattleTips::showChange(const Role& role, const std::string& caption, Amount change, double size,
                            Color gain) {
    // A negative number brings its own minus sign, so only the plus is added. Zero counts as a
    // gain and reads "+0".
    const std::string text = caption + (change >= 0 ? "+" : "") + toText(change);
    showText({tipRun(text, size, change >= 0 ? gain : color::red)}, tipPoint(role), act::moveBy(1, {0, 100}));
}

void BattleTips::showHpTips(const Role& role, Amount change, const std::string& prefix) {
    showChange(role, prefix + "HP", change, 25, color::green);
}

void BattleTips::showMpTips(const Role& role, Amount change, const std::string& prefix) {
    showChange(role, prefix + "MP", change, 30, pureBlue);
}

void BattleTips::showCantFightTips(const Role& role, int buff) {
    showText({tipRun(tables_.cfgBuff[buff]["bname"].text(), 25, {74, 255, 74}),
              tipRun(tables_.tr("中，跳过战斗"), 25, {200, 200, 200})},
             tipPoint(role), act::delay(1.5));
}

void BattleTips::showBuffTips(const Role& role, int buff) {
    const Value& row = tables_.cfgBuff[buff];
    if (isBadBuff(row))
        showText({tipRun(tables_.tr("免疫{1}", row["bname"]), 35, pureBlue)}, headPoint(role), act::delay(1));
}

// Skill ids count levels in their last two digits, so 30302 plays the animation "30301_ui". The
// banner is placed as if it were 200 wide, whatever the animation draws.
void BattleTips::showSkillTips(const Role& role, int skill) {
    constexpr double bannerWidth = 200;
    if (std::ranges::count(plainAttacks, skill) > 0) return;
    layer_.removeChildByTag(skillNameTag);
    auto& name = layer_.add<Skeleton>("res/effects/name_skills.skeleton.json");
    name.setName("skill_name");
    name.setTag(skillNameTag);
    name.setPosition(keptInView(headPoint(role), bannerWidth));
    // The levels of one skill share the name of the first.
    name.play(toText(toWhole(skill / 100.0) * 100 + 1) + "_ui", [&name] { name.removeFromParent(); });
}

} // namespace ember::battle
