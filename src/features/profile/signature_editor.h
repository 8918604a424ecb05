/*
 * Edits the player's signature in place of the profile. Cancelling returns to the profile; saving
 * does so too, then sends the text and shows the profile once more when the server has accepted
 * it.
 */
#pragma once

#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "features/profile/commands.h"
#include "kit/view.h"

namespace ember {

namespace route {
struct PlayerInfoChangeSig {
    static constexpr std::string_view name = "PlayerInfoChangeSig";
};
} // namespace route

/// Stands in for the profile, which comes back when it closes.
class SignatureEditor final : public Dialog<route::PlayerInfoChangeSig> {
public:
    explicit SignatureEditor(GameParts& game) : Dialog(game.kit, "res/ui/player-info-change-sig.json") {
        onClick("btn_cancel", [this] { close(); });
        onClick("btn_ok", [this] { save(); });
    }

    // Each way out through close() brings the profile back, including the one in save().
    void close() override {
        showDialog(route::PlayerInfo{});
        Dialog::close();
    }

private:
    void save() {
        close();
        requestAlert<profile::SetSignature>({ui.edit("edit_signature").text()}, [this](const auto&) {
            toast(tr("设置成功"));
            // The profile opened by close() asked for the signature before this reply, so it is
            // shown again to fetch the new one.
            showDialog(route::PlayerInfo{});
        });
    }
};

} // namespace ember
