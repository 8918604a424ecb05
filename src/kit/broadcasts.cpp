/*
 * Queues broadcasts and shows them one by one. A non-null `banner_` means that one is on screen;
 * `endBanner` removes it and calls `showNext` while any wait. A banner ends after its reading time
 * or on a tap, and a scene change drops everything.
 */
#include "kit/broadcasts.h"

#include "engine/scene/stage.h"
#include "engine/widgets/panel.h"
#include "kit/z_order.h"

namespace ember {
namespace {

constexpr double bannerWidth = 640;
constexpr double belowTop = 75;
constexpr double textLine = 41;
constexpr double shortestStay = 5;
constexpr double fading = 0.5;

/// Centres the text, or has it scroll when it is too wide. Gives the seconds that it takes to read.
double placeText(RichText& text) {
    constexpr double pointsASecond = 30;
    constexpr double shortestScroll = 3.5;
    constexpr double pause = 1;
    const Size size = text.textSize();
    const double excess = size.width - bannerWidth;
    // A text 440 wide starts at 100, which centres it in 640; a wider one starts at the left edge.
    text.setPosition({std::max(0.0, -excess / 2), textLine + size.height / 2});
    if (excess <= 0) return shortestStay;

    const double scrolling = excess / pointsASecond;
    text.run(
        act::sequence({act::delay(pause), act::moveBy(std::max(shortestScroll, scrolling), {-excess, 0})}));
    // A text 940 wide has 300 to scroll: 10 seconds, and 12 with both pauses. With an excess of 30
    // the move takes 3.5 seconds after the pause, so it is over within the 5 given.
    return std::max(shortestStay, scrolling + 2 * pause);
}

} // namespace

Broadcasts::Broadcasts(Stage& stage) : stage_(stage) {
    stage.sceneChanged.connect(lifetime_, [this] { clear(); });
}

void Broadcasts::showSystemBroadcast(Runs runs) {
    waiting_.push_back(std::move(runs));
    if (!banner_) showNext();
}

// Needs a waiting broadcast and no banner on screen.
void Broadcasts::showNext() {
    auto& banner = stage_.scene().add<Image>("res/ui/images/img_241.png");
    banner_ = share(banner);
    banner.setName("broadcast");
    banner.setZOrder(zorder::broadcast);
    banner.setOverlay(true);
    banner.setClips(true);
    banner.setPans({.horizontal = true});
    banner.setAnchor({});
    banner.setPosition({0, stage_.scene().size().height - belowTop});

    auto& text = banner.add<RichText>(std::move(waiting_.front()));
    waiting_.pop_front();
    text.setName("broadcast_text");
    const Action end = act::call([this] { endBanner(); });
    banner.run(act::sequence({act::delay(placeText(text)), act::fadeOut(fading), end}));
    // Weak, as the banner holds this handler and would otherwise keep itself alive.
    banner.onClick([weak = weakOf(banner), end] {
        const auto shown = weak.lock();
        if (!shown) return;
        // Further taps are shut out and the timed sequence is stopped, so that `end` runs once.
        shown->setTouchable(false);
        shown->stopActions();
        shown->run(end);
    });
}

void Broadcasts::endBanner() {
    std::exchange(banner_, nullptr)->removeFromParent();
    if (!waiting_.empty()) showNext();
}

void Broadcasts::clear() {
    // Emptied first, or `endBanner` would put up the next one.
    waiting_.clear();
    if (banner_) endBanner();
}

} // namespace ember
