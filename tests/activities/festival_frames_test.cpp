#include "engine/io/files.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// The wheel and the veil draw again only where they move, and their frames look as if all were drawn.
class FestivalFrames : public ClientTest {
protected:
    FestivalFrames() { start("late"); }

    std::string picture() {
        const std::string file = engine().dataFolder + "/frame.png";
        display().savePng(file);
        return readFile(file).value();
    }

    /// `changes` frames may be drawn whole: those in which a picture is swapped, which lays the dialog out
    /// anew.
    void expectPartialFrames(double seconds, const std::string& what, int changes = 0) {
        int whole = 0;
        for (double gone = 0; gone < seconds; gone += drive::Driver::frameTime) {
            engine().advance(drive::Driver::frameTime);
            const auto stale = engine().stage.staleAreas();
            if (!stale) ++whole;
            engine().draw();
        }
        EXPECT_LE(whole, changes) << what;
        const std::string partly = picture();
        engine().stage.requestDrawing();
        engine().draw();
        EXPECT_TRUE(partly == picture()) << what;
    }
};

TEST_F(FestivalFrames, TheTurningWheelAndTheFlippingVeilDrawOnlyTheirOwnArea) {
    wire().hold("pve");
    open("Activity12");
    tap("btn_turn");
    tap("确定");
    engine().draw();
    expectPartialFrames(1.5, "wheel");

    kit().dialogs.closeDialog("Activity12");
    open("Activity17");
    replyWith("Act17Reward", R"([1,[],10000,100,[],1])");
    tap("btn_choice_3");
    wait(1.2);
    kit().messages.purgeMessages();
    tap("btn_unveil");
    engine().draw();
    expectPartialFrames(0.5, "veil", 1);
    EXPECT_THAT(problems(), IsEmpty());
}

} // namespace
} // namespace ember
