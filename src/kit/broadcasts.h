#pragma once

#include <deque>

#include "engine/widgets/rich_text.h"

namespace ember {

/// The system broadcasts, shown one after another on a banner at the top of the window. Those that still wait
/// when the running scene changes are dropped.
class Broadcasts {
public:
    explicit Broadcasts(Stage& stage);
    ~Broadcasts() { clear(); }

    void showSystemBroadcast(Runs runs);

private:
    void showNext();
    void endBanner();
    void clear();

    Stage& stage_;
    std::deque<Runs> waiting_;
    Ptr<Node> banner_;
    Lifetime lifetime_;
};

} // namespace ember
