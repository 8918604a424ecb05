/*
 * Checks short-lived notices and broadcasts by letting time pass and looking at what is still on
 * the stage, then the gestures of a draggable strip and a map. Broadcasts share one queue, in
 * which the next waits until the one before has run out or been tapped away. The gesture tests use
 * the same fixture under another name.
 */
#include "kit/notices.h"

#include "kit/emitter.h"
#include "kit/gestures.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// On a scene of its own.
class NoticeTest : public ClientTest {
protected:
    NoticeTest() {
        wait(1);
        // The new scene starts empty, so tests can demand that texts() or children() are empty
        // once the notices have gone.
        engine().stage.pushScene();
    }

    Node& scene() { return engine().stage.scene(); }
    /// A broadcast of that width.
    void broadcast(const std::string& name, double width) {
        // A bare node of fixed width stands in for text, which keeps the positions independent of
        // any font.
        auto filler = std::make_shared<Node>(engine().stage);
        filler->setName(name);
        filler->setSize({width, 30});
        kit().broadcasts.showSystemBroadcast({{.node = filler}});
    }
};

TEST_F(NoticeTest, AFloatingTextRisesFromItsControlAndGoes) {
    auto& control = scene().add<Node>();
    control.setPosition({300, 200});
    showMessageNode(control, "-80钻石");
    // The text starts 40 above its control, and half a second later it has risen another 40.
    EXPECT_EQ(widget("-80钻石").box.center(), Vec2(300, 240));

    wait(0.5);
    EXPECT_NEAR(widget("-80钻石").box.center().y, 280, 2);
    wait(0.55);
    EXPECT_FALSE(shows("-80钻石"));
}

TEST_F(NoticeTest, TheOtherNoticesLeaveAfterTheirTime) {
    showMessageRTENode(scene(), {rte("+5")});
    showLvEffect(engine().stage, 100);
    showImage(engine().stage, "1");
    scene().attach(newEmitter(engine(), "lines", {.duration = 0.5}));
    EXPECT_EQ(newEmitter(engine(), ""), nullptr);

    // The checks follow the order of leaving: "+5" goes before 1.9 seconds, "100" before 2.4 and
    // the picture before 2.6. The final check on the children covers the emitter too.
    wait(0.9);
    EXPECT_THAT(texts(), ElementsAre("+5", "100"));
    wait(1);
    EXPECT_THAT(texts(), ElementsAre("100"));
    wait(0.5);
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_TRUE(shows("reward_picture"));
    wait(0.2);
    EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(NoticeTest, ChangedAttributesAreToastedInTurn) {
    client().tables.loadStaticTables(engine().resources);
    const ConfigData& tables = client().tables;
    // A gain of 11.2 is shown rounded up as 12. An attribute missing from the new set counts as
    // lost, hence -9, and the unchanged one gets no toast.
    showEquipChange(kit().messages, tables, {{prop::maxHp, 100}, {prop::physicDef, 9}, {prop::maxMp, 5}},
                    {{prop::maxHp, 111.2}, {prop::maxMp, 5}});
    wait(0.25);
    EXPECT_THAT(toasts(), ElementsAre(tables.prop(prop::maxHp).name + " +12",
                                      tables.prop(prop::physicDef).name + " -9"));
}

TEST_F(NoticeTest, BroadcastsShowInTurnAndAWideOneScrolls) {
    broadcast("short", 600);
    broadcast("wide", 940);
    // A broadcast that fits is centred: (640 - 600) / 2 = 20. The wide one starts at 0 and scrolls
    // until its right end is in view, at 640 - 940 = -300.
    EXPECT_EQ(widget("short").box.x, 20);
    wait(5.4);
    EXPECT_FALSE(shows("wide"));

    wait(0.2);
    EXPECT_FALSE(shows("short"));
    EXPECT_EQ(widget("wide").box.x, 0);
    wait(11.5);
    EXPECT_NEAR(widget("wide").box.x, -300, 0.01);
    wait(1);
    EXPECT_FALSE(shows("broadcast"));
}

TEST_F(NoticeTest, ATapEndsABroadcastAndAChangeOfSceneDoesNotBlockTheQueue) {
    for (const char* name : {"first", "second", "third"}) broadcast(name, 100);
    tap("broadcast");
    EXPECT_TRUE(shows("second"));

    // Replacing the scenes takes the current broadcast along. The queue must notice that, or
    // "later" would wait for an end that does not come.
    engine().stage.replaceScenes();
    broadcast("later", 100);
    EXPECT_TRUE(shows("later"));
}

using GestureTest = NoticeTest;

TEST_F(GestureTest, AStripIsDraggedWithinItsEndsAndTappedWhereItStands) {
    auto& strip = scene().add<Node>();
    auto& building = strip.add<Node>();
    std::vector<std::size_t> tapped;
    // The areas are in the strip's own coordinates and overlap from 700 to 800. With the strip at
    // -608, a touch at 150 falls on 758, inside both, and the later entry wins; one at 50 falls on
    // 658, inside the first alone.
    listenToStrip(strip, {{{600, 100, 200, 100}, {}}, {{700, 100, 100, 100}, share(building)}},
                  [&](std::size_t index) { tapped.push_back(index); });

    drag({100, 500}, {300, 500});
    EXPECT_EQ(strip.position().x, 0);
    drag({630, 500}, {10, 500});
    EXPECT_EQ(strip.position().x, -608);

    auto& touches = engine().touches;
    touches.begin({150, 150});
    EXPECT_EQ(building.scale().x, 1.2);
    touches.move({157, 150});
    // The finger ends 9 points from where it began, which is too far for a tap on a strip; the
    // building still returns to its normal size.
    touches.end({159, 150});
    EXPECT_EQ(building.scale().x, 1);
    EXPECT_THAT(tapped, IsEmpty());

    touch({150, 150});
    touch({50, 150});
    // This point lies exactly on the upper edge of the first area, which no longer belongs to it.
    touch({50, 200});
    EXPECT_THAT(tapped, ElementsAre(1, 0));
}

TEST_F(GestureTest, ATouchOnAMapClosesItsPopupAndIsATapUpToTenPoints) {
    auto& map = scene().add<Node>();
    map.add<Node>().setTag(mapPopupTag);
    Texts heard;
    listenToMap(map, {[&](Vec2 point) { return [&, point] { heard.push_back("tap " + toText(point.x)); }; },
                      [](Vec2 step) { return step.y > 4; }, [&] { heard.push_back("moved far"); }});

    // The ends lie 6 + 4 = 10 and 6 + 5 = 11 points away, counted along the axes. The tap reports
    // 100, where the finger went down, not 106.
    for (const Vec2 end : {Vec2(106, 104), Vec2(106, 105)}) {
        engine().touches.begin({100, 100});
        engine().touches.end(end);
    }
    EXPECT_THAT(heard, ElementsAre("tap 100", "moved far"));
    EXPECT_THAT(map.children(), IsEmpty());
}

} // namespace
} // namespace ember
