/*
 * Fills the attribute sheet: the subject's head data first, then a section of basic attributes and
 * one for `godPropsIds`. For each attribute above 0, `describe` makes the texts and `addLine`
 * places them, asking `placeFor` for a pair with room. Rows are loaded from layouts each time, so
 * the list is cleared before it is filled.
 */
#include "kit/attribute_sheet.h"

#include "kit/kit.h"
#include "kit/list_fit.h"
#include "model/user_props.h"

namespace ember {
namespace {

// The order here is the order on the sheet. Damage is listed by its minimum alone, as `describe`
// adds the maximum to that line.
constexpr int basicIds[] = {prop::maxHp,     prop::maxMp,    prop::minPhysicDmg, prop::minMagicDmg,
                            prop::physicDef, prop::magicDef, prop::ccLevel,      prop::dodgeLevel};

struct DamageRange {
    int lower, upper;
    const char* name;
};
constexpr DamageRange damageRanges[] = {{prop::minPhysicDmg, prop::maxPhysicDmg, "物理攻击"},
                                        {prop::minMagicDmg, prop::maxMagicDmg, "魔法攻击"}};

struct Line {
    std::string name, value;
    /// The rate that follows from the value, if any.
    std::string effect;
};

// `describeProp` has to give "name:value", as both parts are read without a check of their number.
// The effect comes from the last of the attribute's `secondProps`.
Line describe(const ConfigData& tables, int id, const Props& panel) {
    const auto parts = Value::list(split(describeProp(tables, id, panel), ':'));
    Line line{parts[0].text(), parts[1].text()};
    line.value.erase(0, line.value.find_first_not_of(' '));
    if (const auto& derived = tables.prop(id).secondProps; !derived.empty())
        line.effect = describeProp(tables, derived.back(), panel);
    for (const auto& [lower, upper, name] : damageRanges) {
        // Values that read 10 and 20 become "10~20" under the shared name. With a maximum of 0 the
        // line keeps its own name and single value. The inner call goes no deeper, as no upper id
        // is also a lower one.
        if (id != lower || panel[upper] <= 0) continue;
        line.name = tables.tr(name);
        line.value += "~" + describe(tables, upper, panel).value;
    }
    return line;
}

Color valueColor(int id) {
    if (id == prop::maxHp) return {65, 255, 0};
    return id == prop::maxMp ? Color{0, 252, 255} : color::white;
}

bool needsOwnRow(const std::string& effect, const Session& session) {
    // A Chinese character takes three bytes, and the room of two letters.
    const std::size_t mostBytes = session.languageType == "en_us" ? 10 : 15;
    // Counted without the brackets: outside English, five Chinese characters (15 bytes) still fit
    // beside the value, and six (18) do not.
    return effect.size() > mostBytes;
}

Ui append(Kit& kit, Node& parent, const std::string& layout) {
    const auto part = kit.engine.layouts.load(layout);
    parent.attach(part);
    return Ui(part);
}

/// Lines stand two by two, each pair as high as its taller line.
Node& placeFor(Kit& kit, Node& lines) {
    const auto& pairs = lines.children();
    // Three lines make two pairs, the second half full. This counts on `lines` holding nothing but
    // pairs, and on a new pair starting without children.
    if (!pairs.empty() && pairs.back()->children().size() < 2) return *pairs.back();
    return append(kit, lines, "res/ui/player_pair.json").root();
}

void addLine(Kit& kit, Node& lines, const Line& line, Color color) {
    const Ui row = append(kit, placeFor(kit, lines), "res/ui/player-item.json");
    row.label("lbl_attribute").setText(line.name);
    // The attribute's colour is used just where there is no effect; beside or above an effect the
    // value is white.
    Runs value{rte(line.value, 25, line.effect.empty() ? color : color::white)};
    const Run effect = rte("[" + line.effect + "]", 18, color::white);
    if (needsOwnRow(line.effect, kit.session)) {
        append(kit, row.root(), "res/ui/player_item2.json").rich("rich_effect").setRuns({effect});
    } else if (!line.effect.empty()) {
        value.push_back(effect);
    }
    row.rich("rich_value").setRuns(value);
}

} // namespace

void showAttributeSheet(Kit& kit, const ConfigData& tables, const Ui& sheet, const SheetSubject& subject) {
    sheet.image("img_head").setPicture(subject.portrait);
    sheet.label("lbl_name")
        .setText("Lv." + toText(subject.level) + " " + subject.name + " [" + tables.getJobName(subject.job) +
                 "]");
    sheet.label("lbl_power").setText(kit.tr("战力：{1}", subject.power));
    sheet.label("lbl_scope").setText(kit.tr("属性:总值(对{1}级敌人效果)", subject.level));

    ListView& list = sheet.list("lv_sections");
    // Makes it possible to fill the same view again for another subject.
    list.clear();
    const auto addSection = [&](const char* heading, std::span<const int> ids) {
        const Ui section = append(kit, list.content(), "res/ui/player_item.json");
        section.image("img_heading").setPicture(heading);
        Node& lines = section.node("pnl_lines");
        for (const int id : ids) {
            if (subject.panel[id] > 0)
                addLine(kit, lines, describe(tables, id, subject.panel), valueColor(id));
        }
        // A section without a single line shows its "none" label instead.
        section.node("lbl_none").setVisible(lines.children().empty());
    };
    addSection("res/ui/icon/text_01.png", basicIds);
    addSection("res/ui/icon/text_07.png", godPropsIds);
    constexpr double mostHigh = 600;
    // Comes after both sections, so that their rows are there to be fitted.
    fitToRows(list, list, mostHigh);
    list.scrollToTop();
}

} // namespace ember
