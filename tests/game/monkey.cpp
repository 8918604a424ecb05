#include "game/monkey.h"

#include <iostream>

#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "kit/z_order.h"
#include "model/user.h"
#include "sandbox/features/tutorials.h"

namespace ember {

Monkey::Monkey(Size screen)
    : ClientTest({.seed = static_cast<std::uint64_t>(GetParam()), .size = screen}), random(GetParam()) {
    constexpr const char* accounts[] = {"late", "mid", "new"};
    account_ = accounts[GetParam() % std::size(accounts)];
    start(account_);
    if (account_ == std::string("new")) {
        // The tutorials lead a new player by the hand and have tests of their own: the monkey plays the game
        // that comes after them.
        player().guide = sandbox::tutorials::firstReward + 1;
        player().guideIndex2 = 2;
        launch();
        start(account_);
    }
    uid_ = game().user.uid;
    letHeroFight();
}

int Monkey::setting(const char* variable, int usual) {
    const char* given = std::getenv(variable);
    return given ? Value(given).integer() : usual;
}

void Monkey::tellProgress(int done, const char* what) const {
    if (done % 1000 == 0) std::cerr << "seed " << GetParam() << ": " << done << ' ' << what << std::endl;
}

bool Monkey::isInGame() {
    return client().game() && game().services.get<ShellService>().isInGame() &&
           !shows("res/ui/game-loadingNew.json");
}

Vec2 Monkey::anywhere() {
    return {random.unit() * display().points().width, random.unit() * display().points().height};
}

void Monkey::tapSomething() {
    auto targets = widgets();
    std::erase_if(targets, [](const drive::Widget& each) { return !each.touchable; });
    if (targets.empty()) return;
    // Most of them are covered by a dialog, so it tries a few.
    for (int tries = 0; tries < 12; ++tries) {
        const drive::Widget& target = pick(targets);
        if (engine().touches.receiverAt(target.inView.center()) != target.node.get()) continue;
        touch(target.inView.center());
        if (const auto box = engine().focusedBox())
            engine().dispatcher.run([&] { box->insert(pick(Texts{"守望者", "a&%{1}", "99999999999"})); });
        if (chance(0.1)) touch(target.inView.center());
        return;
    }
}

void Monkey::openSomething() {
    // The openers are the driver's, and give up when the player lacks what the route shows. What they ask
    // for the route's arguments is answered as it stands; the route's own commands meet the faults.
    const auto meddler = wire().meddle;
    wire().meddle = [this, meddler](const drive::SentRequest& request, HttpResponse& response,
                                    double& delay) {
        if (meddler && !isAsking()) meddler(request, response, delay);
    };
    try {
        Driver::open(pick(routes()));
    } catch (const std::exception&) {
    }
    wire().meddle = meddler;
}

void Monkey::logInAgain() {
    const auto meddler = std::exchange(wire().meddle, nullptr);
    launch();
    start(account_);
    wire().meddle = meddler;
}

void Monkey::step() {
    engine().stage.scene().removeChildByTag(zorder::crash);
    const double lot = random.unit();
    if (lot < 0.66) {
        tapSomething();
    } else if (lot < 0.76) {
        touch(anywhere());
    } else if (lot < 0.82) {
        const Vec2 from = anywhere();
        drag(from, anywhere());
    } else if (lot < 0.87) {
        isInGame() ? openSomething() : chance(0.3) ? logInAgain() : wait(2);
    } else if (lot < 0.88) {
        host("applicationOnDeactive");
        passTime(chance(0.3) ? 4000 : 5);
        host("applicationOnActive");
    } else if (lot < 0.885) {
        host(chance(0.7) ? "escapeKeyPressed" : "switchAccount");
    } else if (lot < 0.89) {
        engine().draw();
    } else if (lot < 0.92) {
        wait(random.unit() * 8);
    }
    if (chance(0.8)) wait(random.unit() * 0.3);
    logged.clear();
    forgetRequests();
}

void Monkey::calmDown() {
    wire().meddle = nullptr;
    wait(20);
    engine().stage.scene().removeChildByTag(zorder::crash);
    for (int answered = 0; answered < 10 && !alert().empty(); ++answered) answerAlert();
    if (!isInGame() || game().user.uid != uid_) logInAgain();
}

void Monkey::answerAlert() {
    // A dialog beneath may have a button of the same name.
    for (const char* button : {"btn_cancel", "btn_close"}) {
        try {
            return tap(button);
        } catch (const std::exception&) {
        }
    }
    wait(1);
}

bool Monkey::showsCrash() {
    return engine().stage.scene().childByTag(zorder::crash) != nullptr;
}

bool Monkey::canTap(const std::string& name) {
    const auto widget = find(name);
    const Node* receiver = widget ? engine().touches.receiverAt(widget->inView.center()) : nullptr;
    return receiver && receiver->isWithin(*widget->node);
}

void Monkey::expectAPlayableGame() {
    EXPECT_FALSE(showsCrash());
    EXPECT_THAT(alert(), IsEmpty());
    ASSERT_TRUE(isInGame());
    clearTheWayTo("btn_battle");
    tap("btn_battle");
    EXPECT_EQ(screen(), "battleUI");
    // The battle screen keeps the dialogs that were left open on it.
    clearTheWayTo("btn_main");
    tap("btn_main");
    EXPECT_EQ(screen(), "mainUI");
    forgetRequests();
    EXPECT_TRUE(waitUntil([this] { return sent("pve").size() >= 2; }, 300))
        << "the idle loop has stopped, seed " << GetParam();
}

void Monkey::clearTheWayTo(const std::string& button) {
    // What is on top is closed as a player would: by its close button, else by the phone's back key. A dialog
    // that the monkey opened by its route may want an answer of its own; those are closed.
    for (int step = 0; step < 12 && !canTap(button); ++step) {
        if (!alert().empty()) {
            answerAlert();
        } else if (canTap("battle_result")) {
            tap("battle_result");
        } else if (step >= 5) {
            // What a close button did not close, or a screen that the monkey opened by its route and that has
            // no way back of its own.
            for (const auto& name : kit().dialogs.names()) kit().dialogs.closeDialog(name);
            if (!canTap(button) && button == "btn_battle") kit().screens.switchByName("mainUI");
        } else if (canTap("Button_close")) {
            tap("Button_close"); // the chat window's own
        } else if (canTap("btn_close")) {
            tap("btn_close");
        } else {
            host("escapeKeyPressed");
        }
        wait(0.5);
    }
}

Texts Monkey::errors() {
    Texts found = problems();
    std::erase_if(found, [](const std::string& each) { return each.starts_with("text "); });
    return found;
}

} // namespace ember
