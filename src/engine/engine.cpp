#include "engine/engine.h"

#include "engine/base/areas.h"
#include "engine/widgets/edit_box.h"

namespace ember {
namespace {

/// Whole pixels around the area, with a margin for the smoothing of scaled pictures, within `limit`.
Rect outward(const Rect& area, const Rect& limit) {
    constexpr double margin = 2;
    const double left = std::floor(area.x) - margin, bottom = std::floor(area.y) - margin;
    return Rect(left, bottom, std::ceil(area.right()) + margin - left,
                std::ceil(area.top()) + margin - bottom)
        .intersection(limit);
}

/// Whether drawing these areas costs more than drawing the whole frame once.
bool coversMost(const std::vector<Rect>& areas, Size window) {
    constexpr double most = 0.5;
    double covered = 0;
    for (const Rect& each : areas) covered += each.width * each.height;
    return covered > most * window.width * window.height;
}

} // namespace

Engine::Engine(const Devices& devices)
    : display(devices.display),
      http(devices.http),
      clock(devices.clock),
      credentials(devices.credentials),
      dataFolder(devices.dataFolder),
      random(devices.seed),
      resources(devices.resourceFolder),
      store(dataFolder + "/settings.json"),
      audio(resources, devices.hasSound),
      assets(resources),
      stage(assets, dispatcher, display.points()),
      layouts(stage),
      touches(stage) {
    resources.missing.connect(lifetime_,
                              [this](const std::string& path) { log("missing resource " + path); });
    touches.touching.connect(lifetime_, [this](Node* touched) {
        const auto box = std::dynamic_pointer_cast<EditBox>(stage.focus.lock());
        if (box && box.get() != touched) box->endEditing();
    });
    // A reply is taken in as soon as its bytes come, not at the next frame that something else wakes.
    watches.watchAll(
        lifetime_, [this] { return http.busy() ? http.waiting() : std::vector<Waiting>(); },
        [this] { runTransfers(); });
}

Engine::~Engine() {
    dispatcher.settle();
}

void Engine::advance(double seconds) {
    stage.advance(seconds);
    runTransfers();
    watches.runReady(dispatcher);
}

void Engine::runTransfers() {
    for (const auto& handler : http.poll()) dispatcher.run(handler);
}

void Engine::draw() {
    std::vector<Rect> changed;
    dispatcher.run([this, &changed] {
        const Transform toPixels = display.toPixels();
        const Rect everywhere = toPixels.bounds(Rect(display.points()));
        const auto stale = display.keepsFrames() ? stage.staleAreas() : std::nullopt;
        const bool partly = stale && !stale->empty() && !coversMost(*stale, display.points());
        std::vector<Rect> areas;
        if (display.beginFrame(partly) && partly) {
            const double waste = joinedWaste * toPixels.a * toPixels.a;
            for (const Rect& each : *stale)
                addApart(areas, outward(toPixels.bounds(each), everywhere), waste);
        }
        // Where the probes widen an area over a picture, they draw it again as it was: only the stale areas
        // differ from the frame before.
        changed = areas;
        Painter painter(display.renderer(), everywhere, toPixels.a, ++framesDrawn_, std::move(areas));
        painter.record(drawnCopies);
        painter.drawOn(display.screenInMemory());
        stage.draw(painter, toPixels);
    });
    display.present(changed);
}

double Engine::restsFor(bool watched) const {
    if (watches.anyReady()) return 0;
    const double rest = stage.restsFor(watched);
    return http.busy() ? std::min(rest, http.restsFor()) : rest;
}

Ptr<EditBox> Engine::focusedBox() const {
    auto box = std::dynamic_pointer_cast<EditBox>(stage.focus.lock());
    return box && box->isShown() ? box : nullptr;
}

void Engine::purgeCaches() {
    layouts.purge();
    assets.purge();
}

} // namespace ember
