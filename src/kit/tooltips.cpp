/*
 * Composes the descriptions of equipment and medals as runs of coloured text. The public methods
 * collect runs from the header, the body or both and hand them to `show`, which trims the end and
 * sets the text. The parts end their own lines, so they can be left out or combined freely. Gem
 * sockets are real nodes within the text, which is why the body needs the stage.
 */
#include "kit/tooltips.h"

#include "engine/widgets/panel.h"
#include "model/colors.h"

namespace ember {
namespace {

constexpr Color mainColor{255, 245, 0};
constexpr Color quietColor{200, 185, 170};
constexpr Color activeColor{36, 255, 0};
constexpr Color gemColor{245, 3, 247};

/// Ends the text with its last line, not with an empty one.
void show(RichText& text, Runs runs) {
    // Trims blanks and line ends from the back and drops runs that become empty, until one with
    // text is left. A run with a node ends the search, since its text may be empty while it still
    // shows something.
    while (!runs.empty() && !runs.back().node) {
        std::string& last = runs.back().text;
        // For a run of blanks alone the search gives `npos`, and adding 1 wraps it to 0, so the
        // whole text goes.
        last.erase(last.find_last_not_of(" \n") + 1);
        if (!last.empty()) break;
        runs.pop_back();
    }
    text.setRuns(std::move(runs));
}

/// The frame in the colour of the gems that the piece takes.
std::string socketFrame(int gemClass) {
    // Indexed by class minus 1: class 1 takes frame 41 and class 6 frame 36. Classes outside 1 to
    // 6 share frame 36.
    constexpr int frames[] = {41, 37, 38, 40, 39, 36};
    return "res/ui/images/img_" + toText(gemClass >= 1 && gemClass <= 6 ? frames[gemClass - 1] : 36) + ".png";
}

// Returns the frame, not the gem's picture, so that an empty socket can be tapped as well.
Image& addSocket(Node& row, int gemClass, int gem) {
    constexpr Size frameSize{56, 56}, gemSize{46, 46};
    auto& frame = row.add<Image>(socketFrame(gemClass));
    frame.setName("gem_socket");
    frame.setSize(frameSize);
    if (gem != 0) {
        auto& picture = frame.add<Image>("res/item/" + toText(gem) + ".png");
        picture.setSize(gemSize);
        picture.setPosition(frameSize.center());
    }
    return frame;
}

} // namespace

void Tooltips::showMainEquipDetails(RichText& text, const Equip& piece) const {
    Runs runs;
    addHeader(runs, *piece);
    show(text, std::move(runs));
}

void Tooltips::showAssEquipDetails(RichText& text, const Equip& piece, const TooltipParts& parts) const {
    Runs runs;
    addBody(runs, text.stage(), piece, parts);
    show(text, std::move(runs));
}

void Tooltips::showEquipDetails(RichText& text, const Equip& piece, const TooltipParts& parts) const {
    Runs runs;
    addHeader(runs, *piece);
    addBody(runs, text.stage(), piece, parts);
    show(text, std::move(runs));
}

void Tooltips::addHeader(Runs& runs, const EquipRecord& piece) const {
    runs.push_back(rte(getEquipName(party_.tables, piece) + "\n", 26, starToColor(piece.star)));
    if (piece.ejob != 0)
        runs.push_back(
            rte(tr_("只有 {1} 可以装备\n", party_.tables.getJobName(piece.ejob)), 20, color::tlOrange3));
    runs.push_back(rte(tr_("装备评分 {1}", piece.score), 20, color::tlBlue2));
    if (piece.upscore() != 0) runs.push_back(rte("+" + toText(piece.upscore()), 20, color::tlPurple4));
    // Ends the score's line whether or not a bonus was added to it.
    runs.push_back(rte(" \n", 20));
}

void Tooltips::addBody(Runs& runs, Stage& stage, const Equip& piece, const TooltipParts& parts) const {
    addMainAttributes(runs, *piece, parts.enhancementPreview);
    if (!piece->pstr.empty()) runs.push_back(rte(propLines(party_.tables, piece->ptable), 20, quietColor));
    // `value_or` evaluates its argument in any case, so the party's count is made even when the
    // caller brings its own.
    if (parts.suit && piece->isSuit())
        addSuit(runs, piece->ismain, parts.suitPiecesWorn.value_or(party_.items.suitEquiped(piece->ismain)));
    if (parts.artifact && piece->isAdvEquip()) addArtifact(runs, *piece, parts.wholeBodyLevel);
    if (parts.gems && piece->sock > 0) addGems(runs, stage, piece);
}

void Tooltips::addMainAttributes(Runs& runs, const EquipRecord& piece, bool preview) const {
    const auto value = [&piece](double base) { return getRealPvalue(base, piece.uplv); };
    // What one more level of enhancement would add: the value at `uplv + 1` less the value at
    // `uplv`.
    const auto gain = [&](double base) { return toText(getRealPvalue(base, piece.uplv + 1) - value(base)); };
    const auto addLine = [&](std::string line, const std::string& gains) {
        // Two runs, because the gain has its own colour. Without a preview the second one merely
        // ends the line.
        runs.push_back(rte(std::move(line), 25, mainColor));
        runs.push_back(rte(preview ? " +" + gains + "\n" : " \n", 25, color::green));
    };
    const auto addRange = [&](const char* format, double low, double high) {
        addLine(tr_(format, value(low), value(high)), gain(low) + "-" + gain(high));
    };

    // Such a piece holds two ranges in its four values, physical in the first pair and magic in
    // the second. Other pieces show one property, or no line if it has no text.
    if (piece.hasDamageRange()) {
        addRange("物理伤害 {1}-{2}", piece.p1value, piece.p2value);
        addRange("魔法伤害 {1}-{2}", piece.p3value, piece.p4value);
    } else if (auto line = party_.tables.getPropStr(piece.p1, static_cast<double>(value(piece.p1value)));
               !line.empty()) {
        addLine(std::move(line), gain(piece.p1value));
    }
}

void Tooltips::addSuit(Runs& runs, int suit, int worn) const {
    struct Bonus {
        int pieces;
        const char* format;
        const char* column;
    };
    constexpr Bonus bonuses[] = {
        {2, "[2]物理攻击+{1}\n", "atk"}, {3, "[3]魔法攻击+{1}\n", "matk"}, {4, "[4]生命值+{1}\n", "hp"}};

    const Value* found = party_.tables.cfgTz2.lookup(suit);
    // A suit that the table lacks adds nothing, not even a title.
    if (!found) return;
    const Value& row = *found;
    runs.push_back(rte(row["tzname"].text() + tr_(",已装备{1}/5", worn) + "\n", 20, activeColor));
    // With three pieces worn, the bonuses for two and three are lit and the one for four stays
    // quiet.
    for (const auto& [pieces, format, column] : bonuses)
        runs.push_back(rte(tr_(format, row[column]), 18, worn >= pieces ? activeColor : quietColor));
}

void Tooltips::addArtifact(Runs& runs, const EquipRecord& piece, std::optional<int> wholeBodyLevel) const {
    // Two properties share one number, the first in the lowest three digits: 12034 holds 34 and
    // 12.
    const std::vector<int> ids =
        piece.isAdv2Equip() ? std::vector{piece.advp % 1000, piece.advp / 1000} : std::vector{piece.advp};
    const auto atLevel = [this](int id, int level) { return party_.tables.artifactPropStr(id, level); };

    // Pure red reads poorly on the card's dark well without a rim.
    runs.push_back(outlinedRte(tr_("{1}星神器：\n", piece.advlv), 20, color::red));
    for (const int id : ids) {
        if (const auto line = atLevel(id, piece.advlv); !line.empty())
            runs.push_back(outlinedRte(line + "\n", 20, color::red));
    }
    // Without a level for the whole body, only the artifact's own lines are shown.
    if (!wholeBodyLevel) return;

    // With a body level of 3 and 5 stars, level 3 is listed as active and level 4 as the next. At
    // 5 there is no next one, so the closing line says that the maximum is reached; at 0 only the
    // next level is listed.
    const int active = std::min(*wholeBodyLevel, piece.advlv), next = *wholeBodyLevel + 1;
    std::string lines;
    for (const int id : ids) {
        if (*wholeBodyLevel > 0) lines += tr_("{1} [全身强化+{2}激活 已激活]\n", atLevel(id, active), active);
        if (next <= piece.advlv) lines += tr_("{1} [全身强化+{2}激活 未激活]\n", atLevel(id, next), next);
    }
    if (next > piece.advlv) lines += tr_("当前星级最大值\n");
    runs.push_back(rte(lines, 18, quietColor));
}

void Tooltips::addGems(Runs& runs, Stage& stage, const Equip& piece) const {
    // All sockets go into one panel, which enters the text as a single run after the lines of the
    // gems.
    const auto row = std::make_shared<Panel>(stage);
    row->setPlacement({{Extent::Content}, {Extent::Content}});
    row->setFlow({.kind = Flow::Kind::Row, .gap = {14, 0}, .padding = {.top = 8}});
    const Callback onTap = [this, piece] {
        // Only the user's own pieces react; a partner's sockets can be seen but do nothing.
        if (piece->uid == party_.user.uid) socketTapped(piece);
    };
    for (const int gem : piece->gems()) {
        // The handler uses `this`, so it is tied to `lifetime_`. Every socket gets it, also an
        // empty one, while only a gem known to the table gets a line of text.
        addSocket(*row, piece->sock1, gem).onClick(ownedBy(lifetime_, onTap));
        const Value* known = gem == 0 ? nullptr : party_.tables.cfgGem.lookup(gem);
        if (!known) continue;
        const std::string effect =
            party_.tables.getPropStr((*known)["type"].integer(), (*known)["value"].number());
        runs.push_back(rte((*known)["name"].text() + " " + effect + "\n", 20, gemColor));
    }
    // Gives the row its size from its sockets before the text takes it in.
    row->layoutNow();
    runs.push_back({.node = row});
}

void Tooltips::showPetDetails(RichText& text, const MedalRecord& medal) const {
    const ConfigData& tables = party_.tables;
    Runs runs{rte(getPetName(tables, medal) + "\n\n", 30, color::tlOrange3)};
    if (medal.pjob != 0)
        runs.push_back(rte(tr_("只有 {1} 可以装备\n\n", tables.getJobName(medal.pjob)), 20, color::tlGrey));
    runs.push_back(rte(getPetProps(tr_, medal, party_.user.ulv) + "\n", 25, color::white));
    if (const Value* found = medal.auraid == 0 ? nullptr : tables.cfgPetBuff.lookup(medal.auraid)) {
        const Value& aura = *found;
        const double total = medal.bvalue * medal.blv;
        // The bonus grows with the medal's level. Type 1 is a plain number; others are in
        // hundredths of a percent, so 50 at level 3 makes 150 and reads +1.5%.
        const std::string value = aura["type"].integer() == 1
                                      ? formatNumbers("%+d", std::array{total})
                                      : formatNumbers("%+.1f%%", std::array{total * 0.01});
        runs.push_back(
            rte("Lv." + toText(medal.blv) + aura["bname"].text() + "\n\n" + aura["tips"].text() + value, 25,
                color::tlBlue3));
    }
    show(text, std::move(runs));
}

} // namespace ember
