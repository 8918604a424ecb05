#pragma once

#include <utility>
#include <vector>

#include "model/chat_line.h"

namespace ember::chat {

/// The newest lines of the present event, as many as a log keeps: an older one would only be dropped once it
/// became a row. The slots are filled again in turn, so that a line of a long burst costs a copy into storage
/// already held, and nothing else.
class NewestLines {
public:
    explicit NewestLines(std::size_t most) : slots_(most) {}

    void push(const ChatLine& line, double time) {
        Held& slot = slots_[(first_ + count_) % slots_.size()];
        slot.line = line;
        slot.time = time;
        if (count_ < slots_.size()) {
            ++count_;
        } else {
            first_ = (first_ + 1) % slots_.size();
        }
    }

    /// Hands each line on with the time that it came, the oldest first, and holds none after.
    template <class Each>
    void drain(Each&& each) {
        const std::size_t count = std::exchange(count_, 0);
        const std::size_t first = std::exchange(first_, 0);
        for (std::size_t i = 0; i < count; ++i) {
            Held& slot = slots_[(first + i) % slots_.size()];
            each(std::move(slot.line), slot.time);
        }
    }

private:
    struct Held {
        ChatLine line;
        double time = 0;
    };

    std::vector<Held> slots_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

} // namespace ember::chat
