#pragma once

#include <array>

#include "contracts/chat.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The chat settings: each row's tick stores 0 under its setting, no tick 1; only saving stores.
class ChatSet final : public Dialog<route::ChatSet> {
public:
    explicit ChatSet(GameParts& game);

private:
    struct Row {
        const char* widget;
        const char* key;
        void (ChatService::*setter)(int);
    };
    static const std::array<Row, 3> rows;

    void onShow(const route::ChatSet&) override;
    void flip(std::size_t row);
    void save();
    void redraw();

    GameParts& game_;
    std::array<int, 3> flags_{};
};

} // namespace ember
