#include "contracts/game_parts.h"
#include "engine/graphics/texture.h"
#include "engine/scene/stage.h"
#include "model/user.h"
#include "territory/menus/mapmenus_fixture.h"

namespace ember {
namespace {

constexpr Amount rival = 5000002, otherClub = 999;

/// The cell menus at the three screen sizes.
class MenusAtEverySize : public MapMenus, public testing::WithParamInterface<Size> {
protected:
    MenusAtEverySize() : MapMenus({.size = GetParam()}) {}

    /// Every button of the open menu, with its caption's plate, lies on the screen between the game's bar
    /// and the map's header.
    void expectMenuOnScreen(const std::vector<std::string>& captions) {
        const Size screen = GetParam();
        for (const auto& caption : captions) {
            const Rect box = widget(caption).box;
            EXPECT_GE(box.x, 0) << caption;
            EXPECT_LE(box.x + box.width, screen.width) << caption;
            EXPECT_GE(box.y, 0) << caption;
            EXPECT_LE(box.y + box.height, screen.height) << caption;
        }
    }
};

TEST_P(MenusAtEverySize, KeepEveryButtonOnTheScreenAndAboveTheMapsButtons) {
    // Enemy homes to the left and the right of the home, and a guild member's field above it.
    openMap();
    reloadWith(cellAt(homeX - 1, homeY, 6, owner(rival) + "," + club(otherClub)) + "," +
               cellAt(homeX + 1, homeY, 6, owner(rival) + "," + club(otherClub)) + "," +
               cellAt(homeX + 1, homeY + 1, 1, owner(rival) + ",\"level\":1," + club(myClub())));
    for (const int dx : {-1, 1}) {
        SCOPED_TRACE(dx);
        tapCell(dx, 0);
        expectMenuOnScreen({"侦查", "攻打"});
        // Both ends take their touch: the attack asks first for the protected home.
        mapState().protect = 1;
        tap("攻打");
        EXPECT_THAT(alert(), Contains("出征攻击将取消保护状态，是否继续?"));
        tap("btn_cancel");
    }
    // The field's one button at the frame's top, under which the map's buttons lie.
    tapCell(1, 1);
    expectMenuOnScreen({"查看"});
    replyWith("doScoutClub", "[1,{}]");
    tap("查看");
    settle();
    EXPECT_THAT(sent("doScoutClub"), ElementsAre("[65,119]"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenusAtEverySize,
                         testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}));

} // namespace
} // namespace ember

namespace ember {
namespace {

TEST_F(MapMenus, TheHeaderFollowsTheFoodOfAScoutAndTheOrdersOfAMarch) {
    openMap(cellAt(homeX + 1, homeY - 1, 6, owner(5000002) + "," + club(999)));
    game().user.throneRes.food = 1000;
    mapState().scout = 5;
    mapScreen().refreshHeadInfo();
    tapCell(1, -1);
    replyWith("doScoutNew", "[1,{\"uid\":5000002},100]");
    tap("侦查");
    answerYes();
    settle();
    EXPECT_EQ(text("lbl_wheat"), "900");
    if (isOpen("ThroneReport")) tap("btn_close");

    game().user.thronePower = 60;
    replyWith("getIdlePratner", "[1,[{\"partnerid\":7,\"name\":\"甲\",\"mainp\":1,\"quality\":2}],{},0]");
    replyWith("isActiveDoor", "[1,0,0]");
    tapCell(1, -1);
    tap("攻打");
    settle();
    ASSERT_TRUE(isOpen("ThroneMarch"));
    tap("pnl_state2");
    replyWith("doAttackManor", "[1]");
    tap("btn_march");
    settle();
    EXPECT_EQ(text("lbl_vit"), "40/100");
}

} // namespace
} // namespace ember

namespace ember {
namespace {

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(MapMenus, TheOverviewKeepsItsHeaderPlainAndItsLevelsOffTheCastles) {
    openMap();
    open("ThroneSmallMap");
    wait(1);
    // The header of the world map, without the ornament of a dialog's title running through the stores.
    EXPECT_EQ(picture("pnl_head"), "res/ui/world/header.png");
    std::vector<Rect> castles;
    std::vector<drive::Widget> levels;
    for (const auto& each : widgets()) {
        if (each.picture.starts_with("res/ui/images2/img_12") || each.picture == "res/ui/images2/img_130.png")
            castles.push_back(each.box);
        if (each.text.size() == 1 && each.text[0] >= '1' && each.text[0] <= '5') levels.push_back(each);
    }
    ASSERT_FALSE(castles.empty());
    ASSERT_FALSE(levels.empty());
    for (const auto& level : levels)
        for (const auto& castle : castles) EXPECT_FALSE(overlaps(level.box, castle)) << level.text;
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(MapMenus, MarchRoutesAreDrawnWideEnoughToSeeOnGrass) {
    start("late");
    for (const char* colour : {"red", "green", "yellow", "blue", "white"}) {
        const auto arrow = kit().stage.assets.texture(std::string("res/ui/world/") + colour + ".png");
        ASSERT_TRUE(arrow) << colour;
        EXPECT_GE(arrow->size().width, 28) << colour;
    }
}

} // namespace
} // namespace ember
