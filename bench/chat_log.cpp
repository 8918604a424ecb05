#include <benchmark/benchmark.h>

#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "engine/widgets/scroll_view.h"
#include "features/chat/chat.h"
#include "features/chat/log_list.h"

namespace ember {
namespace {

/// The chat window open over the home screen of a player in the middle of the game, its world log full, and
/// the home's scenery moving behind it.
class ChatScene {
public:
    ChatScene() {
        driver.launch();
        driver.start("late");
        driver.tap("img_chatback");
        driver.wait(1);
        // The message that the line's link sits in, with the rest of a record that another player wrote.
        record = ChatRecord::read(
            Value::parse(
                R"({"channel":"world","ujob":2,"vip":3,"chid":1,"countryId":1003,"countryMemberClass":100,)"
                R"("equipinfo":[77,"[屠龙刀]",4],"content":[{"msg":"[屠龙刀]今晚八点一起打公会首领，来的报名"}],)"
                R"("ts":1767000000})")
                .value());
        dispatch(chat::RichTextScroll::maxRows);
        frame();
    }

    /// Lines as the socket's poll hands them on: in one event, whose end builds the rows.
    void dispatch(int lines) {
        ChatStream& stream = driver.game().services.get<ChatStream>();
        driver.engine().dispatcher.run([&] {
            for (int i = 0; i < lines; ++i)
                stream.lines(
                    {.sender = {20000 + i, "玩家" + std::to_string(i), 1 + i % 2}, .record = record});
        });
    }

    void frame() {
        driver.engine().advance(drive::Driver::frameTime);
        driver.engine().draw();
    }

    ScrollView& log() {
        auto& chat = dynamic_cast<Chat&>(driver.game().services.get<ChatService>());
        return chat.window()->worldLog().view();
    }

    drive::Driver driver;
    ChatRecord record;
};

// The frames of each benchmark are never inlined, so that an instruction count can take them alone:
// `valgrind --tool=callgrind --toggle-collect='*Once*' bench --benchmark_filter=chat/burst`.

/// One frame of the window standing still, drawn whole; how much of the window the home marked before it.
[[gnu::noinline]] double stillOnce(ChatScene& scene, Stage& stage, Size screen) {
    scene.driver.engine().advance(drive::Driver::frameTime);
    const auto areas = stage.staleAreas();
    double stale = areas ? 0 : 1;
    for (const Rect& area : areas.value_or(std::vector<Rect>())) {
        const Rect seen = area.intersection(Rect(screen));
        stale += seen.width * seen.height / (screen.width * screen.height);
    }
    stage.requestDrawing();
    scene.driver.engine().draw();
    return stale;
}

[[gnu::noinline]] void burstOnce(ChatScene& scene, int lines) {
    scene.dispatch(lines);
    scene.frame();
}

[[gnu::noinline]] void scrollOnce(ChatScene& scene, ScrollView& view, double offset) {
    view.scrollTo({0, offset});
    scene.frame();
}

/// The window standing still, drawn whole: the frame that the others are measured against. The counter
/// "stale" is the share of the window that the home behind it marks for drawing again each frame.
void stillWindow(benchmark::State& state) {
    ChatScene scene;
    Stage& stage = scene.driver.engine().stage;
    const Size screen = scene.driver.engine().display.points();
    double stale = 0;
    for ([[maybe_unused]] auto each : state) stale += stillOnce(scene, stage, screen);
    state.counters["stale"] = stale / static_cast<double>(state.iterations());
}

/// A thousand lines in one poll, and the frame after it.
void burst(benchmark::State& state) {
    constexpr int lines = 1000;
    ChatScene scene;
    for ([[maybe_unused]] auto each : state) burstOnce(scene, lines);
    state.SetItemsProcessed(state.iterations() * lines);
}

/// Fifty rows of avatars, bubbles and links, scrolled a little every frame.
void scroll(benchmark::State& state) {
    ChatScene scene;
    ScrollView& view = scene.log();
    // The rows come into the view as it is scrolled to them: all of them, before the frames are timed, and
    // from the bottom, where the timed frames start, as before.
    for (int i = 0; i < chat::RichTextScroll::maxRows; ++i) view.scrollToTop();
    view.scrollToBottom();
    scene.frame();
    const double reach = view.maxOffset().y;
    std::int64_t frame = 0;
    for ([[maybe_unused]] auto each : state) {
        const double step = static_cast<double>(frame++ % 120) / 120;
        scrollOnce(scene, view, reach * step);
    }
}

BENCHMARK(stillWindow)->Name("chat/still")->Unit(benchmark::kMillisecond);
BENCHMARK(burst)->Name("chat/burst")->Unit(benchmark::kMillisecond);
BENCHMARK(scroll)->Name("chat/scroll")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ember
