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
    row.setName("img_chat_ticker");
    // Over the node's own content, all of it.
    row.setPlacement({{Extent::Fill, 0.0, 0.0}, {Extent::Fill, 0.0, 0.0}});
    // A long line runs on past the right edge, where the row cuts it off.
    row.setClips(true);
    row.setPans({.horizontal = true});
    // The row stands in place of what the node showed before the first line.
    for (const auto& child : ticker.children()) child->setVisible(child->tag() == tickerRowTag);
    auto& icon = row.add<Image>("res/ui/images/img_102.png");
    icon.setTouchable(false);
    icon.setPosition({20, 20});
    auto& text = row.add<RichText>(line);
    text.setName("rich_chat_ticker");
    text.setTouchable(false);
    // The whole line as composed: the row clips what runs past its edge.
    text.setAnchor({0, 0});
    text.setPosition({40, 8});
    // The first tap is the row's; it then lets the taps through to the node's own handler.
    row.onClick([row = weakOf(row), onFirstTap = std::move(onFirstTap)] {
        if (auto held = row.lock()) held->setTouchable(false);
        if (onFirstTap) onFirstTap();
    });
}

} // namespace ember
