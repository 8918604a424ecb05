#include "kit/chat_ticker.h"

#include "engine/widgets/panel.h"

namespace ember {
namespace {

/// Marks the rows that the ticker put on a node, so that the next line finds them.
constexpr int tickerRowTag = 0x7c4a7;

} // namespace

void showTickerLine(Node& ticker, const Runs& line, Callback onFirstTap, bool /*reduce*/) {
    // One row at most, with reduce too: it always shows the newest line.
    while (ticker.childByTag(tickerRowTag)) ticker.removeChildByTag(tickerRowTag);
    auto& row = ticker.add<Image>("res/ui/images/img_101_01.jpg");
    row.setTag(tickerRowTag);
    row.setName("chat_ticker_row");
    row.setAnchor({0, 0});
    row.setPosition({0, 0});
    row.setSize(ticker.size());
    auto& icon = row.add<Image>("res/ui/images/img_102.png");
    icon.setPosition({20, 20});
    auto& text = row.add<RichText>(line);
    text.setAnchor({0, 0});
    text.setPosition({40, 8});
    text.setWidth(std::max(0.0, ticker.size().width - 48));
    text.setHeight(ticker.size().height - 8);
    text.setClips(true);
    // The first tap is the row's; it then lets the taps through to the node's own handler.
    row.onClick([row = weakOf(row), onFirstTap = std::move(onFirstTap)] {
        if (auto held = row.lock()) held->setTouchable(false);
        if (onFirstTap) onFirstTap();
    });
}

} // namespace ember
