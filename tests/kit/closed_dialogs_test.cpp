#include "engine/engine.h"
#include "engine/widgets/panel.h"
#include "kit/kit.h"
#include "kit/view.h"
#include "support/client_test.h"

namespace ember {
namespace {

class ClosedDialogs : public ClientTest {
protected:
    ClosedDialogs() { start("mid"); }

    /// The panels below `node` that keep a stretched canvas.
    static std::vector<const Panel*> canvasesBelow(const Node& node) {
        std::vector<const Panel*> kept;
        if (const auto* panel = dynamic_cast<const Panel*>(&node); panel && panel->keepsStretched())
            kept.push_back(panel);
        for (const auto& child : node.children())
            std::ranges::copy(canvasesBelow(*child), std::back_inserter(kept));
        return kept;
    }

    /// The colours of a whole frame within `box`, on a grid of points: what lies around it on the home screen
    /// may move meanwhile.
    std::vector<Color> colorsWithin(const Rect& box) {
        engine().stage.requestDrawing();
        engine().draw();
        std::vector<Color> seen;
        for (double y = box.y + 1; y < box.top(); y += 4) {
            for (double x = box.x + 1; x < box.right(); x += 4) seen.push_back(display().colorAt({x, y}));
        }
        return seen;
    }
};

TEST_F(ClosedDialogs, LetGoOfTheirCanvasesAndDrawTheSamePixelsWhenOpenedAgain) {
    const std::string dialog = "SoundInfo";
    open(dialog);
    engine().draw();
    const Node& root = kit().dialogs.built(dialog)->root();
    const auto canvases = canvasesBelow(root);
    ASSERT_FALSE(canvases.empty());
    const Rect frame = std::ranges::max(canvases, {}, [](const Panel* panel) {
                           return panel->worldBox().width * panel->worldBox().height;
                       })->worldBox();
    const auto shown = colorsWithin(frame);

    kit().dialogs.closeDialog(dialog);
    settle();
    EXPECT_THAT(canvasesBelow(root), IsEmpty());

    open(dialog);
    EXPECT_EQ(colorsWithin(frame), shown);
    EXPECT_EQ(canvasesBelow(root).size(), canvases.size());
}

} // namespace
} // namespace ember
