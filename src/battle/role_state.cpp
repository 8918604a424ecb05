#include "battle/role_state.h"

#include "battle/steps.h"
#include "kit/runs.h"
#include "model/colors.h"

namespace ember::battle {
namespace {

constexpr int buffZOrder = 100;
constexpr int jobTag = 1;
/// The level stands at the top of the head, and the bars in rows above it.
constexpr double rowHeight = 20;

Label& addLabel(Node& layer, std::string name, const Run& run, double height) {
    TextStyle style = run.style;
    style.bold = true;
    auto& label = layer.add<Label>(run.text, style);
    label.setName(std::move(name));
    label.setOverlay(true);
    label.setPosition({0, height});
    return label;
}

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
                                20};
    static const BarLook bossLook{
        "hp", "res/ui/images2/img_49.png", "res/ui/images2/img_07.png", 230, 190, 32, 20};
    static const BarLook mpLook{"mp", "res/ui/images2/img_08.png", "res/ui/images2/img_09.png", 140, 128, 12,
                                18};
    buffLayer_.setZOrder(buffZOrder);

    const RoleData& data = role.data();
    const bool isCrowd = detail == Detail::Crowd;
    double height = role.getStaticHeight() + (data.isBoss ? rowHeight : 0);
    if (!isCrowd && !data.isBoss) {
        const double size = detail == Detail::Team ? 18 : 20;
        addLabel(stateLayer_, "role_level", outlinedRte("Lv." + toText(data.lv), size, {210, 210, 210}),
                 height);
        height += rowHeight;
        if (data.maxMp > 0) {
            mp_ = addBar(mpLook, height, showsNumbers);
            height += rowHeight;
        }
    }
    hp_ = addBar(data.isBoss ? bossLook : hpLook, height, showsNumbers && !isCrowd);
    updateBars();
}

RoleState::Bar RoleState::addBar(const BarLook& look, double height, bool showsNumber) {
    constexpr double fillCap = 6;
    const double narrowing = detail_ == Detail::Team ? 0.72 : 1;
    Node& holder = stateLayer_.add();
    holder.setPosition({0, height});
    holder.setScale(detail_ == Detail::Crowd ? 0.5 : 1);
    addStrip(holder, look.name + "_frame", look.frame, look.frameWidth * narrowing, look.cap);

    Bar bar{.fullWidth = look.fillWidth * narrowing};
    bar.fill = &addStrip(holder, look.name + "_fill", look.fill, bar.fullWidth, fillCap);
    bar.fill->setAnchor({0, 0.5});
    bar.fill->setPosition({-bar.fullWidth / 2, 0});
    if (showsNumber)
        bar.number =
            &addLabel(holder, look.name + "_value", outlinedRte("", look.fontSize, {240, 240, 225}), 1);
    return bar;
}

void RoleState::Bar::show(Amount current, Amount maximum) const {
    if (!fill) return;
    fill->setVisible(current > 0);
    if (current > 0) fill->setWidth(fullWidth * static_cast<double>(current) / static_cast<double>(maximum));
    if (number) number->setText(toText(current));
}

void RoleState::updateBars() {
    hp_.show(role_.data().currentHp, role_.data().maxHp);
    mp_.show(role_.data().currentMp, role_.data().maxMp);
}

void RoleState::updateBuffState(int buff, int rounds) {
    if (rounds == 0) {
        buffs_.erase(buff);
    } else {
        buffs_[buff] = rounds;
    }
    showBuffState();
}

void RoleState::removeAllBuff() {
    buffs_.clear();
    showBuffState();
    role_.body().setTint(color::white);
}

void RoleState::showBuffState() {
    buffLayer_.removeAllChildren();
    if (detail_ == Detail::Crowd) return;
    double height = detail_ == Detail::Team ? 30 : 60;
    for (const auto& [buff, rounds] : buffs_) {
        const Value& row = tables_.cfgBuff[buff];
        const std::string text = "[" + row["bname"].text() + toText(rounds) + "]";
        addLabel(buffLayer_, "role_buff", outlinedRte(text, 16, isBadBuff(row) ? color::red : color::green),
                 height);
        height += rowHeight;
    }
}

void RoleState::showJob() {
    const RoleData& data = role_.data();
    if (data.job <= 0) return;
    const std::string text = "[" + toText(data.job) + "]" + tables_.getJobName(data.job) + "/" +
                             tables_.tr(data.sex == 1 ? "男" : "女");
    stateLayer_.removeChildByTag(jobTag);
    addLabel(stateLayer_, "role_job", rte(text, 20, {205, 205, 205}), -rowHeight).setTag(jobTag);
}

} // namespace ember::battle
