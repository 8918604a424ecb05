#include "kit/chat_ticker.h"

#include "engine/base/utf8.h"
#include "engine/widgets/panel.h"

namespace ember {
namespace {

/// Marks the rows that the ticker put on a node, so that the next line finds them.
constexpr int tickerRowTag = 0x7c4a7;

/// The line without the breaks that end it: the ticker has one row.
Runs oneRow(Runs line) {
    while (!line.empty() && !line.back().node && line.back().picture.empty()) {
        std::string& text = line.back().text;
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        if (!text.empty()) break;
        line.pop_back();
    }
    return line;
}

/// The first `kept` characters of the line's texts, with a mark of the cut.
Runs firstCharacters(const Runs& line, std::size_t kept) {
    Runs cut;
    for (const Run& run : line) {
        const std::u32string characters = utf8::decode(run.text);
        if (characters.size() >= kept && !run.text.empty()) {
            cut.push_back(run);
            cut.back().text = utf8::encode(std::u32string_view(characters).substr(0, kept)) + "…";
            return cut;
        }
        kept -= characters.size();
        cut.push_back(run);
    }
    return cut;
}

/// Cuts the line between characters until it fits in `width`.
void fitInto(RichText& text, double width) {
    const Runs line = text.runs();
    std::size_t characters = 0;
    for (const Run& run : line) characters += utf8::decode(run.text).size();
    while (text.textSize().width > width && characters > 0) text.setRuns(firstCharacters(line, --characters));
}

} // namespace

void showTickerLine(Node& ticker, const Runs& line, Callback onFirstTap, bool /*reduce*/) {
    // One row at most, with reduce too: it always shows the newest line.
    while (ticker.childByTag(tickerRowTag)) ticker.removeChildByTag(tickerRowTag);
    auto& row = ticker.add<Image>("res/ui/images/img_101_01.jpg");
    row.setTag(tickerRowTag);
    row.setName("img_chat_ticker");
    // Over the node's own content, all of it.
    row.setPlacement({{Extent::Fill, 0.0, 0.0}, {Extent::Fill, 0.0, 0.0}});
    row.setClips(true);
    // The row stands in place of what the node showed before the first line.
    for (const auto& child : ticker.children()) child->setVisible(child->tag() == tickerRowTag);
    auto& icon = row.add<Image>("res/ui/images/img_102.png");
    icon.setTouchable(false);
    icon.setPosition({20, 20});
    auto& text = row.add<RichText>(oneRow(line));
    text.setName("rich_chat_ticker");
    text.setTouchable(false);
    ticker.layoutNow();
    fitInto(text, ticker.size().width - 48);
    text.setAnchor({0, 0});
    text.setPosition({40, 8});
    // The first tap is the row's; it then lets the taps through to the node's own handler.
    row.onClick([row = weakOf(row), onFirstTap = std::move(onFirstTap)] {
        if (auto held = row.lock()) held->setTouchable(false);
        if (onFirstTap) onFirstTap();
    });
}

} // namespace ember
