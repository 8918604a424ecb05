/*
 * Feeds misshapen payloads to the territory commands and checks that the player can still move
 * between screens afterwards. Each payload runs through both tests. A reply is scripted just
 * before the step that sends its command, and `expectThePlayerPlaysOn` closes both tests.
 */
#include "contracts/home.h"
#include "contracts/territory.h"
#include "features/territory/homes/overview.h"
#include "support/client_test.h"

namespace ember::territory {
namespace {

/// Replies to the home's, the castles' and the overview's commands that do not keep their shape.
class BadTerritoryReplies : public ClientTest, public testing::WithParamInterface<const char*> {
protected:
    /// What goes wrong may be told and left aside; it never crashes, nor stops the game.
    void expectThePlayerPlaysOn() {
        // Reading the problems also collects them. A complaint about a reply's shape is accepted;
        // any other problem fails the test.
        for (const auto& problem : problems()) EXPECT_THAT(problem, HasSubstr("does not fit")) << GetParam();
        EXPECT_FALSE(shows("lbl_error")) << GetParam();
        kit().screens.switchTo(route::MainUI{});
        settle();
        tap("btn_throne");
        settle();
        // Both are fine, as the home's state decides which one the button leads to.
        EXPECT_THAT(screen(), testing::AnyOf("ThroneMap", "ThroneMy")) << GetParam();
        kit().screens.switchTo(route::MainUI{});
        settle();
        problems();
    }
};

TEST_P(BadTerritoryReplies, OfTheHomeSite) {
    start("mid");
    tap("btn_throne");
    settle();
    replyWith("buildManor", GetParam());
    tap("btn_build");
    settle();
    // Enters the building stage directly, with one second left, so that the check by `getMyManor`
    // comes due whatever the bad `buildManor` reply led to.
    kit().screens.switchTo(route::ThroneMy{{.stage = HomeState::Building, .buildLeft = 1}});
    replyWith("getMyManor", GetParam());
    wait(4);
    replyWith("getMoveLine", GetParam());
    kit().screens.switchTo(route::ThroneMy{{.stage = HomeState::Built, .manor = {.x = 3}}});
    wait(3);
    expectThePlayerPlaysOn();
}

TEST_P(BadTerritoryReplies, OfTheCastlesAndTheOverview) {
    start("late");
    replyWith("getAllCastleInfo", GetParam());
    replyWith("getAllCastle", GetParam());
    tap("btn_throne");
    settle();
    replyWith("getSmallWorldInfo", GetParam());
    kit().screens.switchTo(route::ThroneSmallMap{});
    settle();
    replyWith("getSmallWorldInfo", GetParam());
    kit().screens.switchTo(route::ThroneSmallMap{});
    settle();
    touch(kit().screens.get<Overview>().centre());
    settle();
    replyWith("getMyManor", GetParam());
    // Whether the tap raises a question depends on the payload, so it is confirmed only when there
    // is one.
    if (!alert().empty()) tap("确定");
    settle();
    expectThePlayerPlaysOn();
}

// `replyWith` wraps these as accepted: "[3,\"abc\"]" goes out as [1,[3,"abc"]]. So the bad shape
// reaches the code that reads the payload instead of ending as a refusal.
INSTANTIATE_TEST_SUITE_P(
    Payloads, BadTerritoryReplies,
    testing::Values("[1]", "[1,{}]", R"([1,"abc"])", R"([1,[{"x":"abc","y":null,"cid":"7"}]])",
                    R"([1,[[1,2]],{"a":1},[{"x":1e18,"y":-5}]])", R"([3,"abc"])", "[7,[]]", "{}",
                    R"([1,[{"order":"x","level":1e300,"uname":[]}]])",
                    R"([1,[{"x":1,"y":-1000000001}],[{"x":-1e300,"y":200}],[{"x":201,"y":5}]])"));

} // namespace
} // namespace ember::territory
