/*
 * Plays random input on the ThroneMap screen, one run per seed, while a hook on the wire spoils
 * some map replies. Each step must leave the error list empty. Once the hook is gone, a final tap
 * must leave the map unlocked.
 */
#include "features/territory/map/world_map.h"
#include "game/monkey.h"

namespace ember {
namespace {

/// Drags, taps and jumps about the world map while its cell replies come mangled, late or not at all.
class WorldMapMonkey : public Monkey {
    void TearDown() override {}
};

TEST_P(WorldMapMonkey, FindsNothingBrokenOnTheMap) {
    wire().meddle = [this](const drive::SentRequest& request, HttpResponse& response, double& delay) {
        if (request.func != "getWorldInfo" && request.func != "getWorldByxy") return;
        if (chance(0.2)) delay = random.unit() * 2;
        if (chance(0.05)) response = {};
        const char* const broken[] = {R"([1,[1,{}]])", R"([1,[0,"忙"]])", R"([1,[1]])",
                                      R"([1,[1,[{"x":"a"},7]]])",
                                      R"([1,[1,[{"x":3,"y":201,"type":6},{"x":5,"y":5,"type":40}]]])"};
        // Rolled apart from the emptying above, so an emptied response can still get one of these
        // bodies.
        if (chance(0.2)) response.body = pick(broken);
    };
    open("ThroneMap");
    auto& map = kit().screens.get<territory::WorldMap>();
    for (int done = 0; done < setting("EMBERWATCH_STEPS", 300); ++done) {
        if (screen() != "ThroneMap") open("ThroneMap");
        const Vec2 from{random.between(20, 620), random.between(160, 1000)};
        const double roll = random.unit();
        // One roll picks the move: 0.85, for example, falls between 0.8 and 0.9 and calls
        // goMoveToPos.
        if (roll < 0.5) {
            drag(from, from + Vec2(random.between(-400, 400), random.between(-400, 400)));
        } else if (roll < 0.8) {
            touch(from);
        } else if (roll < 0.9) {
            // Runs from -2 to 203, so it also tries positions outside the 1 to 200 used below.
            map.goMoveToPos({random.between(-2, 203), random.between(-2, 203)});
        } else {
            map.dirMoveToMap({random.between(1, 200), random.between(1, 200)});
        }
        wait(random.unit() * 0.5);
        kit().alerts.closeAlert();
        ASSERT_THAT(errors(), IsEmpty()) << "at step " << done << " of seed " << GetParam();
    }
    wire().meddle = {};
    // Delays stay below 2, so replies still held back can land before the last tap.
    wait(5);
    touch({320, 500});
    wait(1);
    EXPECT_FALSE(map.isLocked());
}

INSTANTIATE_TEST_SUITE_P(Seeds, WorldMapMonkey, Monkey::seeds(3), testing::PrintToStringParamName());

} // namespace
} // namespace ember
