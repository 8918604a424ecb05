/*
 * Edits the chat settings on a copy and applies them only on saving. Opening fills the copy from
 * the store, a tap on a row flips its flag and redraws the ticks, and saving stores each changed
 * flag and passes it to the chat service.
 */
#include "features/chat/chat_set.h"

#include "contracts/game_parts.h"
#include "engine/engine.h"
#include "features/chat/window.h"

namespace ember {

// A row's index here is also its index in flags_, so a further row needs both arrays to grow.
const std::array<ChatSet::Row, 3> ChatSet::rows{{
    {"row_chat", stored::disableChat, &ChatService::chatSetup},
    {"row_chat_1", stored::disableAddrChat, &ChatService::chatSetupAddr},
    {"row_chat_2", stored::disableVipChat, &ChatService::chatVipSetup},
}};

ChatSet::ChatSet(GameParts& game) : Dialog(game.kit, "res/ui/chat-set.json"), game_(game) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The checkbox takes no touches itself: the whole row does, and the tick just follows the
        // flag.
        ui.in(rows[row].widget).check("checkbox").setTouchable(false);
        onClick(rows[row].widget, [this, row] { flip(row); });
    }
    onClick("btn_cancel", [this] { close(); });
    onClick("btn_save", [this] { save(); });
}

void ChatSet::onShow(const route::ChatSet&) {
    for (std::size_t row = 0; row < rows.size(); ++row)
        flags_[row] = Value(kit.engine.store.get(rows[row].key)).integer();
    redraw();
}

void ChatSet::flip(std::size_t row) {
    flags_[row] = flags_[row] == 0 ? 1 : 0;
    redraw();
}

void ChatSet::save() {
    auto& chat = game_.services.get<ChatService>();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Row& setting = rows[row];
        // An unchanged setting is not applied again, so saving cannot open or close the chat by
        // accident.
        if (Value(kit.engine.store.get(setting.key)).integer() == flags_[row]) continue;
        kit.engine.store.set(setting.key, std::to_string(flags_[row]));
        (chat.*setting.setter)(flags_[row]);
    }
    close();
}

void ChatSet::redraw() {
    for (std::size_t row = 0; row < rows.size(); ++row)
        ui.in(rows[row].widget).check("checkbox").setSelected(flags_[row] == 0);
}

} // namespace ember
