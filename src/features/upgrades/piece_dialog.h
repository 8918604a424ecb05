#pragma once

#include "contracts/game_parts.h"
#include "core/command.h"
#include "kit/kit.h"
#include "kit/view.h"
#include "model/item_store.h"

namespace ember {

namespace sound {
constexpr const char* upgraded = "consolidate";
constexpr const char* refused = "main";
} // namespace sound

namespace pieces {
/// Opens a page of help inside the dialog.
void showHelp(Kit& kit, Node& dialog, const char* page);
} // namespace pieces

/// A dialog that works on one piece. It may show another piece by the time a reply comes, so a handler
/// captures what it needs and books its result through `store`.
template <Route R>
class PieceDialog : public Dialog<R> {
protected:
    /// `helpPage` is what its `btn_help` opens, if it has one.
    PieceDialog(GameParts& game, const std::string& layout, const char* helpPage = nullptr)
        : Dialog<R>(game.kit, layout), game_(game) {
        if (helpPage)
            this->onClick("btn_help",
                          [this, helpPage] { pieces::showHelp(this->kit, this->root(), helpPage); });
    }

    virtual void redraw() = 0;

    void showPiece(Equip piece) {
        if (!piece) {
            Dialog<R>::close();
            throw Error(std::string(R::name) + " needs a piece");
        }
        piece_ = std::move(piece);
        redraw();
    }

    /// Hands a changed piece to the bag, and shows it unless the dialog has moved on to another.
    void store(const Equip& changed) {
        game_.items.updateEquip(changed);
        if (changed->eid == piece_->eid) piece_ = changed;
        redraw();
    }

    /// The bag's own record of a piece, which may have replaced the one that was remembered.
    Equip latest(const Equip& piece) const {
        const Equip stored = game_.items.find(piece->eid);
        return stored ? stored : piece;
    }

    /// For a refusal, toasts its message after the prefix and plays the sound of failure.
    /// Tells of a refusal after the prefix, with the refusal's sound.
    ReplyHandler refusal(const char* prefix) {
        return [this, prefix](const Reply& reply) {
            this->toast(this->tr(prefix) + reply.message());
            this->kit.sounds.playEffect(sound::refused);
        };
    }

    GameParts& game_;
    Equip piece_;
};

} // namespace ember
