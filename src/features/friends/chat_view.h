#pragma once

#include "engine/layout/ui.h"
#include "engine/widgets/rich_text.h"
#include "features/friends/records.h"

namespace ember {

class Lang;

namespace friends {

/// The runs of one private line: sex icon, who wrote it, its texts, and its age when it waited offline.
Runs privateLineRuns(const Lang& tr, const ChatLine& line, Amount me, double now);

/// The private chat: at most 20 blocks, the newest at the bottom. Reading older lines, the view holds still
/// while new ones come.
class ChatView {
public:
    static constexpr std::size_t blocksShown = 20;

    explicit ChatView(ScrollView& view) : view_(view) {}

    void append(Runs runs);
    void clear();
    std::size_t blockCount() const;

private:
    ScrollView& view_;
};

} // namespace friends
} // namespace ember
