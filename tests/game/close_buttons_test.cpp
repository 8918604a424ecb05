#include "support/client_test.h"

namespace ember {
namespace {

/// Dialogs whose only way out is their close button: it stands on top, in reach, on every size of phone.
class CloseButtons : public ClientTest, public testing::WithParamInterface<Size> {
protected:
    CloseButtons() : ClientTest({.size = GetParam()}) {}
};

TEST_P(CloseButtons, CloseTheirDialog) {
    start("late");
    for (const char* name :
         {"TrainFriend", "GemEmbed", "ChengHaoManage", "EquipSuitForge", "PartnerSelectTrain"}) {
        SCOPED_TRACE(name);
        open(name);
        ASSERT_TRUE(isOpen(name));
        const auto close = widget("btn_close");
        EXPECT_EQ(close.inView, close.box) << "cut at an edge";
        tap("btn_close");
        EXPECT_FALSE(isOpen(name));
        kit().alerts.closeAlert();
        for (const auto& dialog : kit().dialogs.names()) kit().dialogs.closeDialog(dialog);
    }
}

/// Whatever a dialog shows, a close button on top of it takes it away.
class EveryCloseButton : public ClientTest {};

TEST_F(EveryCloseButton, ClosesItsDialog) {
    start("late");
    for (const auto& name : kit().dialogs.names()) {
        SCOPED_TRACE(name);
        open(name);
        if (isOpen(name) && shows("btn_close") && widget("btn_close").touchable) {
            tap("btn_close");
            EXPECT_FALSE(isOpen(name));
        }
        kit().alerts.closeAlert();
        for (const auto& dialog : kit().dialogs.names()) kit().dialogs.closeDialog(dialog);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CloseButtons,
                         testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& size) {
                             return toText(size.param.width) + "x" + toText(size.param.height);
                         });

} // namespace
} // namespace ember
