#include "engine/engine.h"
#include "engine/graphics/painter.h"
#include "engine/scene/action.h"
#include "engine/scene/sprite.h"
#include "support/engine_test.h"

namespace ember {
namespace {

/// Pictures that the painter turns or blends by hand on the software renderer, against the renderer's own
/// drawing of the very calls that it was asked for.
class ByHandDrawing : public EngineTest {
protected:
    /// A whole frame through the engine, and what the calls that it wrote down draw through the renderer
    /// alone. The frame begins with an opaque backdrop, so what lay there before does not matter.
    std::pair<std::vector<Color>, std::vector<Color>> drawnBothWays() {
        std::vector<DrawnCopy> calls;
        engine().drawnCopies = &calls;
        stage.requestDrawing();
        engine().draw();
        engine().drawnCopies = nullptr;
        const std::vector<Color> engineDrew = display().colors();
        drawAsRecorded(display().renderer(), calls);
        return {engineDrew, display().colors()};
    }
};

/// The most that a channel of one differs from the other's, and how many pixels differ at all.
std::pair<int, int> differences(const std::vector<Color>& one, const std::vector<Color>& other) {
    int most = 0, count = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
        if (one[i] == other[i]) continue;
        ++count;
        for (const auto channel : {&Color::r, &Color::g, &Color::b})
            most = std::max(most, std::abs(one[i].*channel - other[i].*channel));
    }
    return {most, count};
}

TEST_F(ByHandDrawing, LooksAsTheRendererDrawsItWithinAStepOfEachChannel) {
    struct Case {
        const char* what;
        const char* picture;
        Blend blend;
        double angle;
        double opacity;
        Color tint;
        bool flipped;
        Vec2 at;
        /// Beneath it, so that an additive picture reaches white.
        bool overBright = false;
    };
    const char* const light = "res/effects/background_Shoot_the_light0.png";
    const char* const parchment = "res/ui/theme/parchment.png";
    const Case cases[] = {
        {"turned", parchment, Blend::Normal, 30, 1, color::white, false, {300.4, 560.7}},
        {"turned and faded", parchment, Blend::Normal, -61.9, 0.35, color::white, false, {318.5, 540.25}},
        {"turned and tinted", parchment, Blend::Normal, 203.17, 0.8, {200, 120, 255}, false, {301.9, 580.1}},
        {"a frame of a sheet turned additively",
         light,
         Blend::Additive,
         137.3,
         0.6,
         color::white,
         false,
         {290.6, 600.3}},
        {"nearly upright", light, Blend::Additive, 0.4, 1, color::white, false, {320, 560}},
        {"additive", light, Blend::Additive, 0, 1, color::white, false, {300.3, 560.6}},
        {"additive and faded", light, Blend::Additive, 0, 0.45, color::white, false, {333.7, 500.2}},
        {"additive over a bright picture",
         light,
         Blend::Additive,
         0,
         0.9,
         color::white,
         false,
         {333.5, 500.5},
         true},
        {"turned over a bright picture",
         light,
         Blend::Additive,
         71.2,
         1,
         color::white,
         false,
         {333.5, 500.5},
         true},
        {"additive, faded and mirrored", light, Blend::Additive, 0, 0.7, color::white, true, {280, 590.5}},
        {"faded", parchment, Blend::Normal, 0, 0.5, color::white, false, {310.5, 570.5}},
        {"tinted", parchment, Blend::Normal, 0, 1, {90, 200, 30}, false, {200.2, 300.9}},
        {"half off the screen", light, Blend::Additive, 48, 0.9, color::white, false, {610.3, 1100.6}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        scene.removeAllChildren();
        scene.add<Sprite>("res/ui/theme/backdrop.jpg").setAnchor({});
        if (each.overBright) {
            auto& bright = scene.add<Sprite>(parchment);
            bright.setScale(3);
            bright.setPosition(each.at);
        }
        auto& picture = scene.add<Sprite>(each.picture);
        picture.setBlend(each.blend);
        picture.setRotation(each.angle);
        picture.setOpacity(each.opacity);
        picture.setTint(each.tint);
        picture.setFlipped(each.flipped);
        picture.setPosition(each.at);
        drawnBothWays(); // decodes the pictures, so that the next frame draws with them
        const auto [engineDrew, rendererDrew] = drawnBothWays();
        const auto [most, count] = differences(engineDrew, rendererDrew);
        EXPECT_LE(most, 1) << count << " pixels differ";
    }
}

/// A turned picture is drawn only within the areas that changed, not over the rectangle that would hold it
/// whole, and looks as if the whole of it had been turned at once.
TEST_F(ByHandDrawing, ATurnedPictureIsDrawnOnlyWhereThingsChangedAndLooksAsIfDrawnWhole) {
    scene.add<Sprite>("res/ui/theme/backdrop.jpg").setAnchor({});
    auto& sails = scene.add<Sprite>("res/ui/theme/parchment.png");
    sails.setPosition({610.5, 560.5}); // partly off the window, as the city's windmill is
    sails.run(act::forever(act::rotateBy(3, 360)));
    auto& glint = scene.add<Sprite>("res/ui/theme/close.png");
    glint.setPosition({560, 520});
    glint.run(act::forever(act::moveBy(0.5, {0, 30})));
    engine().draw();
    Texture& picture = *engine().assets.texture("res/ui/theme/parchment.png");
    for (int frame = 0; frame < 6; ++frame) {
        wait(frameTime);
        const auto stale = stage.staleAreas();
        ASSERT_TRUE(stale.has_value());
        double changed = 0; // in whole pixels, with the one beside each edge that smoothing reaches
        for (const Rect& each : *stale) changed += (each.width + 4) * (each.height + 4);
        std::vector<DrawnCopy> calls;
        engine().drawnCopies = &calls;
        engine().draw();
        engine().drawnCopies = nullptr;
        double painted = 0;
        for (const DrawnCopy& each : calls) {
            if (each.texture == picture.pixels(display().renderer(), 0))
                painted += each.clip[2] * each.clip[3];
        }
        EXPECT_LE(painted, changed) << frame;
    }
    expectPartlyAsWhole();
}

} // namespace
} // namespace ember
