#pragma once

#include "support/client_test.h"

namespace ember {

/// A player who taps at random. The parameter is the seed, so a failing test's name says how to repeat it.
/// For a long run, EMBERWATCH_STEPS sets the number of steps, EMBERWATCH_SEED the first seed and
/// EMBERWATCH_SEEDS how many.
class Monkey : public ClientTest, public testing::WithParamInterface<int> {
public:
    static auto seeds(int count) {
        const int first = setting("EMBERWATCH_SEED", 1);
        return testing::Range(first, first + setting("EMBERWATCH_SEEDS", count));
    }

protected:
    /// On a phone of that screen, in points.
    explicit Monkey(Size screen = {640, 1136});

    static int setting(const char* variable, int usual);
    /// One thing that a player, or the phone, might do.
    void step();
    /// Mends the network and gets back into the game as its own player, as a patient player would.
    void calmDown();
    /// The error reports and the sandbox's faults since last asked; random taps may well leave text
    /// overlapping.
    Texts errors();
    bool showsCrash();
    /// Nothing broken or waiting is left on the screen, the bottom bar leads where it says, and the hero
    /// fights on.
    void expectAPlayableGame();

    /// On a long run, every thousandth of what it counts goes to the standard error with the seed, so that a
    /// run stopped early still tells how far it went.
    void tellProgress(int done, const char* what) const;

    bool chance(double share) { return random.unit() < share; }
    const auto& pick(const auto& choices) {
        return choices[random.between(0, static_cast<int>(std::size(choices)) - 1)];
    }

    Random random;

    bool isInGame();

private:
    /// Whether a touch on the widget of that name reaches it.
    bool canTap(const std::string& name);
    /// Closes what lies over the button, as a player would.
    void clearTheWayTo(const std::string& button);
    Vec2 anywhere();
    void tapSomething();
    void openSomething();
    void logInAgain();
    /// Declines a question, or takes a message as read.
    void answerAlert();

    std::string account_;
    /// The player of that account: random taps on the account form may sign another one in.
    Amount uid_ = 0;
};

} // namespace ember
