#include "engine/engine.h"
#include "engine/scene/action.h"
#include "engine/scene/sprite.h"
#include "support/engine_test.h"

namespace ember {
namespace {

constexpr Color slate{40, 60, 80};
constexpr Color dimmer{0, 0, 0, 90};

/// What an opaque layer covers, in whole frames and in parts of them, and how turned pictures are drawn in
/// the areas of a frame.
class Covering : public EngineTest {
protected:
    Panel& addBox(const Rect& box, Color color) {
        auto& panel = scene.add<Panel>();
        panel.setPosition({box.x, box.y});
        panel.setSize(box.size());
        panel.setBackground(color);
        return panel;
    }

    std::vector<DrawnCopy> drawnBy(const Callback& draw) {
        std::vector<DrawnCopy> drawn;
        engine().drawnCopies = &drawn;
        draw();
        engine().drawnCopies = nullptr;
        return drawn;
    }

    long copiesOf(const std::vector<DrawnCopy>& drawn, const std::string& file) {
        SDL_Texture* pixels = engine().assets.texture(file)->pixels(display().renderer(), 0);
        return std::ranges::count(drawn, pixels, &DrawnCopy::texture);
    }

    const std::string mark = "res/ui/theme/close.png";
};

TEST_F(Covering, AWholeFrameLeavesOutWhatAnOpaqueLayerCoversAndLooksTheSame) {
    scene.add<Sprite>("res/ui/theme/backdrop.jpg").setAnchor({});
    auto& hidden = scene.add<Sprite>(mark);
    hidden.setPosition({320, 560});
    auto& beside = scene.add<Sprite>(mark);
    beside.setPosition({320, 60});
    // Stretched across the lower edge of the frame that comes, so that it crosses the bands around what the
    // frame covers.
    scene.add<Sprite>("res/ui/theme/parchment.png").setScale(0.83);
    scene.children().back()->setPosition({320, 160});
    const auto strip = [&] {
        std::vector<Color> colors;
        for (double y = 120; y < 160; ++y) {
            for (double x = 250; x < 390; ++x) colors.push_back(display().colorAt({x, y}));
        }
        return colors;
    };
    engine().draw();
    const auto uncut = strip();

    // A dialog's opaque frame over most of the screen, and a translucent dimmer over all of it.
    addBox({40, 160, 560, 820}, slate);
    auto& dim = addBox(Rect(scene.size()), dimmer);
    dim.setVisible(false);
    const auto drawn = drawnBy([&] {
        stage.requestDrawing();
        engine().draw();
    });
    EXPECT_EQ(copiesOf(drawn, mark), 1) << "only the mark beside the frame";
    EXPECT_FALSE(std::ranges::any_of(drawn, [](const DrawnCopy& each) {
        return each.kind == DrawnCopy::Kind::Fill && each.tint == color::black;
    })) << "the backdrop paints every pixel that the frame leaves, so nothing is wiped";
    EXPECT_TRUE(strip() == uncut) << "the stretch is drawn whole, not cut where the frame cuts the window";

    dim.setVisible(true);
    stage.requestDrawing();
    engine().draw();
    const std::string covered = picture();
    hidden.setVisible(false);
    stage.requestDrawing();
    engine().draw();
    EXPECT_TRUE(covered == picture());
}

TEST_F(Covering, AFramesOpaqueEdgesCoverAsItsMiddleDoes) {
    scene.add<Sprite>("res/ui/theme/backdrop.jpg").setAnchor({});
    // Within the frame's box, across the edge of the stretched middle: its soft rim lies outside the box.
    auto& hidden = scene.add<Sprite>(mark);
    hidden.setAnchor({});
    hidden.setPosition({42, 500});
    auto& frame = scene.add<Panel>();
    frame.setPosition({40, 160});
    frame.setSize({560, 820});
    frame.setPicture("res/ui/theme/frame.png");
    frame.setSlice(Insets::all(64));
    frame.setBleed(24);
    engine().draw();
    const auto drawn = drawnBy([&] {
        stage.requestDrawing();
        engine().draw();
    });
    EXPECT_EQ(copiesOf(drawn, mark), 0);
    const std::string covered = picture();
    hidden.setVisible(false);
    stage.requestDrawing();
    engine().draw();
    EXPECT_TRUE(covered == picture());
}

TEST_F(Covering, WhatNothingPaintsIsWipedBesideTheCoveredPart) {
    auto& moving = scene.add<Sprite>(mark);
    moving.setPosition({320, 60});
    moving.run(act::forever(act::moveBy(1, {40, 0})));
    addBox({40, 160, 560, 820}, slate);
    engine().draw();
    for (int frame = 0; frame < 5; ++frame) {
        wait(frameTime);
        engine().draw();
    }
    expectPartlyAsWhole("no trail where the mark has been");
    EXPECT_EQ(display().colorAt({10, 1100}), color::black);
    EXPECT_EQ(display().colorAt({320, 560}), slate);
}

TEST_F(Covering, ATurnedPictureIsTurnedOnceAcrossTheAreasThatItMeetsAndLooksAsIfAllWereDrawn) {
    scene.add<Sprite>("res/ui/theme/backdrop.jpg").setAnchor({});
    auto& wheel = scene.add<Sprite>("res/ui/theme/parchment.png");
    wheel.setPosition({320, 560});
    wheel.setScale(2);
    wheel.run(act::forever(act::rotateBy(2, 360)));
    // Over most of the wheel's area, which it cuts into the part that it covers and the bands around it.
    addBox({160, 400, 320, 320}, slate);
    engine().draw();

    for (int frame = 0; frame < 4; ++frame) {
        wait(frameTime);
        ASSERT_TRUE(stage.staleAreas().has_value());
        const auto drawn = drawnBy([&] { engine().draw(); });
        EXPECT_EQ(copiesOf(drawn, "res/ui/theme/parchment.png"), 1) << frame;
    }
    expectPartlyAsWhole();
}

} // namespace
} // namespace ember
