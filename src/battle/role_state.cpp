/*
 * Hangs two layers on a role's root, one for bars, level and job and one for buffs. The
 * constructor builds the bars once at the height the head has at that moment, and updateBars
 * afterwards only changes their width, number and visibility. The buff labels are instead rebuilt
 * from buffs_ at each change. The role must have shown its idle frame before, since its static
 * height is 0 until then.
 */
#include "battle/role_state.h"

#include "battle/steps.h"
#include "engine/scene/action.h"
#include "kit/runs.h"
#include "model/colors.h"

namespace ember::battle {
namespace {

constexpr int buffZOrder = 100;
constexpr int jobTag = 1;
constexpr double rowHeight = 20;
/// The level and the MP bar share the row on the head, and the HP bar stands on them, so that the bars of a
/// fighter cover as little as they can of the one behind it.
constexpr double lowerRow = 8, upperRow = 26, levelSize = 15;
/// Half the height of the HP bar's picture.
static_assert(upperRow + 11 == barsTop);
/// The level takes the left of the lower row.
constexpr double levelWidth = 44;

Label& addLabel(Node& layer, std::string name, const Run& run, Vec2 position) {
    TextStyle style = run.style;
    style.bold = true;
    auto& label = layer.add<Label>(run.text, style);
    label.setName(std::move(name));
    label.setOverlay(true);
    label.setPosition(position);
    return label;
}

Label& addLabel(Node& layer, std::string name, const Run& run, double height) {
    return addLabel(layer, std::move(name), run, {0, height});
}

// Only the middle is stretched to the width; the ends of `cap` points keep their shape.
Image& addStrip(Node& parent, std::string name, const char* picture, double width, double cap) {
    auto& strip = parent.add<Image>(picture);
    strip.setName(std::move(name));
    strip.setSlice(Insets{0, cap, 0, cap});
    strip.setWidth(width);
    return strip;
}

} // namespace

struct RoleState::BarLook {
    std::string name;
    const char* frame;
    const char* fill;
    double frameWidth, fillWidth;
    /// The end of the frame, which is not stretched.
    double cap;
    double fontSize;
};

RoleState::RoleState(const ConfigData& tables, Role& role, Detail detail, bool showsNumbers)
    : tables_(tables),
      role_(role),
      detail_(detail),
      stateLayer_(role.root().add()),
      buffLayer_(role.root().add()) {
    static const BarLook hpLook{"hp", "res/ui/images2/img_06.png", "res/ui/images2/img_07.png", 140, 128, 12,
                                17};
    static const BarLook bossLook{
        "hp", "res/ui/images2/img_49.png", "res/ui/images2/img_07.png", 230, 190, 32, 20};
    // Narrower by the level's 44, so that the level and this frame of 96 together are as wide as
    // the HP frame of 140.
    static const BarLook mpLook{
        "mp", "res/ui/images2/img_08.png", "res/ui/images2/img_09.png", 140 - levelWidth, 128 - levelWidth, 8,
        14};
    buffLayer_.setZOrder(buffZOrder);

    const RoleData& data = role.data();
    const double head = role.getStaticHeight();
    const double narrowing = detail == Detail::Team ? 0.72 : 1;
    // These get a single HP bar and neither level nor MP bar. mp_ keeps its null fill, which
    // show() skips. A boss has its bar one row higher, and in a crowd it keeps its own look but
    // loses the number.
    if (detail == Detail::Crowd || data.isBoss) {
        hp_ = addBar(data.isBoss ? bossLook : hpLook, head + (data.isBoss ? rowHeight : 0), 0,
                     showsNumbers && detail != Detail::Crowd);
        updateBars();
        return;
    }
    const bool hasMp = data.maxMp > 0;
    const Run level = outlinedRte("Lv." + toText(data.lv), detail == Detail::Team ? levelSize - 2 : levelSize,
                                  {210, 210, 210});
    // The level is centred at (44 - 140) / 2 = -48 and so covers -70 to -26. The MP bar, centred
    // at 22 and 96 wide, covers -26 to 70, flush with the HP frame above. For a team both
    // positions shrink by the same factor as the widths. Without MP the level stands in the
    // middle.
    const double levelX = hasMp ? (levelWidth - hpLook.frameWidth) / 2 * narrowing : 0;
    addLabel(stateLayer_, "role_level", level, {levelX, head + lowerRow});
    if (hasMp) mp_ = addBar(mpLook, head + lowerRow, levelWidth / 2 * narrowing, showsNumbers);
    hp_ = addBar(hpLook, head + upperRow, 0, showsNumbers);
    updateBars();
}

// A team's bars lose width only, while a crowd's bar is scaled as a whole through its holder.
RoleState::Bar RoleState::addBar(const BarLook& look, double height, double x, bool showsNumber) {
    constexpr double fillCap = 6;
    const double narrowing = detail_ == Detail::Team ? 0.72 : 1;
    Node& holder = stateLayer_.add();
    holder.setPosition({x, height});
    holder.setScale(detail_ == Detail::Crowd ? 0.5 : 1);
    addStrip(holder, look.name + "_frame", look.frame, look.frameWidth * narrowing, look.cap);

    Bar bar{.fullWidth = look.fillWidth * narrowing};
    bar.fill = &addStrip(holder, look.name + "_fill", look.fill, bar.fullWidth, fillCap);
    // Anchored at its left end, the fill keeps that end in place and gives way from the right as
    // it shrinks.
    bar.fill->setAnchor({0, 0.5});
    bar.fill->setPosition({-bar.fullWidth / 2, 0});
    if (showsNumber)
        bar.number =
            &addLabel(holder, look.name + "_value", outlinedRte("", look.fontSize, {240, 240, 225}), 1);
    return bar;
}

// A quarter of the HP turns a full width of 128 into 32. The division is sound because Role keeps
// the current value at or below the maximum, so a current value above 0 implies a maximum above 0.
void RoleState::Bar::show(Amount current, Amount maximum) const {
    if (!fill) return;
    fill->setVisible(current > 0);
    if (current > 0) fill->setWidth(fullWidth * static_cast<double>(current) / static_cast<double>(maximum));
    if (number) number->setText(toText(current));
}

void RoleState::updateBars() {
    hp_.show(role_.data().currentHp, role_.data().maxHp);
    mp_.show(role_.data().currentMp, role_.data().maxMp);
    // The fallen keep their bars and buffs only while they fall, so that no empty bar stands over the field.
    constexpr double whileFalling = 0.6;
    const bool fallen = role_.data().currentHp <= 0;
    // Whoever has HP again gets both layers back at once. Stopping the actions matters here, or a
    // hiding still pending from the fall would take them away again.
    if (!fallen) {
        stateLayer_.stopActions();
        stateLayer_.setVisible(true);
        buffLayer_.setVisible(true);
    } else if (stateLayer_.isVisible() && !stateLayer_.hasActions()) {
        // Both layers hang on the role's root, which outlives this action of one of them.
        stateLayer_.run(
            act::sequence({act::delay(whileFalling), act::call([&bars = stateLayer_, &buffs = buffLayer_] {
                               bars.setVisible(false);
                               buffs.setVisible(false);
                           })}));
    }
}

// The given rounds replace the old ones; they are not added up.
void RoleState::updateBuffState(int buff, int rounds) {
    if (rounds == 0) {
        buffs_.erase(buff);
    } else {
        buffs_[buff] = rounds;
    }
    showBuffState();
}

// The tint lies on the body sprite and not on the buff layer, so clearing the labels would not
// remove it.
void RoleState::removeAllBuff() {
    buffs_.clear();
    showBuffState();
    role_.body().setTint(color::white);
}

// In a crowd nothing is drawn, but buffs_ is still kept, so hasBuff answers there too.
void RoleState::showBuffState() {
    buffLayer_.removeAllChildren();
    if (detail_ == Detail::Crowd) return;
    // Counted from the feet, not from the head. The map is ordered by buff id, so the lowest id
    // stands at the bottom: 60, 80, 100 and so on.
    double height = detail_ == Detail::Team ? 30 : 60;
    for (const auto& [buff, rounds] : buffs_) {
        const Value& row = tables_.cfgBuff[buff];
        const std::string text = "[" + row["bname"].text() + toText(rounds) + "]";
        addLabel(buffLayer_, "role_buff", outlinedRte(text, 16, isBadBuff(row) ? color::red : color::green),
                 height);
        height += rowHeight;
    }
}

// Stands one row below the feet. The tag lets a second call replace the label instead of laying
// another over it.
void RoleState::showJob() {
    const RoleData& data = role_.data();
    if (data.job <= 0) return;
    const std::string text = "[" + toText(data.job) + "]" + tables_.getJobName(data.job) + "/" +
                             tables_.tr(data.sex == 1 ? "男" : "女");
    stateLayer_.removeChildByTag(jobTag);
    addLabel(stateLayer_, "role_job", rte(text, 20, {205, 205, 205}), -rowHeight).setTag(jobTag);
}

} // namespace ember::battle
