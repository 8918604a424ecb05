#include "game/monkey.h"

namespace ember {
namespace {

/// The three screens that every layout must fit; the seed picks one, apart from the account that it picks.
Size screenOf(int seed) {
    constexpr Size screens[] = {{640, 960}, {640, 1136}, {768, 1024}};
    return screens[static_cast<std::size_t>(seed / 3 % 3)];
}

/// A player who taps at random on a sound network, as many players do: no text that it comes across lies over
/// other text of the same screen or dialog.
class TextStaysApart : public Monkey {
protected:
    TextStaysApart() : Monkey(screenOf(GetParam())) {}
    void TearDown() override {}
};

TEST_P(TextStaysApart, WhereverThePlayerTaps) {
    const Size screen = screenOf(GetParam());
    const int steps = setting("EMBERWATCH_STEPS", 300);
    for (int done = 0; done < steps; ++done) {
        step();
        Texts overlaps = problems();
        std::erase_if(overlaps,
                      [](const std::string& each) { return each.find(" is over ") == std::string::npos; });
        if (!overlaps.empty() && std::getenv("EMBERWATCH_SHOT")) shot(std::getenv("EMBERWATCH_SHOT"));
        ASSERT_THAT(overlaps, IsEmpty())
            << "at step " << done << " of seed " << GetParam() << ", " << screen.width << " x "
            << screen.height << " on " << this->screen();
        tellProgress(done + 1, "steps");
    }
    RecordProperty("steps", steps);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TextStaysApart, Monkey::seeds(9), testing::PrintToStringParamName());

} // namespace
} // namespace ember
