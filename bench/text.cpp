#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "engine/base/utf8.h"
#include "engine/graphics/text_block.h"
#include "engine/widgets/label.h"

namespace ember {
namespace {

// A chat window: 50 rows of 40 characters that no other row holds, mostly ideographs with a symbol and two
// emoji in each, scrolled from the first row to the last.

constexpr int rows = 50;
constexpr int perRow = 40;
constexpr double rowHeight = 36;
constexpr double scrollStep = 24;

std::string rowText(int row) {
    std::u32string text;
    for (int at = 0; at < perRow - 3; ++at) text += static_cast<char32_t>(0x4E00 + row * perRow + at);
    text += static_cast<char32_t>(0x25A0 + row);      // geometric shapes
    text += static_cast<char32_t>(0x1F400 + row * 2); // animals and objects
    text += static_cast<char32_t>(0x1F401 + row * 2);
    return utf8::encode(text);
}

class ChatRows {
public:
    ChatRows() {
        const double top = engine().display.points().height;
        for (int row = 0; row < rows; ++row) {
            auto& label = list_.add<Label>(rowText(row), TextStyle{.size = 14});
            label.setAnchor({0, 1});
            label.setPosition({8, top - row * rowHeight});
        }
    }

    /// The first frame, then one for each step until the last row is in view.
    void scrollThrough() {
        const double length = rows * rowHeight - engine().display.points().height;
        for (double offset = 0; offset <= length + scrollStep; offset += scrollStep) {
            list_.setPosition({0, offset});
            engine().draw();
        }
    }

    Engine& engine() { return driver_.engine(); }

private:
    drive::Driver driver_;
    Node& list_ = engine().stage.scene().add();
};

void chatRowsIntoColdAtlas(benchmark::State& state) {
    ChatRows chat;
    chat.scrollThrough();
    for ([[maybe_unused]] auto each : state) {
        chat.engine().assets.fonts.clear();
        chat.scrollThrough();
    }
}

void chatRowsWithWarmAtlas(benchmark::State& state) {
    ChatRows chat;
    chat.scrollThrough();
    for ([[maybe_unused]] auto each : state) chat.scrollThrough();
}

/// Breaks the rows into lines and places their characters, as a log does for each row that it builds. Kept
/// apart, so that a profiler can count it alone: `--toggle-collect='*layOutRows*'`.
[[gnu::noinline]] void layOutRows(Fonts& fonts, const std::vector<std::u32string>& texts) {
    const TextFlow flow{.wrapWidth = 300};
    for (const auto& text : texts) benchmark::DoNotOptimize(TextBlock(fonts, {{text, {.size = 14}}}, flow));
}

void chatRowsLaidOut(benchmark::State& state) {
    drive::Driver driver;
    Fonts& fonts = driver.engine().assets.fonts;
    std::vector<std::u32string> texts;
    for (int row = 0; row < rows; ++row) texts.push_back(utf8::decode(rowText(row)));
    // The fonts measure each character once.
    for (const auto& text : texts) TextBlock(fonts, {{text, {.size = 14}}}, {.wrapWidth = 300});
    for ([[maybe_unused]] auto each : state) layOutRows(fonts, texts);
}

BENCHMARK(chatRowsLaidOut)->Name("text/chat-rows-layout")->Unit(benchmark::kMicrosecond);
BENCHMARK(chatRowsIntoColdAtlas)->Name("text/chat-rows")->Unit(benchmark::kMillisecond);
BENCHMARK(chatRowsWithWarmAtlas)->Name("text/chat-rows-warm")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ember
