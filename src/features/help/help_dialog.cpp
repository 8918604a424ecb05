/*
 * Shows help in one of three forms, chosen by the route's arguments: a panel about a map object,
 * the illustrated rows of an activity, or a page of the help book. Each form first calls
 * `showBody`, which hides and empties what another form may have left, and then turns on only the
 * parts it needs.
 */
#include "features/help/help_dialog.h"

#include <array>

#include "contracts/game_parts.h"
#include "contracts/throne_world.h"
#include "model/commands.h"
#include "model/config_data.h"

namespace ember {
namespace {

constexpr const char* rowLayout = "res/ui/throne_castlewar_item.json";
constexpr Size pageFrame{640, 918}, objectFrame{580, 720};

struct ObjectPanel {
    const char* panel;
    const char* title;
};
// An object's kind is its place here counted from 1, so kind 2 opens `pnl_pao`. Changing the order
// changes which panel a kind opens.
constexpr std::array<ObjectPanel, 5> objectPanels{{{"pnl_door", "传送门帮助"},
                                                   {"pnl_pao", "炮台帮助"},
                                                   {"pnl_flag", "旗帜帮助"},
                                                   {"pnl_resflag", "资源旗帜帮助"},
                                                   {"pnl_res", "超级资源点说明"}}};

struct DescriptionRow {
    const char* picture;
    const char* text;
};
// The first four rows belong to activity kind 1 and the last three to kind 2. `showActivity` holds
// these bounds as plain indices, so a row added or removed here must be matched there.
constexpr std::array<DescriptionRow, 7> descriptionRows{{
    {"img_314.jpg", "占领其他公会的城堡并坚守60分钟，或坚守到活动结束，即可获得该城堡。"},
    {"img_315.jpg", "花费钻石激活传送门，传送门持续到活动结束，激活后全公会成员都可以通过传送门发起进攻。"},
    {"img_317.jpg", "在占领的炮台基座上放置投石车，每次发射都会击杀附近城堡中的一名敌人。"},
    {"img_318.jpg", "占领旗帜可以加快占领城堡的速度。"},
    {"img_320.jpg", "公会的玩家守住超级资源点的旗帜三分钟，即可占领该超级资源点。"},
    {"img_321.jpg", "每个成员都可以派出英雄或一名佣兵前去采集，资源储量无限，采集中的队伍不会受到攻击。"},
    {"img_322.jpg", "活动结束或旗帜被其他公会夺走时，采集者带着采集到的全部资源回家；采集者也可以随时召回。"},
}};

} // namespace

HelpDialog::HelpDialog(GameParts& game)
    : Dialog(game.kit, "res/ui/help-main.json"), game_(game), book_(game.kit.engine.resources) {
    onClick("btn_award", [this] { openCastleAward(); });
}

void HelpDialog::onShow(const route::HelpDialog& args) {
    // The page is tested first because `kind` has two meanings: without a page it picks a map
    // object, with one it picks an activity and the page text serves as the title.
    if (args.page.empty()) return showObject(args.kind, args.cellType, args.cellLevel);
    if (args.kind == 1 || args.kind == 2) return showActivity(args.page, args.kind);
    showPage(args.page);
}

// Must run before a form fills in its content, because it empties the rich text and the activity
// list whichever body is chosen.
void HelpDialog::showBody(bool page) {
    ui.node("Panel_4").setVisible(page);
    ui.node("Panel_5").setVisible(!page);
    ui.node("Panel_3").setSize(page ? pageFrame : objectFrame);
    ui.rich("rich_help").setRuns({});
    ui.node("rich_help").setVisible(false);
    ui.node("list_activity").removeAllChildren();
    ui.node("list_activity").setVisible(false);
    ui.node("btn_award").setVisible(false);
}

void HelpDialog::showObject(int kind, int cellType, int cellLevel) {
    showBody(false);
    // Visits every panel, so a kind outside 1 to 5 hides them all; the title is then emptied too.
    for (std::size_t i = 0; i < objectPanels.size(); ++i)
        ui.node(objectPanels[i].panel).setVisible(static_cast<int>(i) + 1 == kind);
    if (kind < 1 || kind > static_cast<int>(objectPanels.size())) return ui.label("lbl_title").setText("");
    ui.label("lbl_title").setText(tr(objectPanels[kind - 1].title));
    if (kind != 5) return;
    // The table's keys are the cell type less 12: cell type 13 reads entry 1.
    const auto table = game_.tables.cfgWCollect.find(cellType - 12);
    const Value* row = table == game_.tables.cfgWCollect.end() ? nullptr : table->second.lookup(cellLevel);
    // A missing type or level counts as speed 0, which still gives 36000 an hour. A speed of 20000
    // gives (0.5 + 1) × 36000 = 54000.
    const double speed = superPointSpeed(row ? (*row)["speed"].number() : 0);
    ui.label("lbl_speed").setText(tr("3、超级资源点采集速度为：{1}/小时", Value(speed).text()));
}

void HelpDialog::showActivity(const std::string& title, int kind) {
    showBody(true);
    ui.label("lbl_title").setText(title);
    ui.node("list_activity").setVisible(true);
    ui.node("btn_award").setVisible(kind == 1);
    // `last` is exclusive: kind 1 adds rows 0 to 3, kind 2 rows 4 to 6.
    const int first = kind == 1 ? 0 : 4, last = kind == 1 ? 4 : 7;
    for (int row = first; row < last; ++row) addRow(row);
    ui.scroll("scv_help").scrollToTop();
}

void HelpDialog::addRow(int row) {
    const auto part = kit.engine.layouts.load(rowLayout);
    ui.node("list_activity").attach(part);
    // Names are looked up inside this one row, since every row repeats the same widget names.
    const Ui item(part);
    item.image("item_img").setPicture(std::string("res/ui/images2/") + descriptionRows[row].picture);
    item.label("lbl_desc").setText(tr(descriptionRows[row].text));
}

void HelpDialog::showPage(const std::string& name) {
    showBody(true);
    ui.label("lbl_title").setText(tr("游戏帮助"));
    ui.node("rich_help").setVisible(true);
    // The platform's name goes along as the channel, which can select another form of the main
    // page.
    ui.rich("rich_help").setRuns(book_.page(name, kit.session.platformName));
    ui.scroll("scv_help").scrollToTop();
}

void HelpDialog::openCastleAward() {
    // The award dialog needs the server's level, so it opens from the reply and not from the
    // click.
    requestAlert<ServerLevel>({}, [this](const ServerLevel& server) {
        showDialog(route::ThroneCastleAward{.averageLevel = server.level});
    });
}

} // namespace ember
