/*
 * Checks the layout of the tower screens: what overlaps, what is cut and where text wraps. Each
 * test runs once per screen size, with the size handed to the client before it starts.
 */
#include "support/client_test.h"

namespace ember {
namespace {

/// The towers' screens as a player sees them on the three sizes of phone.
class TowerLook : public ClientTest, public testing::WithParamInterface<Size> {
protected:
    TowerLook() : ClientTest({.size = GetParam()}) { start("late"); }

    // Counts lines as laid out, so wrapping shows up here although the text itself stays the same.
    std::size_t linesOf(const std::string& target) { return widget(target).node->shownText()->lines.size(); }
};

TEST_P(TowerLook, TheCautionTellsTheRulesInWordsAndLeavesTheDifficultyLineInSight) {
    open("SkyTower");
    EXPECT_FALSE(shows("img_caution"));
    tap("btn_caution");
    ASSERT_TRUE(shows("img_caution"));
    const auto caution = widget("img_caution");
    // The visible part equals the whole box only when no edge of the screen cuts it.
    EXPECT_EQ(caution.inView, caution.box) << "cut at an edge";
    EXPECT_TRUE(caution.inView.intersection(widget("lbl_flood").inView).empty());
    EXPECT_TRUE(caution.inView.intersection(widget("Label_name").inView).empty());
    EXPECT_TRUE(shows("挑战须知"));
    EXPECT_THAT(problems(), IsEmpty());
    touch(caution.box.center());
    EXPECT_FALSE(shows("img_caution"));
}

TEST_P(TowerLook, TheBossStandsOnTheHallsFloor) {
    open("SkyTower");
    // The floor is the lowest 180 of the hall picture's 700 rows.
    const Rect hall = widget("img_hall").box;
    const double feet = widget("pnl_boss").box.center().y;
    // Heights count upwards from the picture's lower edge and scale with it. The bounds lie 20
    // rows inside the floor: at a height of 700 the feet must be between 20 and 160.
    EXPECT_GT(feet, hall.y + hall.height * 20 / 700);
    EXPECT_LT(feet, hall.y + hall.height * 160 / 700);
    EXPECT_GE(widget("img_hall").inView.y, hall.y) << "the floor is never cut";
}

TEST_P(TowerLook, TheStaminaTermsKeepToOneLine) {
    holdItem(75, 25);
    open("DialogBuy");
    EXPECT_EQ(text("pnl_cost#1"), "恢复黑暗之塔的体力。:25");
    EXPECT_EQ(linesOf("pnl_cost#1"), 1u);
    EXPECT_THAT(text("pnl_cost#2"), HasSubstr("探索与挑战失败都会消耗您一点体力\n"));
    // The terms end with a line break, so a third line would mean that they wrapped.
    EXPECT_EQ(linesOf("pnl_cost#2"), 2u) << "the terms, then the price";
    EXPECT_THAT(problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TowerLook, testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& size) {
                             // Gives names such as 640x960; GoogleTest accepts letters, digits and
                             // underscores here, and the names must differ.
                             return toText(size.param.width) + "x" + toText(size.param.height);
                         });

} // namespace
} // namespace ember
