/*
 * Drives the whole client for a test and reads back what it shows and sends. Driver supplies the
 * taps, the frames, the stage and the wire; the methods here add settling, lookups that throw, and
 * lists that gmock can compare. `start`, `startOnTheWorldMap` and `answerAndLetFightsEnd` end by
 * forgetting requests, so that `sent` and `commands` then report what the test itself caused.
 * Problems are collected by reading them, and what is left uncollected fails the test in
 * `TearDown`.
 */
#include "support/client_test.h"

#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "kit/z_order.h"
#include "model/item_store.h"

namespace ember {
namespace {

/// The last in drawing order, whether it is scrolled into view or not.
Node* lastNamed(Stage& stage, const std::string& name) {
    // No early exit: a later match replaces an earlier one, and null means that there was none.
    Node* found = nullptr;
    for (const auto& each : stage.shownNodes()) {
        if (each.node.name() == name) found = &each.node;
    }
    return found;
}

} // namespace

// Delegating first means that the log is connected and "pve" held before `launch` runs, so lines
// written during the launch reach `logged` too.
ClientTest::ClientTest(drive::Options options) : ClientTest(Unlaunched(), std::move(options)) {
    launch();
}

ClientTest::ClientTest(Unlaunched, drive::Options options) : Driver(std::move(options)) {
    engine().log.written.connect(lifetime, [this](const std::string& line) { logged.push_back(line); });
    wire().hold("pve");
}

void ClientTest::TearDown() {
    EXPECT_THAT(problems(), IsEmpty());
}

void ClientTest::start(const std::string& account) {
    Driver::start(account);
    forgetRequests();
}

void ClientTest::startOnTheWorldMap(const std::string& account) {
    start(account);
    tap("btn_throne");
    wait(1);
    forgetRequests();
}

void ClientTest::answerAndLetFightsEnd() {
    // Bounded, so that an alert that keeps coming back ends in a failed expectation instead of a
    // hang.
    for (int second = 0; second < 60; ++second) {
        const bool fighting = game().services.get<FightService>().isRunning();
        if (alert().empty() && !fighting) break;
        for (const char* button : {"btn_close", "btn_yes", "btn_cancel"}) {
            // Asked again before each button, since the tap before may have closed the alert.
            if (!alert().empty() && shows(button)) tap(button);
        }
        wait(1);
    }
    EXPECT_TRUE(alert().empty());
    problems();
    forgetRequests();
}

void ClientTest::tap(const std::string& target) {
    Driver::tap(target);
    settle();
}

void ClientTest::open(const std::string& name) {
    Driver::open(name);
    settle();
}

void ClientTest::holdItem(int itemid, Amount count) {
    // The inner assignment sets the sandbox's count, and its result is what the client's store
    // receives.
    game().items.setItemCount(itemid, player().items[itemid] = count);
}

void ClientTest::scrollTo(const std::string& name) {
    Node* node = lastNamed(engine().stage, name);
    if (!node) throw Error("no widget " + name);
    // Goes on past the first view found, so that nested scroll views all reveal the node, the
    // innermost first.
    for (Node* outer = node->parent(); outer; outer = outer->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(outer)) view->reveal(*node);
    }
}

Texts ClientTest::sent(const std::string& func) {
    Texts params;
    for (const auto& request : wire().sent) {
        if (request.func == func) params.push_back(request.param);
    }
    return params;
}

Texts ClientTest::commands() {
    Texts names;
    for (const auto& request : wire().sent) names.push_back(request.func);
    return names;
}

drive::Widget ClientTest::widget(const std::string& target) {
    if (auto found = find(target)) return *found;
    throw Error("\"" + target + "\" is not visible");
}

Color ClientTest::color(const std::string& target) {
    const auto colors = widget(target).colors;
    if (colors.empty()) throw Error("\"" + target + "\" shows no text");
    // Red, red, blue throws; red, red gives red.
    for (const auto& each : colors) {
        if (each.color != colors[0].color) throw Error("\"" + target + "\" has text of several colours");
    }
    return colors[0].color;
}

Texts ClientTest::texts() {
    Texts shown;
    for (const auto& each : widgets()) {
        if (!each.text.empty()) shown.push_back(each.text);
    }
    return shown;
}

Texts ClientTest::all(const std::string& name) {
    Texts found;
    for (const auto& each : drive::visibleWidgets(engine().stage, name)) {
        if (each.name == name) found.push_back(each.text);
    }
    return found;
}

Texts ClientTest::toasts() {
    Texts shown;
    for (const auto& each : drive::visibleWidgets(engine().stage, "toast")) {
        if (each.name == "toast") shown.push_back(each.text);
    }
    return shown;
}

Texts ClientTest::alert() {
    Node* root = engine().stage.scene().childByTag(zorder::alert);
    // A node on the alert layer without a title counts as no alert.
    if (!root || !root->find("lbl_title")) return {};
    const Ui ui(*root);
    return {ui.label("lbl_title").text(), ui.rich("rich_message").text()};
}

bool ClientTest::wasAskedFor(const std::string& route) const {
    // Compares whole lines, so this text must match the logged one exactly.
    return std::ranges::count(logged, "no screen or dialog is registered as " + route) > 0;
}

} // namespace ember
