/*
 * Checks that looping pictures and a skeleton change together on a shared beat, so that frames
 * between beats need no drawing, and that loops which nobody sees let the program sleep. The tests
 * step time by hand with wait(), ask the stage whether it needs drawing and how long it may rest,
 * and compare the pictures shown with those that the elapsed time calls for.
 */
#include "engine/scene/beat.h"
#include "engine/scene/skeleton.h"
#include "engine/scene/sprite.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class Beat : public EngineTest {
protected:
};

TEST_F(Beat, LoopsAndSceneryOfManyRatesChangeTogetherAtTheirOwnTempo) {
    const auto frames = engine().assets.frames("res/effects/new.plist", "new_%02d.png");
    scene.add<Sprite>("res/ui/theme/backdrop.jpg").setAnchor({});
    constexpr double rates[] = {20, 15, 10};
    std::vector<Sprite*> loops;
    std::vector<double> started;
    for (std::size_t i = 0; i < std::size(rates); ++i) {
        auto& loop = *loops.emplace_back(&scene.add<Sprite>());
        loop.setPosition({100 + 200.0 * static_cast<double>(i), 300});
        loop.run(act::animateForever(frames, rates[i]));
        started.push_back(stage.time());
        wait(0.03); // each begins between beats
    }
    // A skeleton with a pace of its own: at 8 poses a second it must move about 3 * 8 = 24 times
    // in the measured three seconds, however often the others change.
    provide(
        "drift.json",
        R"({"sheet": "res/effects/new.plist", "bones": [{"name": "cloud", "frame": "new_01.png"}], "animations": [
        {"name": "drift", "duration": 2, "loop": true, "pace": 8, "smooth": false, "tracks": [{"bone": "cloud", "keys": [{"time": 0}, {"time": 1, "x": 300}, {"time": 2, "x": 0}]}]}]})");
    auto& drift = scene.add<Skeleton>("drift.json");
    drift.setPosition({100, 700});
    drift.play(0);
    wait(0.5);
    engine().draw();

    constexpr double seconds = 3;
    int drawn = 0;
    std::vector<int> turns(loops.size());
    int posed = 0;
    // No beat has this number, so the first drawn frame passes the comparison below.
    double lastBeat = -1;
    for (int frame = 0; frame < seconds * 60; ++frame) {
        std::vector<SpriteFrame> before;
        for (const Sprite* each : loops) before.push_back(each->frame());
        const Vec2 cloud = drift.children()[0]->position();
        wait(frameTime);
        // Counts changes, not steps: a loop of 20 a second that skips a picture between two beats
        // still counts once for that beat.
        for (std::size_t i = 0; i < loops.size(); ++i) turns[i] += loops[i]->frame() != before[i];
        posed += drift.children()[0]->position() != cloud;
        if (!stage.needsDrawing()) {
            EXPECT_GT(engine().restsFor(true), frameTime / 2) << "a wake that draws nothing: " << frame;
            continue;
        }
        // The exchange hands back the beat of the last drawn frame and stores the present one for
        // the next round.
        EXPECT_NE(beat::at(stage.time()), std::exchange(lastBeat, beat::at(stage.time())))
            << "two frames in one beat: " << frame;
        ++drawn;
        engine().draw();
    }
    EXPECT_NEAR(drawn, seconds * beat::perSecond, 1);
    // Those faster than the beat show a frame at each beat; the slower ones keep their own tempo.
    EXPECT_NEAR(turns[0], seconds * beat::perSecond, 1);
    EXPECT_NEAR(turns[1], seconds * beat::perSecond, 1);
    EXPECT_NEAR(turns[2], seconds * 10, 1);
    EXPECT_NEAR(posed, seconds * 8, 1);
    expectPartlyAsWhole();
    // Works out the picture due from the time at which the present beat began, not from the
    // present time, since loops change on beats. The step wraps around the pictures: with 8 of
    // them, step 10 would show number 2.
    const auto inPlace = [&] {
        const double beatBegun = beat::at(stage.time()) / beat::perSecond;
        for (std::size_t i = 0; i < loops.size(); ++i) {
            const auto due = static_cast<std::size_t>(beat::stepOf(beatBegun - started[i], rates[i]));
            EXPECT_EQ(loops[i]->frame(), frames[due % frames.size()]) << i;
        }
    };
    inPlace();

    // Unseen, the loops sleep; seen again, they are where the time has brought them.
    for (Sprite* each : loops) each->setVisible(false);
    drift.setVisible(false);
    EXPECT_GT(stage.restsFor(true), 1);
    wait(7.3);
    for (Sprite* each : loops) each->setVisible(true);
    drift.setVisible(true);
    // One beat must pass after the loops are shown again, as they catch up on a beat.
    wait(1.0 / beat::perSecond);
    inPlace();
    engine().draw();
    expectPartlyAsWhole();
}

// A window that nobody sees, or a node that is hidden, must let the loop sleep, also when a loop begins there
// and has never been stepped: the program would otherwise spin.
TEST_F(Beat, ALoopBegunUnseenSleepsUntilItIsSeen) {
    const auto frames = engine().assets.frames("res/effects/new.plist", "new_%02d.png");
    auto& loop = scene.add<Sprite>();
    loop.setVisible(false);
    loop.run(act::animateForever(frames, 20));
    EXPECT_GT(stage.restsFor(true), 1);
    loop.setVisible(true);
    auto& later = scene.add<Sprite>();
    // This second loop begins in the open, so that here the unseen window alone must allow the
    // long rest.
    later.run(act::animateForever(frames, 20));
    EXPECT_GT(stage.restsFor(false), 1) << "a window that nobody sees";
    EXPECT_LT(stage.restsFor(true), 1);
}

} // namespace
} // namespace ember
