#include <benchmark/benchmark.h>

#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "engine/widgets/scroll_view.h"
#include "features/chat/log_list.h"
#include "model/config_data.h"

namespace ember {
namespace {

/// A world log as the chat window holds it, on the home screen of a player in the middle of the game.
class LogScene {
public:
    LogScene() {
        driver.launch();
        driver.start("late");
        Engine& engine = driver.engine();
        view = &engine.stage.scene().attach(std::make_shared<ScrollView>(engine.stage), 50);
        view->setAnchor({0, 0});
        view->setPosition({0, 200});
        view->setSize({640, 700});
        log = std::make_unique<chat::RichTextScroll>(driver.game(), *view);
        // The message that the line's link sits in, with the rest of a record that another player wrote.
        record =
            Value::parse(
                R"({"channel":"world","ujob":2,"vip":3,"chid":1,"countryId":1003,"countryMemberClass":100,)"
                R"("equipinfo":[77,"[屠龙刀]",4],"content":[{"msg":"[屠龙刀]今晚八点一起打公会首领，来的报名"}],)"
                R"("ts":1767000000})")
                .value();
    }

    /// One line as the window files it: read, composed, with its avatar, appended.
    void receive(int i) {
        ChatRecord read = ChatRecord::read(record);
        const ChatSender sender{20000 + i, "玩家" + std::to_string(i), 1 + i % 2};
        const chat::LineComposer composer(driver.kit().tr, driver.game().tables);
        auto line = composer.logLine(sender, read, 1767000100);
        chat::LineData data{.link = read.link, .layout = line.layout, .uid = sender.uid};
        if (auto avatar = composer.avatar(driver.engine().stage, sender.sex, read)) data.avatar = *avatar;
        log->appendText(std::move(data), std::move(line.runs));
    }

    void fill() {
        for (int i = 0; i < chat::RichTextScroll::maxRows; ++i) receive(i);
        log->refreshAll();
        frame();
    }

    void frame() {
        driver.engine().advance(drive::Driver::frameTime);
        driver.engine().draw();
    }

    drive::Driver driver;
    ScrollView* view = nullptr;
    std::unique_ptr<chat::RichTextScroll> log;
    Value record;
};

/// A full log that stands still: the frame that the others are measured against.
void stillLog(benchmark::State& state) {
    LogScene scene;
    scene.fill();
    for ([[maybe_unused]] auto each : state) scene.frame();
}

/// A thousand lines in one poll, and the frame after it.
void burst(benchmark::State& state) {
    constexpr int lines = 1000;
    LogScene scene;
    scene.fill();
    for ([[maybe_unused]] auto each : state) {
        // As the socket's poll hands them on: in one event, whose end builds the rows.
        scene.driver.engine().dispatcher.run([&] {
            for (int i = 0; i < lines; ++i) scene.receive(i);
        });
        scene.frame();
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

/// Fifty rows of avatars, bubbles and links, scrolled a little every frame.
void scroll(benchmark::State& state) {
    LogScene scene;
    scene.fill();
    const double reach = scene.view->maxOffset().y;
    std::int64_t frame = 0;
    for ([[maybe_unused]] auto each : state) {
        const double step = static_cast<double>(frame++ % 120) / 120;
        scene.view->scrollTo({0, reach * step});
        scene.frame();
    }
}

BENCHMARK(stillLog)->Name("chat/still")->Unit(benchmark::kMillisecond);
BENCHMARK(burst)->Name("chat/burst")->Unit(benchmark::kMillisecond);
BENCHMARK(scroll)->Name("chat/scroll")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ember
