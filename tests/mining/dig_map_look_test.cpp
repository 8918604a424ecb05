#include "mining_support.h"

namespace ember {
namespace {

/// The dig map as a player sees it on the three sizes of phone.
class DigMapLook : public MiningTest, public testing::WithParamInterface<Size> {
protected:
    DigMapLook() : MiningTest({.size = GetParam()}) {}

    std::vector<Rect> boxesOf(const std::string& name) {
        std::vector<Rect> boxes;
        for (const auto& each : widgets())
            if (each.name == name) boxes.push_back(each.inView);
        return boxes;
    }
};

TEST_P(DigMapLook, RockStillCoveredFillsTheMineAroundTheCellsAlreadySeen) {
    openDigMap();
    const Rect touch = widget("pnl_touch").box;
    const double below = widget("pnl_head").box.y, above = widget("btn_gem").box.top();
    // Points between the header and the buttons that show neither a cell nor rock, and rock over a cell.
    const auto sweep = [&] {
        const auto rock = boxesOf(mining::coveredName);
        int bare = 0, hidden = 0;
        for (double y = above + 10; y < below - 10; y += 30) {
            for (double x = touch.x + 10; x < touch.right() - 10; x += 30) {
                const Vec2 point{x, y};
                const auto cell = digMap().cells().cellAt(point - Vec2(touch.x, touch.y));
                const bool seen = digMap().cells().lookOf(cell).has_value();
                const bool covered =
                    std::ranges::any_of(rock, [&](const Rect& box) { return box.contains(point); });
                bare += !seen && !covered;
                hidden += seen && covered;
            }
        }
        return std::pair(bare, hidden);
    };
    EXPECT_EQ(sweep(), std::pair(0, 0));
    // Dragged deep into the mine, the rock goes with the cells and still fills the window.
    drag(touch.center(), touch.center() + Vec2(-400, 700));
    EXPECT_EQ(sweep(), std::pair(0, 0));
    const auto blocks = [](double side) { return static_cast<std::size_t>(std::ceil(side / 90)) + 3; };
    EXPECT_LE(boxesOf(mining::coveredName).size(), blocks(touch.width) * blocks(touch.height));
}

TEST_P(DigMapLook, TheCountsAreNamedAndTheDigsCountdownStandsApartFromTheCell) {
    openDigMap();
    for (const char* caption : {"矿工铲", "矿石", "铁砂"}) EXPECT_TRUE(shows(caption)) << caption;
    touch(cellPoint(50, 2));
    wait(0.2);
    const auto countdown = widget("00:01");
    EXPECT_EQ(color("00:01"), (Color{0, 191, 255}));
    EXPECT_LE(countdown.box.top(), cellPoint(50, 2).y) << "below the middle, where the content lies";
    EXPECT_THAT(problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, DigMapLook, testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& size) {
                             return toText(size.param.width) + "x" + toText(size.param.height);
                         });

} // namespace
} // namespace ember
