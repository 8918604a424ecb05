/*
 * Checks which pixels stay in memory under the budget of the picture cache, first for plain
 * textures and then for the canvases that stretched panels keep. Drawing a texture asks for its
 * pixels under a frame number, and those numbers decide which picture is the oldest when room is
 * needed. Holding a Texture is therefore not the same as holding its pixels: the tests keep the
 * objects and watch the bytes come and go.
 */
#include "engine/engine.h"
#include "engine/widgets/panel.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class Pictures : public EngineTest {
protected:
    // Assertions name these pictures by their index here, so "023" means the first, third and
    // fourth.
    Pictures() {
        for (const char* name : {"res/effects/combat.png", "res/effects/mining.png",
                                 "res/effects/selected.png", "res/effects/catch_fire.png"})
            pictures.push_back(assets.texture(name));
    }

    // Four bytes for each pixel of the picture.
    static std::size_t bytesOf(const Texture& picture) {
        return static_cast<std::size_t>(picture.size().width * picture.size().height) * 4;
    }

    /// One frame that draws these pictures.
    void draw(std::initializer_list<std::size_t> drawn) {
        // Each call counts as a frame of its own, so the pictures of one call share a number and
        // later calls are newer.
        ++frame_;
        for (const std::size_t each : drawn)
            ASSERT_NE(pictures.at(each)->pixels(display().renderer(), frame_), nullptr);
    }

    /// The pictures whose pixels are held, by their place in `pictures`.
    std::string held() const {
        std::string places;
        for (std::size_t at = 0; at < pictures.size(); ++at)
            if (pictures[at] && pictures[at]->bytesHeld() > 0) places += std::to_string(at);
        return places;
    }

    // A separate Assets, so the engine's own pictures do not count towards the budget. It is
    // declared before the textures, which are thus destroyed while it still exists.
    Assets assets{engine().resources};
    std::vector<std::shared_ptr<Texture>> pictures;

private:
    std::uint64_t frame_ = 0;
};

TEST_F(Pictures, KeepToTheirBudgetAndTheOneDrawnLongestAgoGoesFirst) {
    std::size_t all = 0;
    for (const auto& each : pictures) all += bytesOf(*each);
    PictureCache& cache = assets.pictures();
    // One byte short of all four, so dropping any single picture is enough to make room for the
    // missing one.
    cache.setBudget(all - 1); // any three fit

    draw({0});
    draw({1});
    draw({2});
    draw({0});
    EXPECT_EQ(held(), "012");
    // Last drawn in frames 4, 2 and 3, the pictures 0, 1 and 2 meet a request for 3 in frame 5,
    // and the one of frame 2 goes.
    draw({3});
    EXPECT_EQ(held(), "023") << "1 was drawn longest ago";
    EXPECT_LE(cache.bytesHeld(), cache.budget());

    draw({0, 1, 2, 3});
    EXPECT_EQ(held(), "0123") << "a frame that needs more than the budget draws them all";
    EXPECT_EQ(cache.bytesHeld(), all);
    // The cache is now one byte over its budget, yet drawing what is already held does not trim
    // it.
    draw({1});
    draw({0});
    EXPECT_EQ(held(), "0123");
    draw({2, 1});
    EXPECT_EQ(held(), "0123") << "pictures that are held are not decoded again, so nothing goes";
}

TEST_F(Pictures, APictureThatIsGoneLeavesTheCache) {
    draw({0, 1});
    PictureCache& cache = assets.pictures();
    EXPECT_EQ(cache.bytesHeld(), bytesOf(*pictures[0]) + bytesOf(*pictures[1]));
    assets.purge();
    // After the purge the pointer here is what keeps the texture alive, so resetting it ends the
    // texture and takes its bytes out of the count.
    pictures[1].reset();
    EXPECT_EQ(cache.bytesHeld(), bytesOf(*pictures[0])) << "what a node still shows stays";
    // Gives up the pixels but not the object, which is why the same texture can be drawn again
    // below.
    pictures[0]->release();
    EXPECT_EQ(cache.picturesHeld(), 0u);
    draw({0});
    EXPECT_EQ(held(), "0");
}

/// Panels whose picture is stretched, each kept in a canvas once drawn.
class StretchedPanels : public EngineTest {
protected:
    Panel& addPanel(Node& parent, double side) {
        auto& panel = parent.add<Panel>();
        panel.setPicture("res/ui/theme/parchment.png");
        panel.setSlice(Insets::all(20));
        panel.setSize({side, side});
        return panel;
    }

    // The engine's cache this time, since the panels on the scene draw their pictures through it.
    PictureCache& cache = engine().assets.pictures();
};

TEST_F(StretchedPanels, KeepTheirCanvasOnlyWhileOnTheSceneAndWithinThePictureBudget) {
    Node& holder = scene.add();
    Panel& moved = addPanel(holder, 300);
    Panel& hidden = addPanel(scene, 200);
    engine().draw();
    ASSERT_TRUE(moved.keepsStretched() && hidden.keepsStretched());
    scene.attach(share(moved));
    EXPECT_TRUE(moved.keepsStretched()) << "it only moved within the scene";
    // The panel goes back under holder first, so that it leaves the scene through its parent and
    // not by a detach of its own.
    holder.attach(share(moved));
    holder.detach();
    EXPECT_FALSE(moved.keepsStretched()) << "with what holds it off the scene";
    scene.attach(share(holder));
    engine().draw();
    EXPECT_TRUE(moved.keepsStretched());

    // A new canvas makes room: the one drawn longest ago goes, never one that the present frame draws.
    cache.setBudget(cache.bytesHeld());
    // A frame without the hidden panel makes its canvas the older one. The budget has no room to
    // spare, but the canvas of side 150 fits into what the one of side 200 gives up.
    hidden.setVisible(false);
    engine().draw();
    Panel& added = addPanel(scene, 150);
    engine().draw();
    EXPECT_TRUE(moved.keepsStretched() && added.keepsStretched());
    EXPECT_FALSE(hidden.keepsStretched());
    EXPECT_LE(cache.bytesHeld(), cache.budget());
}

} // namespace
} // namespace ember
