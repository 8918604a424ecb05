/*
 * Opens the help of map objects from their menus, and that of two world activities from the
 * activity list. The parameterised test puts one object next to the home cell, scripts the queries
 * of its menu where it has some, and follows the menu to the help dialog.
 */
#include "contracts/throne_world.h"
#include "territory/menus/mapmenus_fixture.h"

namespace ember {
namespace {

// The scripted garrison replies name the same 999, so the cell and its answers agree on the owner.
constexpr Amount otherClub = 999;

using MapObjectHelp = MapMenus;

struct MapObject {
    int type;
    // A piece of JSON appended to the cell's club fields, hence its leading comma; it is empty
    // where the kind needs nothing more.
    const char* more;
    const char* title;
    const char* panel;
};

class ObjectHelp : public MapMenus, public testing::WithParamInterface<MapObject> {};

TEST_P(ObjectHelp, TheObjectsMenuExplainsItsKind) {
    const auto& [type, more, title, panel] = GetParam();
    openMap(cellAt(homeX + 1, homeY - 1, type, club(otherClub) + more));
    // The sandbox's world has no such object here: the menus' queries are answered for it.
    const std::string garrison = R"([1,{"getcid":999,"cid":999},{"cid":0}])";
    // The replies have to be queued before the tap on the cell, which sets off the menu's queries.
    if (type == 10 || type == 11) replyWith("getPaiTaiInfo", garrison);
    if (type == 16) replyWith("getHDQiZhiInfo", garrison);
    if (type == 10 || type == 11) replyWith("getIsGuanZhan", "[1,[]]");
    // Counted from the home cell, so this is the cell that openMap was given.
    tapCell(1, -1);
    tap("说明");
    ASSERT_TRUE(isOpen("HelpDialog"));
    EXPECT_EQ(text("lbl_title"), title);
    EXPECT_TRUE(shows(panel));
    EXPECT_FALSE(shows("scv_help"));
    if (type == 14) {
        EXPECT_THAT(text("lbl_speed"), HasSubstr("3、超级资源点采集速度为："));
    }
    forgiveDiamondIcon();
}

// The type number names each case, as in Type12. Names within a suite must be unique, so a type
// can stand in this list once.
INSTANTIATE_TEST_SUITE_P(Kinds, ObjectHelp,
                         testing::Values(MapObject{12, ",\"level\":0", "传送门帮助", "pnl_door"},
                                         MapObject{11, ",\"level\":0", "炮台帮助", "pnl_pao"},
                                         MapObject{10, "", "旗帜帮助", "pnl_flag"},
                                         MapObject{16, "", "资源旗帜帮助", "pnl_resflag"},
                                         MapObject{14, ",\"level\":1", "超级资源点说明", "pnl_res"}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST_F(MapObjectHelp, TheWorldActivitiesDescribeTheCastleWarAndTheSuperPoints) {
    openMap();
    open("ThroneWorldActivity");
    tap("btn_go#1");
    ASSERT_TRUE(isOpen("HelpDialog"));
    EXPECT_EQ(text("lbl_title"), "城堡攻防战");
    EXPECT_TRUE(shows("查看奖励"));
    EXPECT_THAT(picture("item_img#4"), HasSubstr("img_318.jpg"));
    EXPECT_FALSE(shows("item_img#5"));
    tap("查看奖励");
    EXPECT_TRUE(isOpen("ThroneCastleAward"));
    kit().dialogs.closeDialog("ThroneCastleAward");
    tap("btn_close");

    tap("btn_go#3");
    EXPECT_EQ(text("lbl_title"), "超级资源点");
    // The same dialog has just shown this button for the castle war, so the new mode has to hide
    // it.
    EXPECT_FALSE(shows("查看奖励"));
    EXPECT_THAT(picture("item_img#1"), HasSubstr("img_320.jpg"));
    EXPECT_THAT(picture("item_img#3"), HasSubstr("img_322.jpg"));
    forgiveDiamondIcon();
}

} // namespace
} // namespace ember
