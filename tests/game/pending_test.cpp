#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "kit/z_order.h"
#include "support/client_test.h"

namespace ember {
namespace {

// A callback that a route or a service keeps cannot be made without its owner.
static_assert(!std::is_constructible_v<Owned<void()>, Callback>);
static_assert(std::is_constructible_v<Owned<void()>, Owner, Callback>);

/// What the player does to a screen or dialog while its replies and timers are on their way.
enum class Interruption { Close, Reopen, Leave };

/// What is done to each of a share of the routes: leaving logs in again after every route, so that its routes
/// are shared among two tests.
struct Case {
    Interruption interruption;
    int share = 0;
    int shares = 1;
};

std::string nameOf(const Case& each) {
    constexpr std::array<const char*, 3> names{"Close", "Reopen", "Leave"};
    const std::string name = names.at(static_cast<std::size_t>(each.interruption));
    return each.shares == 1 ? name : name + toText(each.share + 1) + "of" + toText(each.shares);
}

/// Every route is opened with its answers held back, then interrupted; the late answers and timers that
/// follow must neither crash nor show anything of what was closed or left.
class PendingWork : public ClientTest, public testing::WithParamInterface<Case> {
protected:
    static constexpr double lateness = 1;

    void SetUp() override {
        // Leaving waits for the logout's answer; everything else comes late.
        wire().meddle = [](const drive::SentRequest& sent, HttpResponse&, double& delay) {
            if (sent.func != "logout") delay = lateness;
        };
        logIn();
    }

    void logIn() {
        const auto meddler = std::exchange(wire().meddle, nullptr);
        start("late");
        letHeroFight();
        wire().meddle = meddler;
    }

    /// A few openers wait briefly for what the route shows; those open it with answers on time.
    void openLate(const std::string& name) {
        try {
            Driver::open(name);
        } catch (const std::exception&) {
            const auto meddler = std::exchange(wire().meddle, nullptr);
            Driver::open(name);
            wire().meddle = meddler;
        }
    }

    void closeEverything() {
        kit().alerts.closeAlert();
        for (const auto& name : kit().dialogs.names()) kit().dialogs.closeDialog(name);
        kit().screens.switchByName("mainUI");
    }

    void interrupt(const std::string& name) {
        switch (GetParam().interruption) {
        case Interruption::Close: return closeEverything();
        case Interruption::Reopen: return Driver::open(name);
        case Interruption::Leave: return game().services.get<ShellService>().doExitGame();
        }
    }

    /// Nothing of a closed route is left on the scene, nor of a game that was left.
    void expectNothingStale(const std::string& name) {
        switch (GetParam().interruption) {
        case Interruption::Close:
            EXPECT_FALSE(isOpen(name));
            EXPECT_EQ(screen(), "mainUI");
            return;
        case Interruption::Reopen: EXPECT_TRUE(isOpen(name) || screen() == name); return closeEverything();
        case Interruption::Leave:
            EXPECT_EQ(client().game(), nullptr);
            EXPECT_FALSE(kit().dialogs.isShowing());
            return;
        }
    }

    bool crashed() { return engine().stage.scene().childByTag(zorder::crash) != nullptr; }
};

TEST_P(PendingWork, LateAnswersAndTimersFindNothingStale) {
    const auto names = routes();
    for (auto at = static_cast<std::size_t>(GetParam().share); at < names.size();
         at += static_cast<std::size_t>(GetParam().shares)) {
        const std::string& name = names[at];
        SCOPED_TRACE(name);
        openLate(name);
        // Some openers ask the server first.
        waitUntil([&] { return isOpen(name) || screen() == name; }, lateness + 1);
        interrupt(name);
        wait(lateness + 1);
        engine().draw();
        expectNothingStale(name);
        EXPECT_FALSE(crashed());
        EXPECT_THAT(problems(), IsEmpty());
        if (!client().game()) logIn();
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, PendingWork,
                         testing::Values(Case{Interruption::Close}, Case{Interruption::Reopen},
                                         Case{Interruption::Leave, 0, 2}, Case{Interruption::Leave, 1, 2}),
                         [](const auto& each) { return nameOf(each.param); });

} // namespace
} // namespace ember
