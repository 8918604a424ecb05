#include <benchmark/benchmark.h>

#include "core/chat_frames.h"
#include "features/chat/frames.h"

namespace ember {
namespace {

/// One buffer of many frames of the kinds that a busy chat brings, each a line, a broadcast or a probe's
/// answer.
std::string mixedStream(int frames) {
    std::string stream;
    for (int i = 0; i < frames; ++i) {
        ByteBuffer body;
        switch (i % 3) {
        case 0:
            body.writeInt(chat::Message).writeInt(10000 + i).writeString("玩家" + std::to_string(i));
            body.writeString(
                R"({"channel":"world","ujob":2,"vip":3,"content":[{"msg":"今晚八点一起打公会BOSS"}],)"
                R"("ts":1767000000})");
            body.writeInt(1);
            break;
        case 1:
            body.writeInt(chat::Broadcast)
                .writeString(R"([{"text":"恭喜玩家获得橙装","size":22,"color":[255,0,0]}])");
            break;
        default: body.writeInt(chat::Dropped).writeInt(0).writeInt(0);
        }
        stream += chat::framed(body);
    }
    return stream;
}

/// Frames cut from one large buffer and read into what the chat hands on.
void decode(benchmark::State& state) {
    constexpr int frames = 3000;
    const std::string stream = mixedStream(frames);
    std::size_t lines = 0;
    for ([[maybe_unused]] auto each : state) {
        chat::FrameReader reader;
        reader.feed(stream, {.onFrame = [&](std::int32_t kind, ByteBuffer& fields) {
                        if (kind == chat::Message) lines += chat::readLine(fields).sender.name.size();
                        if (kind == chat::Broadcast) lines += chat::readBroadcast(fields).has_value();
                    }});
    }
    benchmark::DoNotOptimize(lines);
    state.SetItemsProcessed(state.iterations() * frames);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}

BENCHMARK(decode)->Name("chat/decode")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ember
