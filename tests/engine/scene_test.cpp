/*
 * Checks the scene graph from coordinates to pixels: order, clipping and opacity, actions and
 * timers, partial redrawing, and paced animations. Tests build nodes under the shared scene, let
 * time pass with wait() or advance(), and then read node state, the stale areas, the recorded
 * copies or the drawn colours. Time and drawing are separate steps, so stale areas have to be read
 * after a change and before the draw that uses them up. Several tests also ask how long the engine
 * may rest, which shows whether unseen or unchanged things cost frames.
 */
#include <limits>

#include "engine/scene/line.h"
#include "engine/scene/particles.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/skeleton.h"
#include "engine/scene/sprite.h"
#include "support/engine_test.h"

namespace ember {
namespace {

constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};

class Scene : public EngineTest {
protected:
    static Panel& addBox(Node& parent, Rect box, Color color) {
        auto& panel = parent.add<Panel>();
        panel.setPosition({box.x, box.y});
        panel.setSize(box.size());
        panel.setBackground(color);
        return panel;
    }

    // Draws a frame before reading, so a test may change nodes and ask at once.
    Color drawnAt(Vec2 point) {
        engine().draw();
        return display().colorAt(point);
    }

    void drawPartlyAndWhole();
};

TEST_F(Scene, ConvertsBetweenSpacesThroughAnchorMirrorAndTurn) {
    Node& parent = addBox(scene, {100, 200, 40, 20}, red);
    parent.setAnchor({0.5, 0.5});
    parent.setScale({-2, 1});
    // Position names where the anchor stands, here the middle of the box. The corner (0, 0) lies
    // (-20, -10) from it, the scale makes that (40, -10), and adding (100, 200) gives (140, 190).
    // Mirrored, the box still has a positive width: 80, from 60 to 140.
    EXPECT_EQ(parent.toWorld({0, 0}), Vec2(140, 190));
    EXPECT_EQ(parent.worldBox(), Rect(60, 190, 80, 20));

    parent.setScale(1);
    parent.setRotation(90);
    // The point lies (20, 0) from the anchor. A clockwise quarter turn with y upward makes that
    // (0, -20), hence (100, 180).
    EXPECT_NEAR((parent.toWorld({40, 10}) - Vec2(100, 180)).length(), 0, 1e-9) << "clockwise";
    EXPECT_NEAR((parent.toLocal({100, 180}) - Vec2(40, 10)).length(), 0, 1e-9);
}

TEST_F(Scene, DrawsByZOrderThenArrivalAndLiftedNodesLast) {
    Node& first = addBox(scene, {0, 0, 50, 50}, red);
    Node& second = addBox(scene, {0, 0, 50, 50}, blue);
    EXPECT_EQ(drawnAt({10, 10}), blue);
    second.setZOrder(-1);
    EXPECT_EQ(drawnAt({10, 10}), red);

    std::string tapped;
    first.onClick([&] { tapped += "mask "; });
    // Its parent has the lower z order, so without the global order this box would lie beneath the
    // red one.
    Node& lifted = addBox(second, {0, 0, 20, 20}, color::white);
    lifted.onClick([&] { tapped += "lifted "; });
    lifted.setGlobalOrder(1);
    EXPECT_EQ(drawnAt({10, 10}), color::white);
    touch({10, 10});
    // Outside the 20 wide lifted box, so the tap falls to the red box that is drawn there.
    touch({30, 30});
    EXPECT_EQ(tapped, "lifted mask ");
}

TEST_F(Scene, ALiftedNodeRisesOverHigherLayersWithinTheClipAndFadeOfItsAncestors) {
    Node& list = addBox(scene, {0, 0, 100, 100}, color::clear);
    list.setClips(true);
    // The row reaches from 50 to 150 but its list clips at 100: (60, 60) lies in the visible part
    // and (120, 120) in the part cut away. Taps follow the same bounds as the drawing.
    Node& row = addBox(list, {50, 50, 100, 100}, red);
    Node& dimmer = addBox(scene, {0, 0, 300, 300}, blue);
    dimmer.setZOrder(21);
    std::string tapped;
    dimmer.onClick([&] { tapped += "dimmer "; });
    row.onClick([&] { tapped += "row "; });
    EXPECT_EQ(drawnAt({60, 60}), blue);

    row.setGlobalOrder(1);
    EXPECT_EQ(drawnAt({60, 60}), red);
    EXPECT_EQ(drawnAt({120, 120}), blue) << "what the list clips away stays beneath";
    touch({60, 60});
    touch({120, 120});
    EXPECT_EQ(tapped, "row dimmer ");

    list.setOpacity(0.5);
    // Half of 255 over the blue dimmer, so the list still fades a row that is drawn out of its
    // turn.
    EXPECT_NEAR(drawnAt({60, 60}).r, 128, 2);
    list.setVisible(false);
    EXPECT_EQ(drawnAt({60, 60}), blue);
    list.setVisible(true);
    row.setGlobalOrder(0);
    touch({60, 60});
    EXPECT_EQ(tapped, "row dimmer dimmer ");
}

TEST_F(Scene, ClipsAndHandsOpacityDown) {
    Node& window = addBox(scene, {0, 0, 50, 50}, color::clear);
    window.setClips(true);
    window.setOpacity(0.5);
    addBox(window, {0, 0, 100, 100}, red).setOpacity(0.5);
    // Both opacities multiply: 255 * 0.5 * 0.5 is about 64. The point at x 70 lies in the child
    // but beyond the clip at 50.
    EXPECT_NEAR(drawnAt({10, 10}).r, 64, 1);
    EXPECT_EQ(drawnAt({70, 10}), color::black);
}

TEST_F(Scene, ARenderTextureFadesItsChildrenAsOne) {
    auto& layer = scene.add<RenderTexture>(Size(100, 100));
    layer.setOpacity(0.5);
    addBox(layer, {0, 0, 60, 60}, red);
    addBox(layer, {30, 30, 60, 60}, red);
    scene.add<Line>(Vec2(200, 200), Vec2(300, 300), 6, blue);
    EXPECT_NEAR(drawnAt({10, 10}).r, 128, 2);
    // The two boxes overlap here. Faded one by one they would give 255 * 0.75, about 191, but they
    // are put together at full strength first and faded once to 128.
    EXPECT_EQ(drawnAt({45, 45}), drawnAt({10, 10}));
    EXPECT_EQ(drawnAt({10, 80}), color::black);
    // The line is added after the layer and lies outside it, so it shows that drawing returns from
    // the layer's texture to the display.
    EXPECT_EQ(drawnAt({250, 250}), blue);
}

TEST_F(Scene, ActionsCarrySpareTimeOverAndFollowTheTimeScale) {
    Node& node = scene.add();
    int calls = 0;
    node.run(act::repeat(2, act::sequence({act::parallel({act::moveBy(0.5, {10, 0}), act::fadeOut(0.25)}),
                                           act::call([&] { ++calls; })})));
    stage.setTimeScale(3);
    // At three times the speed this is 0.75 s for the node. The first pass takes 0.5 s, moves by
    // 10 and calls; the 0.25 s left over run half of the second move, which gives 15.
    engine().advance(0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(node.position().x, 15);
    EXPECT_EQ(node.opacity(), 0);
    wait(1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Scene, EveryEasingRunsFromStartToEnd) {
    for (const Easing& easing :
         std::vector<Easing>{ease::sineIn, ease::sineOut, ease::sineInOut, ease::backIn, ease::backOut,
                             ease::backInOut, ease::bounceOut, ease::powerIn(2), ease::powerOut(3)}) {
        EXPECT_NEAR(easing(0), 0, 1e-9);
        EXPECT_NEAR(easing(1), 1, 1e-9);
        // Steps of 0.01 have to stay below 0.06, a slope of 6. That leaves room for the steep
        // parts of the curves while a break between two pieces of one would stand out.
        for (double t = 0; t < 1; t += 0.01)
            EXPECT_LT(std::abs(easing(t + 0.01) - easing(t)), 0.06) << "a jump at " << t;
    }
    // The back easings overshoot their end, so values are not bound to the range from 0 to 1.
    EXPECT_GT(ease::backOut(0.6), 1);
}

TEST_F(Scene, DetachingPausesTimersAndRemovingEndsThem) {
    // The shared pointer keeps the node alive while no parent holds it.
    const auto node = share(scene.add());
    int ticks = 0;
    // The timer sits on a child, so both the pause and the end have to reach it from the node
    // above.
    scheduleNode(node->add(), 1, [&] { ++ticks; });
    wait(0.5);
    node->detach();
    wait(5);
    scene.attach(node);
    // A scene pushed on top stops time for the one beneath just as detaching does. The 0.5 s run
    // before both pauses still count, so another 0.5 s completes the interval.
    stage.pushScene();
    wait(5);
    stage.popScene();
    EXPECT_EQ(ticks, 0);
    wait(0.5);
    EXPECT_EQ(ticks, 1);

    // Unlike detach(), this ends the timers below the node for good: attaching it again does not
    // revive them.
    node->removeFromParent();
    scene.attach(node);
    wait(5);
    EXPECT_EQ(ticks, 1);
}

TEST_F(Scene, ATimerHeldByANodePausesOffTheSceneAndEndsWithIt) {
    auto node = share(scene.add());
    int ticks = 0;
    // The timer belongs to the stage and is bound both to the fixture's lifetime and to the node.
    // The fixture outlives the test body, so what ends it below is the end of the node.
    stage.timers.every(lifetime, 1, node->add(), [&] { ++ticks; });
    wait(0.5);
    node->detach();
    wait(5);
    EXPECT_EQ(stage.timers.restsFor(), std::numeric_limits<double>::infinity())
        << "a paused timer wakes nothing";
    scene.attach(node);
    stage.pushScene();
    wait(5);
    stage.popScene();
    EXPECT_EQ(ticks, 0);
    wait(0.5);
    EXPECT_EQ(ticks, 1) << "the rest of its interval waited with it";
    wait(2);
    EXPECT_EQ(ticks, 3);

    node->removeFromParent();
    node.reset();
    wait(5);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Scene, ActionsStartedOrPausedOffTheSceneRunOnceTheirNodeIsBack) {
    const auto held = share(scene.add());
    held->detach();
    int ticks = 0, calls = 0;
    // Started while off the scene, and deeper than the node that comes back.
    Node& below = held->add().add();
    scheduleNode(below, 1, [&] { ++ticks; });
    wait(3);
    held->add().run(act::call([&] { ++calls; }));
    wait(1);
    EXPECT_EQ(ticks + calls, 0);
    scene.attach(held);
    // The waits off the scene did not count. The interval of 1 s ends within these 1.5 s, and 0.5
    // s of the next one is already run.
    wait(1.5);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(calls, 1);

    // Waiting off the scene for many frames, and back.
    held->detach();
    wait(10);
    scene.attach(held);
    // 0.5 s carried over plus 1 s is enough for exactly one more tick.
    wait(1);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Scene, AnActionMayRemoveItsNodeOrThrowAndTheOthersGoOn) {
    Texts events;
    engine().dispatcher.failed.connect(lifetime, [&](const Error& error) { events.push_back(error.what()); });
    const Weak<Node> leaving = share(scene.add());
    // Removal ends the running sequence at once, so the call after it must not happen. The weak
    // pointer shows that the action does not keep its node alive either.
    leaving.lock()->run(
        act::sequence({act::removeSelf(), act::call([&] { events.push_back("after its removal"); })}));
    // The error is reported once although the action would repeat forever: an action that throws
    // is dropped, and the one started after it still runs in the same pass.
    scene.add().run(act::forever(act::call([] { throw Error("broken"); })));
    scene.add().run(act::call([&] { events.push_back("the next"); }));
    settle();
    EXPECT_THAT(events, ElementsAre("broken", "the next"));
    EXPECT_TRUE(leaving.expired());
}

TEST_F(Scene, RestsWhileNothingVisibleChanges) {
    Node& hidden = scene.add();
    hidden.setVisible(false);
    // Moves for the whole test, but under a hidden parent, so it must not ask for a frame.
    hidden.add().run(act::moveBy(4, {100, 0}));
    auto& label = scene.add<Label>("静止");
    label.setPosition({100, 100});
    stage.timers.after(lifetime, 3, [] {});
    engine().draw();
    const auto glyphs = engine().assets.fonts.glyphsRasterised();

    // Setting the text it already has must change nothing.
    label.setText("静止");
    wait(1);
    EXPECT_FALSE(stage.needsDrawing());
    // One of the timer's 3 s has passed, so 2 remain. The hidden move would last longer and does
    // not shorten the rest.
    EXPECT_NEAR(engine().restsFor(true), 2, 1e-6);

    label.run(act::moveBy(1, {100, 100}));
    // A visible move needs every frame. When nothing is shown, the engine may sleep until the move
    // ends in 1 s, which comes before the timer.
    EXPECT_EQ(engine().restsFor(true), 0);
    EXPECT_NEAR(engine().restsFor(false), 1, 1e-6);
    settle();
    EXPECT_TRUE(stage.needsDrawing());
    engine().draw();
    // Moving the label draws its glyphs again from what is already rasterised.
    EXPECT_EQ(engine().assets.fonts.glyphsRasterised(), glyphs);
}

/// Draws a few frames of moving things and a text that changes, each only where it is stale, and compares the
/// result with a whole frame.
void Scene::drawPartlyAndWhole() {
    addBox(scene, Rect(scene.size()), blue);
    scene.add<Sprite>("res/ui/theme/parchment.png").setScale(0.83); // stretched where the walker passes
    scene.children().back()->setPosition({150, 80});
    auto& label = scene.add<Label>("静止");
    label.setPosition({320, 900});
    Node& arm = scene.add();
    arm.setPosition({200, 300});
    arm.run(act::forever(act::rotateBy(2, 360)));
    arm.add<Sprite>("res/ui/theme/close.png").setPosition({60, 0});
    auto& walker = scene.add<Sprite>("res/ui/theme/close.png");
    walker.run(act::moveBy(1, {300, 150}));
    engine().draw();

    for (int frame = 0; frame < 40; ++frame) {
        wait(frameTime);
        const auto stale = stage.staleAreas();
        // Has to be asked before the draw. No value would mean that the whole frame is stale,
        // which would leave nothing partial to test.
        ASSERT_TRUE(stale.has_value()) << frame;
        double covered = 0;
        for (const Rect& each : *stale) covered += each.width * each.height;
        // A quarter of the 640 by 1136 scene.
        EXPECT_LT(covered, 640 * 1136 / 4) << frame;
        const Rect walked = walker.worldBox();
        // One area has to hold practically all of the walker where it is now. The factor leaves
        // room for rounding at the edges.
        EXPECT_TRUE(std::ranges::any_of(*stale, [&](const Rect& each) {
            return each.intersection(walked).width * each.intersection(walked).height >
                   walked.width * walked.height * 0.999;
        })) << frame;
        engine().draw();
    }
    expectPartlyAsWhole();

    // A text of the same size stays where it was: only its own area is drawn again.
    label.setText("动了");
    const auto stale = stage.staleAreas();
    ASSERT_TRUE(stale.has_value());
    ASSERT_EQ(stale->size(), 1);
    EXPECT_TRUE(stale->front().intersection(label.worldBox()) == label.worldBox());
    EXPECT_LT(stale->front().width * stale->front().height,
              label.worldBox().width * label.worldBox().height * 4);
    engine().draw();
    const std::string relabelled = picture();
    // Asks for the whole frame again, so the comparison sets the partial redraw of the label
    // against a full one.
    stage.requestDrawing();
    engine().draw();
    EXPECT_TRUE(relabelled == picture());

    label.setText("动了很多");
    EXPECT_FALSE(stage.staleAreas().has_value()) << "a text that grows moves what is laid out around it";
}

TEST_F(Scene, DrawsAgainOnlyWhereThingsMovedAndLooksAsIfAllWereDrawn) {
    drawPartlyAndWhole();
}

TEST_F(Scene, DrawsAgainOnlyWhereThingsMovedThroughAKeptCanvas) {
    // Has to come before the first draw, so that each frame of the shared steps goes through the
    // canvas.
    display().drawThroughCanvas();
    drawPartlyAndWhole();
}

/// What the frames drawn by `draw` asked of the renderer.
std::vector<DrawnCopy> drawnBy(Engine& engine, const Callback& draw) {
    std::vector<DrawnCopy> drawn;
    // The engine writes into this local vector, so the pointer has to be cleared before the
    // function returns.
    engine.drawnCopies = &drawn;
    draw();
    engine.drawnCopies = nullptr;
    return drawn;
}

TEST_F(Scene, AnOpaqueLayerFillsWithoutBlendingAndWhatItCoversIsNotDrawn) {
    const std::string beneath = "res/ui/theme/close.png", above = "res/ui/theme/well.png";
    auto& hidden = scene.add<Sprite>(beneath);
    hidden.setPosition({100, 100});
    hidden.run(act::forever(act::rotateBy(2, 360)));
    addBox(scene, Rect(scene.size()), red);
    addBox(scene, {0, 0, 300, 300}, Color{0, 0, 255, 128});
    scene.add<Sprite>(above).setPosition({400, 400});
    // Copies are told apart by the texture they draw from, and a picture asked for by name gives
    // the same texture that the sprites use.
    const auto pixelsOf = [&](const std::string& picture) {
        return engine().assets.texture(picture)->pixels(display().renderer(), 0);
    };
    const auto copiesOf = [&](const std::vector<DrawnCopy>& drawn, const std::string& picture) {
        return std::ranges::count(drawn, pixelsOf(picture), &DrawnCopy::texture);
    };
    const auto fills = [](const std::vector<DrawnCopy>& drawn) {
        std::vector<std::pair<Color, int>> found;
        for (const DrawnCopy& each : drawn) {
            if (each.kind == DrawnCopy::Kind::Fill) found.emplace_back(each.tint, each.blend);
        }
        return found;
    };
    constexpr int blending = 1, replacing = 0; // as the renderer names its modes

    const auto whole = drawnBy(engine(), [&] { engine().draw(); });
    EXPECT_EQ(copiesOf(whole, above), 1);
    // Red is opaque and may replace what is there, while the blue of alpha 128 has to blend over
    // it.
    EXPECT_THAT(fills(whole),
                ElementsAre(std::pair(red, replacing), std::pair(Color{0, 0, 255, 128}, blending)));

    // The picture beneath turns, and only the opaque layer over it is drawn again there.
    wait(frameTime);
    ASSERT_TRUE(stage.staleAreas().has_value());
    // The turning sprite makes an area around (100, 100) stale. It is itself covered by the red
    // layer, and the other picture at (400, 400) lies outside the area, so neither is copied.
    const auto part = drawnBy(engine(), [&] { engine().draw(); });
    EXPECT_EQ(copiesOf(part, beneath), 0);
    EXPECT_EQ(copiesOf(part, above), 0);
    EXPECT_THAT(fills(part),
                ElementsAre(std::pair(red, replacing), std::pair(Color{0, 0, 255, 128}, blending)));
    // Blue at 128 of 255 leaves 127 of the red. The second point lies to the right of the blue
    // box.
    EXPECT_EQ(display().colorAt({100, 100}), (Color{127, 0, 128}));
    EXPECT_EQ(display().colorAt({500, 100}), red);
}

TEST_F(Scene, ScatteredChangesDrawOnlyTheirOwnAreasAndLookAsIfAllWereDrawn) {
    scene.add<Sprite>("res/ui/theme/backdrop.jpg").setAnchor({});
    auto& panel = scene.add<Panel>(); // stretched across most of the sparkles
    panel.setPicture("res/ui/theme/parchment.png");
    panel.setSlice(Insets::all(20));
    panel.setPosition({30, 50});
    panel.setSize({570, 977});
    addBox(scene, Rect(scene.size()), Color{0, 0, 0, 90}); // a dimmer over all of it
    constexpr int sparkles = 24;
    std::vector<Sprite*> moving;
    for (int i = 0; i < sparkles; ++i) {
        auto& sparkle = *moving.emplace_back(&scene.add<Sprite>("res/ui/theme/close.png"));
        sparkle.setScale(0.3);
        // Four columns 170 apart and six rows 180 apart, far enough for the areas to stay
        // separate.
        sparkle.setPosition({40 + (i % 4) * 170.0, 60 + (i / 4) * 180.0});
    }
    engine().draw();

    const auto stir = [&] {
        for (Sprite* each : moving) each->setPosition(each->position() + Vec2(1, 1));
    };
    for (int frame = 0; frame < 3; ++frame) {
        stir();
        const auto stale = stage.staleAreas();
        ASSERT_TRUE(stale.has_value());
        // Where a sparkle was and where it is now overlap after a step of one point, so each gives
        // one area and not two.
        EXPECT_EQ(stale->size(), sparkles) << "apart, not run into one";
        for (const Rect& each : *stale) EXPECT_LT(each.width * each.height, 40 * 40);
        engine().draw();
    }
    expectPartlyAsWhole();

    // Changes that meet are drawn as one area.
    moving[0]->setPosition(moving[0]->position() + Vec2(1, 0));
    // The second sparkle jumps beside the first. Its old place stays apart, while its new one
    // meets the area of the first.
    moving[1]->setPosition(moving[0]->position() + Vec2(8, 0));
    const auto stale = stage.staleAreas();
    ASSERT_TRUE(stale.has_value());
    EXPECT_EQ(stale->size(), 2) << "where the second was, and where both are now";
    engine().draw();

    // A mark between the sparkles, which only a drawing of more than their own areas would wipe.
    const Vec2 between{125, 150};
    {
        const Transform toPixels = display().toPixels();
        const Rect mark = toPixels.bounds({between.x, between.y, 1, 1});
        // Painted straight onto the display, past the scene, so no node would bring the mark back
        // if a redraw went over it. The block ends the painter before the engine draws again.
        Painter painter(display().renderer(), toPixels.bounds(Rect(scene.size())), toPixels.a, 1, {mark});
        painter.beginDrawing();
        painter.fill({between.x, between.y, 1, 1}, color::white, {toPixels});
    }
    stir();
    engine().draw();
    EXPECT_EQ(display().colorAt(between), color::white);
}

TEST_F(Scene, AKeptPanelCoversWithItsOpaqueMiddleAndCutsFreeWhatItHoldsOfAnArea) {
    const std::string mark = "res/ui/theme/close.png";
    scene.add<Sprite>("res/ui/theme/backdrop.jpg").setAnchor({});
    auto& beneath = scene.add<Sprite>(mark);
    // Wholly behind the panel's middle, which spans x 120 to 520 inside the slices of 20, so its
    // moves need no copy of it.
    beneath.setPosition({300, 500});
    auto& across = scene.add<Sprite>(mark); // mostly over the middle, partly beside the panel
    across.setPosition({130, 500});
    auto& panel = scene.add<Panel>();
    panel.setPicture("res/ui/theme/parchment.png");
    panel.setSlice(Insets::all(20));
    panel.setPosition({100, 200});
    panel.setSize({440, 700});
    // Draws once in full, so the frames below find the panel already kept in its canvas.
    engine().draw();
    SDL_Texture* const markPixels = engine().assets.texture(mark)->pixels(display().renderer(), 0);

    for (int frame = 0; frame < 3; ++frame) {
        beneath.setPosition(beneath.position() + Vec2(1, 0));
        across.setPosition(across.position() + Vec2(1, 0));
        const auto drawn = drawnBy(engine(), [&] { engine().draw(); });
        // The single copy is the part of the second mark that sticks out on the left; the first
        // mark adds none.
        EXPECT_EQ(std::ranges::count(drawn, markPixels, &DrawnCopy::texture), 1)
            << "only beside the panel: " << frame;
    }
    expectPartlyAsWhole();
}

TEST_F(Scene, AStretchedPanelKeptInACanvasOrCopiedFromItsTwinLooksAsIfItsPiecesWereDrawn) {
    const std::string frame = "res/ui/theme/parchment.png";
    const Rect box{101, 203, 417, 311}, twinBox{60, 560, 417, 311};
    constexpr double edge = 20, side = 160; // the picture is square
    addBox(scene, Rect(scene.size()), Color{40, 90, 60});
    const auto addPanel = [&](const Rect& at) -> Panel& {
        auto& kept = scene.add<Panel>();
        kept.setPicture(frame);
        kept.setSlice(Insets::all(edge));
        kept.setPosition({at.x, at.y});
        kept.setSize(at.size());
        kept.setOpacity(0.8);
        kept.setTint({255, 220, 200});
        return kept;
    };
    auto& kept = addPanel(box);
    // The first frame makes the canvas and the second copies from it, so the picture taken next
    // shows the kept canvas.
    engine().draw();
    engine().draw(); // from the canvas now
    const std::string alone = picture();
    // A second panel of the same stretch, as the rows of a list have, copies the first one's canvas.
    auto& twin = addPanel(twinBox);
    engine().draw();
    const std::string both = picture();

    // The same nine pieces, each a panel of its own that stretches its part of the picture.
    kept.setVisible(false);
    twin.setVisible(false);
    const auto addPieces = [&](const Rect& at) {
        // Cuts through the picture at 0, 20, 140 and 160, counted from its top.
        const double fromCuts[] = {0, edge, side - edge, side};
        const double xCuts[] = {at.x, at.x + edge, at.right() - edge, at.right()};
        // The scene's y grows upward, so these cuts run from the top down to match the rows of the
        // picture. For the first box they are 514, 494, 223 and 203.
        const double yCuts[] = {at.top(), at.top() - edge, at.y + edge, at.y};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                auto& piece = scene.add<Panel>();
                piece.setPicture(
                    frame, Rect(fromCuts[column], fromCuts[row], fromCuts[column + 1] - fromCuts[column],
                                fromCuts[row + 1] - fromCuts[row]));
                // A piece is placed by its lower left corner, hence the cut below it. The pieces
                // meet without overlapping, so fading each by 0.8 equals fading the panel as one.
                piece.setPosition({xCuts[column], yCuts[row + 1]});
                piece.setSize({xCuts[column + 1] - xCuts[column], yCuts[row] - yCuts[row + 1]});
                piece.setOpacity(0.8);
                piece.setTint({255, 220, 200});
            }
        }
    };
    addPieces(box);
    engine().draw();
    // Compares for equality without printing two whole pictures when it fails.
    EXPECT_TRUE(alone == picture());
    addPieces(twinBox);
    engine().draw();
    EXPECT_TRUE(both == picture()) << "the twin's copy";
}

TEST_F(Scene, FramesAndSkeletonsPlayInTime) {
    const auto frames = engine().assets.frames("res/effects/new.plist", "new_%02d.png");
    ASSERT_EQ(frames.size(), 10);
    auto& sprite = scene.add<Sprite>();
    sprite.run(act::animate(frames, 20));
    wait(0.25);
    // 0.25 s at 20 frames a second is five beats, so the sixth frame shows.
    EXPECT_EQ(sprite.frame(), frames[5]);

    provide(
        "arm.json",
        R"({"sheet": "res/effects/new.plist", "bones": [{"name": "arm", "frame": "new_01.png", "y": 5}], "animations": [
        {"name": "wave", "duration": 1, "smooth": false, "tracks": [{"bone": "arm", "keys": [{"time": 0}, {"time": 1, "x": 100}]}]}]})");
    const Skeleton original(stage, "arm.json");
    // The clone is played and not the original, so bones and animations have to come along with
    // it.
    auto& skeleton = dynamic_cast<Skeleton&>(scene.attach(original.clone()));
    int completed = 0;
    skeleton.play("wave", [&] { ++completed; });
    wait(0.5);
    // Halfway between the keys at 0 and 100 without smoothing gives x 50. The track sets no y, so
    // the bone's own 5 stays.
    EXPECT_NEAR((skeleton.children()[0]->position() - Vec2(50, 5)).length(), 0, 1e-6);
    wait(3);
    // Without "loop" the clip ends after one pass and reports it once, however long the wait.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(errorOf([&] { skeleton.play("run"); }), "arm.json: no animation run");
}

TEST_F(Scene, FrameAnimationsOfOneRateTurnTogetherAndDrawNothingBetween) {
    const auto frames = engine().assets.frames("res/effects/new.plist", "new_%02d.png");
    auto& early = scene.add<Sprite>();
    early.run(act::forever(act::animate(frames, 20)));
    // Puts the second sprite's start off the beat of the first.
    wait(0.02);
    auto& late = scene.add<Sprite>();
    late.setPosition({300, 300});
    int ended = 0;
    late.run(act::sequence({act::repeat(2, act::animate(frames, 20)), act::call([&] { ++ended; })}));
    engine().draw();

    int turns = 0;
    for (int frame = 0; frame < 45; ++frame) {
        const SpriteFrame before = early.frame(), lateBefore = late.frame();
        wait(frameTime);
        const bool turned = early.frame() != before;
        // The later one began between beats, so its first frame stands until the second.
        if (frame > 2) {
            EXPECT_EQ(late.frame() != lateBefore, turned) << frame;
        }
        // A frame is asked for exactly when a picture turns, and otherwise the engine may rest
        // past the next half frame.
        EXPECT_EQ(stage.needsDrawing(), turned) << frame;
        if (!turned) {
            EXPECT_GT(engine().restsFor(true), frameTime / 2) << frame;
        }
        turns += turned;
        engine().draw();
    }
    // 45 frames make 0.75 s, at twenty a second 15 turns. Two passes of the later sprite need a
    // full second, so it has not ended yet.
    EXPECT_EQ(turns, 15);
    EXPECT_EQ(ended, 0);
    wait(0.3);
    EXPECT_EQ(ended, 1) << "two passes of ten frames at twenty a second";
    EXPECT_EQ(late.frame(), frames.back());

    // Unseen, the endless loop sleeps through its passes, and is on its beat when it is seen again.
    EXPECT_GT(stage.restsFor(false), 1000);
    wait(60);
    // The frame follows from the stage's clock and not from a count of steps, so a long sleep
    // loses nothing. The slack keeps a time just short of a beat from falling back one frame.
    const auto beat = static_cast<std::size_t>(std::floor(stage.time() * 20 + timeSlack));
    EXPECT_EQ(early.frame(), frames[beat % frames.size()]);
}

TEST_F(Scene, PacedSkeletonsPoseTogetherOnTheirBeatAndRestBetween) {
    provide(
        "drift.json",
        R"({"sheet": "res/effects/new.plist", "bones": [{"name": "cloud", "frame": "new_01.png"}], "animations": [
        {"name": "drift", "duration": 1, "loop": true, "pace": 4, "tracks": [{"bone": "cloud", "keys": [{"time": 0}, {"time": 1, "x": 300}]}]}]})");
    int passes = 0;
    scene.add<Skeleton>("drift.json").play("drift", [&] { ++passes; });
    wait(0.1);
    auto& later = scene.add<Skeleton>("drift.json");
    later.setPosition({0, 200});
    // Started 0.1 s after the first and by index, it still has to pose on the same beats.
    later.play(0);
    engine().draw();

    int drawn = 0;
    for (int frame = 0; frame < 120; ++frame) {
        wait(1.0 / 60);
        if (!stage.needsDrawing()) continue;
        ++drawn;
        engine().draw();
        EXPECT_GT(engine().restsFor(true), 0.05);
    }
    // 120 frames make 2 s, with 4 beats a second 8 drawings. Skeletons on beats of their own would
    // need about twice as many.
    EXPECT_NEAR(drawn, 8, 1);
    EXPECT_EQ(passes, 2);
}

TEST_F(Scene, APacedJointThatDriftsLessThanAPointABeatIsPosedOnlyWhenItShows) {
    provide(
        "slow.json",
        R"({"sheet": "res/effects/new.plist", "bones": [{"name": "cloud", "frame": "new_01.png"}], "animations": [
        {"name": "drift", "duration": 4, "pace": 12, "smooth": false, "tracks": [{"bone": "cloud", "keys": [{"time": 0}, {"time": 4, "x": 12}]}]}]})");
    auto& figure = scene.add<Skeleton>("slow.json");
    figure.setPosition({100, 100});
    figure.play(0);
    const double started = stage.time();
    engine().draw();
    // The joint's own node, whose position shows the pose last applied and not where the clip is
    // by now.
    const Node& cloud = *figure.children()[0];

    int drawn = 0;
    // 260 frames are about 4.3 s, enough to go past the end of the 4 s clip.
    for (int frame = 0; frame < 260; ++frame) {
        wait(1.0 / 60);
        // Three points a second: never more than a point and a beat behind the clip.
        const double due = std::min(12.0, 3 * (stage.time() - started));
        // One beat at 12 a second moves the joint by 3 / 12 = 0.25 points, which is the slack on
        // top of the one point it may wait.
        EXPECT_LE(due - cloud.position().x, 1 + 3.0 / 12) << frame;
        EXPECT_LE(cloud.position().x, due + 1e-9) << frame;
        if (!stage.needsDrawing()) continue;
        ++drawn;
        engine().draw();
    }
    EXPECT_NEAR(drawn, 12, 1) << "once a point rather than at each of the 48 beats";
    EXPECT_EQ(cloud.position().x, 12) << "the end of the pass is posed as it is";
}

TEST_F(Scene, AnEmitterLeavesWithItsLastParticle) {
    std::string plist =
        "<plist><dict><key>picture</key><string>res/ui/theme/dot.png</string><key>rate</key><real>30</real>";
    for (const std::string key :
         {"life", "duration", "speed", "angle", "spread", "startSize", "endSize", "gravityX", "gravityY"}) {
        // Every other value is 1, so the emitter works for 1 s and each particle lives 1 s.
        plist += "<key>" + key + "</key><real>1</real>";
    }
    provide("sparks.plist", plist + "</dict></plist>");
    const auto emitter = ParticleEmitter::start(stage, "sparks.plist");
    emitter->setAutoRemove(true);
    scene.attach(emitter);
    wait(0.5);
    // 0.5 s at 30 a second, with no particle old enough to be gone.
    EXPECT_NEAR(static_cast<double>(emitter->particleCount()), 15, 1);
    // The last particle starts at about 1 s and ends at about 2 s, well within this wait. The
    // shared pointer keeps the emitter readable after it has left the scene.
    wait(3);
    EXPECT_EQ(emitter->parent(), nullptr);
}

} // namespace
} // namespace ember
