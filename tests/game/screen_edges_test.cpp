/*
 * Measures widgets at three screen sizes and expects the close buttons of wide dialogs and a
 * partner's name to lie where the player can see them whole. Each test logs in, brings up what it
 * measures and compares boxes.
 */
#include "support/client_test.h"

namespace ember {
namespace {

/// What the player must tap or read stays whole on every size of phone.
class ScreenEdges : public ClientTest, public testing::WithParamInterface<Size> {
protected:
    ScreenEdges() : ClientTest({.size = GetParam()}) {}
};

TEST_P(ScreenEdges, WideDialogsKeepTheirCloseButtonOnTheScreen) {
    start("late");
    for (const char* name : {"DialogBuy", "FriendMail"}) {
        SCOPED_TRACE(name);
        open(name);
        ASSERT_TRUE(isOpen(name));
        const auto close = widget("btn_close");
        // The part in view equals the whole box only when no edge cuts it.
        EXPECT_EQ(close.inView, close.box) << "cut at an edge";
        kit().dialogs.closeDialog(name);
    }
}

TEST_P(ScreenEdges, APartnersNameStaysWithinItsHeadInTheStrip) {
    start("late");
    tap("btn_hire");
    settle();
    const auto name = widget("狂斧巴尔德");
    const auto frame = widget("img_selected");
    EXPECT_GE(name.box.x, frame.box.x);
    // The right edge is x plus width, so with the check above both ends of the name are held
    // inside the frame.
    EXPECT_LE(name.box.x + name.box.width, frame.box.x + frame.box.width);
    EXPECT_GE(name.box.x, 8) << "clear of the screen's edge";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenEdges,
                         testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& size) {
                             return toText(size.param.width) + "x" + toText(size.param.height);
                         });

} // namespace
} // namespace ember
