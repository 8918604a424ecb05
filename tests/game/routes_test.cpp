/*
 * Logs in once per screen size and opens each route twice in a row, expecting it to show and to
 * report no problem either time. The fixture passes the size on to the client when it is
 * constructed, and the test closes everything after each opening, so that the next one begins on
 * the home screen.
 */
#include "support/client_test.h"

namespace ember {
namespace {

class EveryRoute : public ClientTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    EveryRoute() : ClientTest({.size = {GetParam().first, GetParam().second}}) {}

    void closeEverything() {
        kit().alerts.closeAlert();
        for (const auto& name : kit().dialogs.names()) kit().dialogs.closeDialog(name);
        kit().screens.switchByName("mainUI");
    }
};

TEST_P(EveryRoute, OpensTwiceWithoutProblems) {
    start("late");
    letHeroFight();
    for (const auto& name : routes()) {
        // The second round meets whatever the first left behind after closing.
        for (const bool again : {false, true}) {
            SCOPED_TRACE(name + (again ? ", again" : ""));
            open(name);
            wait(0.6);
            EXPECT_TRUE(isOpen(name) || screen() == name);
            if (!again) engine().draw(); // decodes its pictures
            EXPECT_THAT(problems(), IsEmpty());
            closeEverything();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryRoute,
                         testing::Values(std::pair(640, 960), std::pair(640, 1136), std::pair(768, 1024)),
                         [](const auto& size) {
                             return toText(size.param.first) + "x" + toText(size.param.second);
                         });

} // namespace
} // namespace ember
