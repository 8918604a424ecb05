#include "engine/base/areas.h"
#include "engine/scene/sprite.h"
#include "support/engine_test.h"

namespace ember {
namespace {

double extent(const Rect& r) {
    return r.width * r.height;
}

/// Whether the areas lie apart and cover at least `wanted`, each point of it.
void expectApartAndCovering(const std::vector<Rect>& areas, const std::vector<Rect>& wanted) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j)
            EXPECT_TRUE(areas[i].intersection(areas[j]).empty()) << i << " meets " << j;
    }
    for (const Rect& each : wanted) {
        double covered = 0;
        for (const Rect& area : areas) covered += extent(area.intersection(each));
        EXPECT_DOUBLE_EQ(covered, extent(each));
    }
}

TEST(Areas, StayApartWithoutRunningIntoTheirUnion) {
    struct Case {
        const char* what;
        std::vector<Rect> added;
        std::size_t count;
        double most; // of the whole extent that the areas cover
    };
    const Rect light{110, 466, 360, 420}, glint{-202, 710, 1252, 36};
    const Case cases[] = {
        {"scattered ones stay as they are", {{0, 0, 10, 10}, {100, 0, 10, 10}, {0, 100, 10, 10}}, 3, 300},
        {"a long one across a large one leaves out what they share",
         {light, glint},
         3,
         extent(light) + extent(glint) - 360 * 36},
        {"the large one after the long one cuts nothing out of it",
         {glint, light},
         3,
         extent(light) + extent(glint) - 360 * 36},
        {"one within another adds nothing", {light, {200, 500, 20, 20}}, 1, extent(light)},
        {"one that holds another takes its place", {{200, 500, 20, 20}, light}, 1, extent(light)},
        {"two that their union fills well become one", {{0, 0, 100, 100}, {4, 3, 100, 100}}, 1, 104 * 103},
        {"two that touch stay two", {{0, 0, 100, 10}, {0, 10, 10, 100}}, 2, 2000},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<Rect> areas;
        for (const Rect& added : each.added) addApart(areas, added);
        EXPECT_EQ(areas.size(), each.count);
        double covered = 0;
        for (const Rect& area : areas) covered += extent(area);
        EXPECT_DOUBLE_EQ(covered, each.most);
        expectApartAndCovering(areas, each.added);
    }
}

TEST(Areas, PastTheMostANewOneJoinsTheOneThatItGrowsLeast) {
    std::vector<Rect> areas;
    for (int i = 0; i < 4; ++i) addApart(areas, {i * 100.0, 0, 10, 10}, joinedWaste, 4);
    addApart(areas, {212, 0, 10, 10}, joinedWaste, 4);
    EXPECT_EQ(areas.size(), 4);
    expectApartAndCovering(areas, {{200, 0, 22, 10}, {0, 0, 10, 10}, {300, 0, 10, 10}});
}

/// Found by a long walk, which then hung in one frame: at fractions, a piece met an old area by a sliver that
/// rounding left, and cutting the sliver out of it gave the same piece again.
TEST(Areas, CutAtFractionsEndAndCoverWhatWasAdded) {
    std::vector<Rect> areas;
    const std::vector<Rect> added = {
        {-17.388217300149911, 31.488053064712101, 205.35411422578488, 185.22913090837045},
        {90.453577936967974, 536.76852263630258, 332.29509591689623, 215.85642244303074},
        {-17.388217300149911, 216.71718397308254, 498.356660089012, 283.20219769142022},
        {480.96844278886209, 216.71718397308254, 177.05417364665578, 126.66643090687606},
        {262.26920392056769, 73.190347413482883, 395.75341251495018, 143.52683655959964},
        {388.76672234357034, 64.980078760170485, 57.863973958924632, 237.00554833242188},
    };
    for (const Rect& each : added) addApart(areas, each);
    expectApartAndCovering(areas, added);
}

class Frames : public EngineTest {};

/// A fading glow and a strip of glints across it, as the home's scenery has them: each frame draws them
/// apart, not the rectangle that holds both, and looks as if the whole of it had been drawn.
TEST_F(Frames, AStripAcrossALargeFadeDrawsApartAndAsIfAllWereDrawn) {
    scene.add<Sprite>("res/ui/theme/backdrop.jpg").setAnchor({});
    auto& glow = scene.add<Sprite>("res/ui/theme/parchment.png");
    glow.setBlend(Blend::Additive);
    glow.setScale(2.2);
    glow.setPosition({250, 600});
    glow.run(act::forever(act::sequence({act::fadeTo(1, 0.3), act::fadeIn(1)})));
    auto& strip = scene.add<Sprite>("res/ui/theme/bar_gold.png");
    strip.setScale({14, 1}); // across the window
    strip.setPosition({320, 600});
    strip.run(act::forever(act::sequence({act::fadeTo(0.7, 0.2), act::fadeIn(0.7)})));
    engine().draw();

    const Rect both = glow.worldBox().united(strip.worldBox());
    for (int frame = 0; frame < 30; ++frame) {
        wait(frameTime);
        const auto stale = stage.staleAreas();
        ASSERT_TRUE(stale.has_value());
        double covered = 0;
        for (const Rect& each : *stale) covered += extent(each);
        EXPECT_LT(covered, extent(both) * 0.9) << frame;
        engine().draw();
    }
    expectPartlyAsWhole();
}

/// A spray of rays that fades, as the home's light does, whatever its node makes of it: each frame draws only
/// around the rays, not the clear gaps of its picture between them, and looks as if all had been drawn.
TEST_F(Frames, AFadingPictureDrawsOnlyWhereItIsNotClear) {
    struct Case {
        const char* what;
        Vec2 scale;
        double rotation;
        bool flipped;
    };
    const Case cases[] = {
        {"as it is", {1, 1}, 0, false},
        {"mirrored", {1, 1}, 0, true},
        {"stretched", {1.7, 0.8}, 0, false},
        {"turned", {1, 1}, 30, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        scene.removeAllChildren();
        scene.add<Sprite>("res/ui/theme/backdrop.jpg").setAnchor({});
        auto& light = scene.add<Sprite>("res/effects/background_Shoot_the_light0.png");
        light.setBlend(Blend::Additive);
        light.setPosition({300, 560});
        light.setScale(each.scale);
        light.setRotation(each.rotation);
        light.setFlipped(each.flipped);
        light.run(act::forever(act::sequence({act::fadeTo(1, 0.3), act::fadeIn(1)})));
        stage.requestDrawing();
        engine().draw();
        for (int frame = 0; frame < 20; ++frame) {
            wait(frameTime);
            const auto stale = stage.staleAreas();
            ASSERT_TRUE(stale.has_value());
            double covered = 0;
            for (const Rect& area : *stale) covered += extent(area.intersection(light.worldBox()));
            EXPECT_LT(covered, extent(light.worldBox()) * 0.75) << frame;
            engine().draw();
        }
        expectPartlyAsWhole();
    }
}

} // namespace
} // namespace ember
