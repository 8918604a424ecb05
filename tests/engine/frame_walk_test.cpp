#include "engine/engine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "support/engine_test.h"

namespace ember {
namespace {

constexpr Color boxColor{40, 60, 80};

/// Counts how often a frame walks the node's tree and has the node paint.
template <class Kind>
class Counted : public NodeKind<Counted<Kind>, Kind> {
public:
    using NodeKind<Counted<Kind>, Kind>::NodeKind;
    int walks = 0;
    int paints = 0;

protected:
    void paintTree(Painter& painter, const Brush& brush, std::vector<Node*>& lifted) override {
        ++walks;
        Kind::paintTree(painter, brush, lifted);
    }
    void paint(Painter& painter, const Brush& brush) override {
        ++paints;
        Kind::paint(painter, brush);
    }
};

/// How a frame walks its scene: once, for its probes and its drawing, leaving text out of a whole frame's
/// probe.
class FrameWalk : public EngineTest {
protected:
    Panel& addBox(const Rect& box, Color color) {
        auto& panel = scene.add<Counted<Panel>>();
        panel.setPosition({box.x, box.y});
        panel.setSize(box.size());
        panel.setBackground(color);
        return panel;
    }

    std::size_t copiesDrawn() {
        std::vector<DrawnCopy> drawn;
        engine().drawnCopies = &drawn;
        stage.requestDrawing();
        engine().draw();
        engine().drawnCopies = nullptr;
        return static_cast<std::size_t>(std::ranges::count(drawn, DrawnCopy::Kind::Copy, &DrawnCopy::kind));
    }
};

TEST_F(FrameWalk, VisitsEachNodeOnceAFrameAndPaintsTextOnlyToDrawIt) {
    auto& box = static_cast<Counted<Panel>&>(addBox({100, 100, 200, 100}, boxColor));
    auto& title = box.add<Counted<Label>>("Ember");
    title.setPosition({100, 50});
    engine().draw();
    const auto counts = [&] { return std::array{box.walks, box.paints, title.walks, title.paints}; };
    EXPECT_EQ(counts(), (std::array{1, 2, 1, 1}))
        << "the box paints for the probe and the drawing, the title once";

    // Where only parts are drawn, the probe may widen them over any picture that their edges cut, so every
    // kind paints for it.
    auto& mover = scene.add<Panel>();
    mover.setSize({40, 40});
    mover.setBackground(boxColor);
    engine().draw();
    mover.setPosition({400, 600});
    ASSERT_TRUE(stage.staleAreas().has_value());
    engine().draw();
    EXPECT_EQ(counts(), (std::array{3, 6, 3, 4}));
    expectPartlyAsWhole();
}

TEST_F(FrameWalk, TextLeftOutOfTheProbeIsLeftOutUnderTheOpaqueLayerRightAboveIt) {
    scene.add<Label>("beside").setPosition({320, 60});
    auto& under = scene.add<Label>("under");
    under.setPosition({320, 560});
    // The very next call after the text covers it, over most of the window.
    Panel& dialog = addBox({40, 160, 560, 820}, boxColor);
    const std::size_t shown = copiesDrawn();
    under.setVisible(false);
    EXPECT_EQ(copiesDrawn(), shown) << "the covered text draws nothing";

    under.setVisible(true);
    dialog.setVisible(false);
    EXPECT_GT(copiesDrawn(), shown) << "uncovered, it draws";
}

} // namespace
} // namespace ember
