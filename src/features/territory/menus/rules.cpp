/*
 * Holds the rules of the cell menus as plain functions of a cell, the viewer and the facts asked
 * about the cell, without drawing or requests. menuKindOf sorts a cell into a kind, and buttonsOf
 * hands that kind to the function that lists its buttons with caption, action, place and picture.
 * The rest works out prices, stocks, offsets and march targets. Since nothing is stored here, the
 * same input gives the same answer, and the facts must be known before the buttons are asked for.
 */
#include "features/territory/menus/rules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ember::territory {
namespace {

// Places are shares of the frame's width and height, counted from its lower left corner: these are
// the middles of three edges.
constexpr Vec2 left{0, 0.5}, right{1, 0.5}, top{0.5, 1};
/// Where the top button and a fourth stand when there are four.
constexpr Vec2 fourthTop{0.75, 0.9}, fourth{0.25, 0.9};

/// A cell's width and height on the screen, in points.
constexpr double cellWidth = 381.6, cellHeight = 190.8;

/// One picture per caption, but for the two where the menu decides.
struct CaptionPicture {
    std::string_view caption;
    std::string_view picture;
};
// The caption is the key, so changing one in a button function means changing it here too.
constexpr std::array pictures{
    CaptionPicture{"说明", "res/ui/button2/btn_121.png"},
    CaptionPicture{"特权", "res/ui/button2/btn_115.png"},
    CaptionPicture{"查看", "res/ui/button2/btn_95.png"},
    CaptionPicture{"击杀记录", "res/ui/button2/btn_117.png"},
    CaptionPicture{"膜拜记录", "res/ui/button2/btn_117.png"},
    CaptionPicture{"驻守", "res/ui/button2/btn_96.png"},
    CaptionPicture{"安放投石机", "res/ui/button2/btn_122.png"},
    CaptionPicture{"侦查", "res/ui/button2/btn_84.png"},
    CaptionPicture{"观战", "res/ui/button2/btn_84.png"},
    CaptionPicture{"查看采集状态", "res/ui/button2/btn_84.png"},
    CaptionPicture{"激活", "res/ui/button2/btn_123.png"},
    CaptionPicture{"占领", "res/ui/button2/btn_85.png"},
    CaptionPicture{"采集", "res/ui/button2/btn_109.png"},
    CaptionPicture{"挖掘", "res/ui/button2/btn_109.png"},
    CaptionPicture{"攻打", "res/ui/button2/btn_86.png"},
    CaptionPicture{"召回", "res/ui/button2/btn_114.png"},
    CaptionPicture{"状态", "res/ui/button2/btn_83.png"},
    CaptionPicture{"科技", "res/ui/button2/btn_93.png"},
    CaptionPicture{"迁移", "res/ui/button2/btn_118.png"},
    CaptionPicture{"拆除", "res/ui/button2/btn_118.png"},
    CaptionPicture{"膜拜", "res/ui/button2/btn_116.png"},
};
constexpr std::string_view moveToEmpty = "res/ui/button2/btn_87.png",
                           viewOwnCell = "res/ui/button2/btn_84.png";

// A caption without a row in the table gets an empty picture. Some callers replace the picture or
// the place afterwards.
MenuButton button(std::string_view caption, MenuAction action, Vec2 at, int helpKind = 0) {
    std::string_view shown;
    for (const auto& [name, path] : pictures)
        if (name == caption) shown = path;
    return {caption, action, at, shown, helpKind};
}

using Buttons = std::vector<MenuButton>;

/// A fourth button moves the top one aside.
void addFourth(Buttons& buttons, MenuButton extra) {
    // An exact comparison will do, because the places are copies of the same constants. A button
    // set anywhere else stays where it is.
    for (auto& shown : buttons)
        if (shown.at == top) shown.at = fourthTop;
    // Overrides whatever place the caller gave, which is why callers pass an empty one.
    extra.at = fourth;
    buttons.push_back(extra);
}

Buttons emptyCell(const WorldCell& cell, const Viewer& viewer) {
    // A treasure belongs to one player. Anyone else gets the menu of empty ground, with the move
    // alone.
    if (cell.type == cell::treasure && cell.uid == viewer.uid) {
        auto move = button("迁移", MenuAction::MoveHome, left);
        // The caption is shared with the statue's move, which keeps the picture of the table, so
        // the one for empty ground is set by hand.
        move.picture = moveToEmpty;
        return {move, button("挖掘", MenuAction::Dig, right)};
    }
    auto move = button("迁移", MenuAction::MoveHome, top);
    move.picture = moveToEmpty;
    return {move};
}

// The log is offered in every mode. It takes the top when it stands alone and the left when a
// second button joins it.
Buttons statueCell(const WorldCell& cell, const Viewer& viewer) {
    const int mode = statueMode(cell, viewer);
    if (mode == 4) return {button("膜拜记录", MenuAction::WorshipLog, top)};
    Buttons buttons{button("膜拜记录", MenuAction::WorshipLog, left)};
    if (mode == 1) buttons.push_back(button("迁移", MenuAction::MoveStatue, right));
    if (mode == 2) buttons.push_back(button("膜拜", MenuAction::Worship, right));
    if (mode == 3) buttons.push_back(button("拆除", MenuAction::RemoveStatue, right));
    return buttons;
}

Buttons flagCell(const CellFacts& facts) {
    Buttons buttons{button("说明", MenuAction::Help, left, 3)};
    if (facts.enemy) {
        buttons.push_back(button("侦查", MenuAction::Scout, right));
        buttons.push_back(button("占领", MenuAction::Occupy, top));
    } else {
        buttons.push_back(button("查看", MenuAction::Scout, right));
        buttons.push_back(button("驻守", MenuAction::Guard, top));
    }
    if (facts.canWatch) addFourth(buttons, button("观战", MenuAction::Watch, {}));
    return buttons;
}

Buttons catapultBase(const WorldCell& cell, const Viewer& viewer, const CellFacts& facts) {
    // Level 0 is a base without a catapult. It has no kills to list, so it offers the help
    // instead.
    const bool emptyBase = cell.level == 0;
    Buttons buttons{
        emptyBase ? button("说明", MenuAction::Help, left, 2) : button("击杀记录", MenuAction::KillLog, left),
        button(facts.enemy ? "侦查" : "查看", MenuAction::Scout, right),
        facts.enemy ? button("占领", MenuAction::Occupy, top) : button("驻守", MenuAction::Guard, top)};
    // A catapult can be placed on an empty base of the player's own guild while castleClubOwn is
    // not set, and just by a leader or deputy.
    if (!facts.castleClubOwn && viewer.isOwnClub(cell.cid) && emptyBase) {
        if (!viewer.leadsOrDeputises()) return buttons;
        // The list above puts the top button last, so back() finds it. It must be moved before
        // anything is added, as a growing vector may leave this reference dangling.
        auto& upper = buttons.back();
        if (facts.canWatch) {
            // With five buttons the upper two stand at 0.17 and 0.83, which leaves the top to
            // watching.
            upper.at = {0.83, 0.85};
            buttons.push_back(button("安放投石机", MenuAction::PlaceCatapult, {0.17, 0.85}));
            buttons.push_back(button("观战", MenuAction::Watch, top));
        } else {
            addFourth(buttons, button("安放投石机", MenuAction::PlaceCatapult, {}));
        }
    } else if (facts.canWatch) {
        addFourth(buttons, button("观战", MenuAction::Watch, {}));
    }
    return buttons;
}

Buttons gatewayCell(const WorldCell& cell, const Viewer& viewer) {
    // Activation is offered for a gateway that is not the player's guild's and still at level 0.
    // Otherwise the help stands alone at the top.
    if (!viewer.isOwnClub(cell.cid) && cell.level == 0)
        return {button("说明", MenuAction::Help, left, 1),
                button("激活", MenuAction::ActivateGateway, right)};
    return {button("说明", MenuAction::Help, top, 1)};
}

Buttons superPoint(const WorldCell& cell, const Viewer& viewer) {
    Buttons buttons{button("说明", MenuAction::Help, left, 5),
                    button("查看采集状态", MenuAction::CollectState, right)};
    if (viewer.isOwnClub(cell.cid)) buttons.push_back(button("采集", MenuAction::CollectSuper, top));
    return buttons;
}

Buttons resourceFlag(const CellFacts& facts) {
    // Here `enemy` says that the flag is not the player's guild's.
    if (!facts.enemy)
        return {button("说明", MenuAction::Help, left, 4), button("查看", MenuAction::Scout, right),
                button("驻守", MenuAction::Guard, top)};
    return {button("说明", MenuAction::Help, left, 4), button("侦查", MenuAction::Scout, right),
            button("占领", MenuAction::Occupy, top)};
}

Buttons castleCell(const WorldCell& cell, const Viewer& viewer, const CellFacts& facts) {
    // Either sign is enough: the castle was taken by the player's guild, or the cell carries its
    // id. The captions follow from this, while the actions are the same for both sides.
    const bool own = facts.takenByOwnClub || viewer.isOwnClub(cell.cid);
    Buttons buttons{button(own ? "查看" : "侦查", MenuAction::CastleScout, left),
                    button(own ? "驻守" : "攻打", MenuAction::CastleMarch, right),
                    button("特权", MenuAction::Privilege, top)};
    if (facts.canWatch) addFourth(buttons, button("观战", MenuAction::Watch, {}));
    return buttons;
}

Buttons ownCell(const WorldCell& cell, const Viewer& viewer) {
    auto view = button("查看", MenuAction::ViewOwn, top);
    view.picture = viewOwnCell;
    // A cell of a guild mate can be viewed, but just the player's own can be recalled from.
    if (cell.uid != viewer.uid) return {view};
    view.at = left;
    return {view, button("召回", MenuAction::Recall, right)};
}

Buttons enemyCell(const WorldCell& cell) {
    // Scouting is offered for every enemy cell. One that is neither a home nor a field gets no
    // second button.
    Buttons buttons{button("侦查", MenuAction::ScoutEnemy, left)};
    if (cell.type == cell::home) buttons.push_back(button("攻打", MenuAction::AttackHome, right));
    if (cell.isField()) buttons.push_back(button("占领", MenuAction::OccupyField, right));
    return buttons;
}

} // namespace

// The order of the tests matters. Objects known by their type come before the test for uid 0;
// otherwise a flag or castle without a player's id would be taken for a free field.
MenuKind menuKindOf(const WorldCell& cell, const Viewer& viewer) {
    if (cell.type == cell::empty || cell.type == cell::treasure) return MenuKind::Empty;
    if (cell.type == cell::statue) return MenuKind::Statue;
    // The player's home is known by its place, not by its type or uid.
    if (cell.pos() == viewer.home) return MenuKind::Home;
    switch (cell.type) {
    case cell::boss: return MenuKind::Boss;
    case cell::flag: return MenuKind::Flag;
    case cell::catapult: return MenuKind::CatapultBase;
    case cell::gateway: return MenuKind::Gateway;
    case cell::resourceFlag: return MenuKind::ResourceFlag;
    default: break;
    }
    // Relies on the super point types being numbered without a gap or a stranger between superFood
    // and superIron.
    if (cell.type >= cell::superFood && cell.type <= cell::superIron) return MenuKind::SuperPoint;
    if (cell.isCastle()) return MenuKind::Castle;
    if (cell.uid == 0) return MenuKind::FreeField;
    // Fields and homes of guild mates count as own. Any other type must carry the player's own
    // uid.
    const bool clubCell = (cell.isField() || cell.type == cell::home) && viewer.isOwnClub(cell.cid);
    if (clubCell || cell.uid == viewer.uid) return MenuKind::Own;
    return MenuKind::Enemy;
}

std::vector<MenuButton> buttonsOf(MenuKind kind, const WorldCell& cell, const Viewer& viewer,
                                  const CellFacts& facts) {
    switch (kind) {
    case MenuKind::Empty: return emptyCell(cell, viewer);
    case MenuKind::Statue: return statueCell(cell, viewer);
    case MenuKind::Home:
        return {button("状态", MenuAction::HomeState, left), button("科技", MenuAction::Science, right)};
    // A boss has no buttons here, so an empty list is a valid answer and not a failure.
    case MenuKind::Boss: return {};
    case MenuKind::Flag: return flagCell(facts);
    case MenuKind::CatapultBase: return catapultBase(cell, viewer, facts);
    case MenuKind::Gateway: return gatewayCell(cell, viewer);
    case MenuKind::SuperPoint: return superPoint(cell, viewer);
    case MenuKind::ResourceFlag: return resourceFlag(facts);
    case MenuKind::Castle: return castleCell(cell, viewer, facts);
    case MenuKind::FreeField: return {button("采集", MenuAction::Collect, top)};
    case MenuKind::Own: return ownCell(cell, viewer);
    case MenuKind::Enemy: return enemyCell(cell);
    }
    return {};
}

// Gives 1 for moving, 2 for worship, 3 for removal and 4 for the log alone. Say guild 9 built the
// statue. While cid is 9 too, its leader gets 1, leaders of other guilds get 4, and whoever leads
// none gets 2. Once cid is 7, the leader of guild 7 gets 3 and everyone else 4.
int statueMode(const WorldCell& cell, const Viewer& viewer) {
    if (cell.cid != cell.buildcid) return viewer.isOwnClub(cell.cid) && viewer.leads() ? 3 : 4;
    if (viewer.isOwnClub(cell.buildcid) && viewer.leads()) return 1;
    return viewer.leads() ? 4 : 2;
}

Amount scoutPrice(int scouts) {
    struct Step {
        int from;
        Amount food;
    };
    // Must run from the highest step down, as the first one reached decides: 27 scouts pass over
    // 50 and 30 and cost 1000 food. Below 5 scouts the price is 0.
    constexpr std::array steps{Step{50, 5000}, Step{30, 2000}, Step{25, 1000}, Step{20, 500},
                               Step{15, 300},  Step{10, 200},  Step{5, 100}};
    for (const auto& step : steps)
        if (scouts >= step.from) return step.food;
    return 0;
}

bool isEnemyObject(Amount getcid, Amount cid, const Viewer& viewer) {
    // A getcid other than 0 outweighs cid. For a player of guild 12, getcid 0 with cid 12 is no
    // enemy, but getcid 15 with cid 12 is one.
    if (getcid == 0) return cid != viewer.clubid;
    return getcid != viewer.clubid;
}

bool isOwnResourceFlag(Amount getcid, Amount cid, const Viewer& viewer) {
    // Needed because a clubid of 0 would match the getcid of 0 of a flag that nobody has taken.
    if (!viewer.inClub()) return false;
    return (getcid == 0 && cid == viewer.clubid) || getcid == viewer.clubid;
}

double stockShown(Amount store, Amount cascid, std::optional<int> castleLevel) {
    // A cell with a cascid and a known castle level shows more: at level 3 the factor is 1.8, so
    // 1000 shows as 1800. If either is missing, the stock is shown as it is.
    const double factor = cascid != 0 && castleLevel ? *castleLevel * 0.2 + 1.2 : 1;
    return static_cast<double>(store) * factor;
}

Vec2 frameOffset(const WorldCell& cell) {
    if (cell.type == cell::castle) return {cellWidth / 2, 0};
    if (cell.type == cell::castlePart) {
        const CellPos anchor = cell.castleAnchor();
        const int dx = anchor.x - cell.x, dy = anchor.y - cell.y;
        // Makes up for the distance between the tapped part and the anchor. With no distance it
        // gives 190.8, 0, the same as for the castle cell above; a part one step further in x
        // gives 0, 95.4.
        return {(dx + dy) * cellHeight + cellHeight, (dy - dx) * cellHeight / 2};
    }
    if (cell.type == cell::resourceFlag) return {-0.1 * cellWidth, 20};
    return {};
}

CellPos statueBlockAnchor(CellPos statue) {
    // Blocks are 8 cells wide and begin at 1: 1 to 8 give 4, and 9 to 16 give 12. The division is
    // done in doubles and floored, so values below 1 go to the block before; whole-number division
    // would round them towards 0.
    const auto block = [](int v) { return static_cast<int>(std::floor((v - 1) / 8.0)) * 8 + 4; };
    return {block(statue.x), block(statue.y)};
}

MovePayment movePaymentOf(bool inOwnTerritory, double freemoveleft, Amount tokens) {
    // freemoveleft is the wait that remains, so a free move needs it to be 0 or less, and the
    // target in the guild's territory. If either fails, a token is used before diamonds.
    if (inOwnTerritory && freemoveleft <= 0) return MovePayment::Free;
    return tokens > 0 ? MovePayment::Token : MovePayment::Diamonds;
}

int homePicture(int manorLv) {
    // There are five pictures. A level of 0 takes the first, and levels above 5 share the last.
    return std::clamp(manorLv, 1, 5);
}

double homePictureRaise(int picture) {
    constexpr std::array raises{25.0, 28.0, 38.0, 45.0, 45.0};
    // Passing the number through homePicture again keeps the index within 0 to 4, so at() cannot
    // throw. Picture 3 is raised by 38.
    return raises.at(static_cast<std::size_t>(homePicture(picture) - 1));
}

// Launcher asks the player first for these kinds. A new kind of attack that ends the protection
// must be added here, or its march goes ahead without the question.
bool endsProtection(std::string_view kind) {
    return kind == "attackClub" || kind == "attackM" || kind == "attackS" || kind == "attackSFlag";
}

Vec2 marchTarget(const WorldCell& cell) {
    if (!cell.isCastle()) return {cell.x, cell.y};
    const auto anchor = cell.castleAnchor();
    // A march to any part of a castle aims at the same point, half a cell past the anchor both
    // ways: anchor 10, 20 gives 10.5, 20.5.
    return {anchor.x + 0.5, anchor.y + 0.5};
}

} // namespace ember::territory
